#include "engine/render/KitchenModels.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Models.h"

#include <algorithm>
#include <cmath>

namespace Engine::Models {

namespace {
const Color kCream{0.97f, 0.94f, 0.88f, 1.0f};
const Color kSteel{0.86f, 0.88f, 0.92f, 1.0f};
const Color kTeal{0.36f, 0.72f, 0.76f, 1.0f};
// Colours of surfaces that face up are chosen lit: the cafe's sun and sky brighten a flat top's
// red by about 1.45, so a brighter red would burn out to one flat orange there.
const Color kCoral{0.68f, 0.38f, 0.32f, 1.0f};
const Color kCharcoal{0.2f, 0.19f, 0.21f, 1.0f};
const Color kEmber{1.0f, 0.52f, 0.2f, 1.0f};
const Color kBoardWood{0.66f, 0.54f, 0.38f, 1.0f};
const Color kTopWood{0.6f, 0.42f, 0.28f, 1.0f};
const Color kSun{1.0f, 0.8f, 0.35f, 1.0f};
const Color kIceBlue{0.45f, 0.72f, 0.92f, 1.0f};
const Color kIce{0.9f, 0.97f, 1.0f, 1.0f};
const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Color kTile{0.95f, 0.97f, 0.97f, 1.0f};

constexpr float Depth = 0.9f;  // metres, front to back, of every counter

// A worktop no lower than a step and no higher than a shelf.
float SafeHeight(float h) { return std::clamp(std::isfinite(h) ? h : 1.0f, 0.4f, 1.6f); }
float SafeWidth(float w, float least) { return std::clamp(std::isfinite(w) ? w : least, least, 6.0f); }
}  // namespace

void Grill(GameObject& root, float width, float height) {
    const float w = SafeWidth(width, 1.0f);
    const float h = SafeHeight(height);
    ShadowRow(root, w, Depth);
    AddPart(root, "Cabinet", MeshBuilder::RoundedBox({w, h - 0.05f, Depth}, 0.05f, 2), kCream, {0.0f, (h - 0.05f) * 0.5f, 0.0f});
    AddPart(root, "Front", MeshBuilder::Box({w - 0.16f, h * 0.55f, 0.02f}), kTeal, {0.0f, h * 0.42f, Depth * 0.5f + 0.005f});
    for (float x : {-0.25f * w, 0.25f * w})
        AddPart(root, "Knob", MeshBuilder::Sphere(0.045f, 8, 5), kCharcoal, {x, h - 0.17f, Depth * 0.5f + 0.02f});
    AddPart(root, "Worktop", MeshBuilder::RoundedBox({w + 0.04f, 0.05f, Depth + 0.04f}, 0.02f, 1), kSteel,
            {0.0f, h - 0.045f, 0.0f});
    // The cook's left: where a raw fish waits on the board.
    AddPart(root, "Board", MeshBuilder::Box({w * 0.36f, 0.02f, 0.5f}), kBoardWood, {0.25f * w, h - 0.01f, 0.05f});
    // The cook's right: the fish lies over the embers while it cooks.
    const float gx = -0.25f * w;
    const float gw = w * 0.4f;
    AddPart(root, "Grate", MeshBuilder::Box({gw, 0.04f, 0.62f}), kCharcoal, {gx, h - 0.01f, 0.0f});
    AddPart(root, "Embers", MeshBuilder::Box({gw - 0.08f, 0.01f, 0.52f}), kEmber, {gx, h + 0.012f, 0.0f});
    auto bar = MeshBuilder::Box({0.025f, 0.02f, 0.56f});
    for (int i = 0; i < 5; ++i)
        AddPart(root, "Bar", bar, kCharcoal, {gx + (static_cast<float>(i) - 2.0f) * (gw - 0.1f) * 0.25f, h + 0.02f, 0.0f});
    // A tiled wall behind and the hood over it: seen from the tilted camera they frame the grill
    // without hiding what lies on it.
    const float back = -Depth * 0.5f;
    AddPart(root, "Wall", MeshBuilder::Box({w, 1.05f, 0.08f}), kTile, {0.0f, h + 0.525f, back + 0.04f});
    AddPart(root, "Stripe", MeshBuilder::Box({w + 0.01f, 0.08f, 0.09f}), kTeal, {0.0f, h + 0.3f, back + 0.04f});
    AddPart(root, "Hood", MeshBuilder::RoundedBox({w + 0.1f, 0.32f, 0.72f}, 0.06f, 1), kCoral,
            {0.0f, h + 1.21f, back + 0.36f});
    AddPart(root, "HoodLip", MeshBuilder::Box({w + 0.14f, 0.06f, 0.76f}), kCream, {0.0f, h + 1.06f, back + 0.37f});
    AddPart(root, "Chimney", MeshBuilder::Box({0.45f, 0.6f, 0.4f}), kCoral * Color(0.9f, 0.9f, 0.9f, 1.0f),
            {0.0f, h + 1.66f, back + 0.22f});
}

void FishTray(GameObject& root, float width, float height) {
    const float w = SafeWidth(width, 0.4f);
    const float h = SafeHeight(height);
    ShadowRow(root, w, Depth);
    AddPart(root, "Chest", MeshBuilder::RoundedBox({w, h - 0.03f, Depth * 0.95f}, 0.06f, 2), kIceBlue,
            {0.0f, (h - 0.03f) * 0.5f, 0.0f});
    AddPart(root, "Rim", MeshBuilder::Box({w + 0.02f, 0.06f, Depth * 0.95f + 0.02f}), kWhite, {0.0f, h - 0.06f, 0.0f});
    AddPart(root, "Ice", MeshBuilder::Box({w - 0.1f, 0.03f, Depth * 0.8f}), kIce, {0.0f, h - 0.015f, 0.0f});
    // A fish on the front says what is kept inside.
    const float z = Depth * 0.95f * 0.5f + 0.02f;
    AddPart(root, "Emblem", MeshBuilder::Sphere(0.5f, 10, 6), kWhite, {0.03f, h * 0.5f, z}, Math::Zero, {0.26f, 0.13f, 0.03f});
    AddPart(root, "EmblemTail", MeshBuilder::Cone(0.5f, 1.0f, 3), kWhite, {-0.13f, h * 0.5f, z}, {0.0f, 0.0f, 90.0f},
            {0.14f, 0.1f, 0.03f});
}

void ReadyCounter(GameObject& root, float width, float height) {
    const float w = SafeWidth(width, 0.4f);
    const float h = SafeHeight(height);
    ShadowRow(root, w, Depth);
    AddPart(root, "Cabinet", MeshBuilder::RoundedBox({w, h - 0.05f, Depth * 0.95f}, 0.05f, 2), kCream,
            {0.0f, (h - 0.05f) * 0.5f, 0.0f});
    // All round, so it shows from whichever side the camera sees the counter.
    AddPart(root, "Band", MeshBuilder::Box({w + 0.02f, 0.16f, Depth * 0.95f + 0.02f}), kSun, {0.0f, h - 0.2f, 0.0f});
    AddPart(root, "Top", MeshBuilder::RoundedBox({w + 0.06f, 0.05f, Depth}, 0.02f, 1), kTopWood, {0.0f, h - 0.025f, 0.0f});
    // A plate on the front: dishes come out here.
    const float z = Depth * 0.95f * 0.5f + 0.01f;
    AddPart(root, "Sign", MeshBuilder::Cylinder(0.13f, 0.02f, 16), kWhite, {0.0f, h * 0.45f, z}, {90.0f, 0.0f, 0.0f});
    AddPart(root, "SignRim", MeshBuilder::Cylinder(0.09f, 0.02f, 16), kSteel, {0.0f, h * 0.45f, z + 0.006f},
            {90.0f, 0.0f, 0.0f});
}

void FloorMat(GameObject& root, const Vector2& size, const Color& color) {
    const float sx = SafeWidth(size.x, 0.3f);
    const float sz = SafeWidth(size.y, 0.3f);
    const float border = std::min(0.08f, std::min(sx, sz) * 0.1f);
    AddPart(root, "Border", MeshBuilder::RoundedBox({sx, 0.025f, sz}, 0.01f, 1), color * Color(0.78f, 0.78f, 0.78f, 1.0f),
            {0.0f, 0.0125f, 0.0f});
    AddPart(root, "Field", MeshBuilder::Box({sx - 2.0f * border, 0.01f, sz - 2.0f * border}), Math::Lerp(color, kWhite, 0.2f),
            {0.0f, 0.03f, 0.0f});
}

void PickUpMat(GameObject& root, const Vector2& size, const Color& color) {
    FloorMat(root, size, color);
    // Three plates drawn on the field, each a little further back and higher: a pile to take.
    const float r = std::min(SafeWidth(size.x, 0.3f), SafeWidth(size.y, 0.3f)) * 0.22f;
    auto rim = MeshBuilder::Cylinder(r, 0.012f, 18);
    auto face = MeshBuilder::Cylinder(r * 0.72f, 0.012f, 18);
    for (int i = 0; i < 3; ++i) {
        const float y = 0.041f + 0.014f * static_cast<float>(i);
        const float z = -0.22f * r * static_cast<float>(i - 1);
        AddPart(root, "IconPlate", rim, kWhite, {0.0f, y, z});
        AddPart(root, "IconPlateFace", face, Math::Lerp(color, kWhite, 0.75f), {0.0f, y + 0.004f, z});
    }
}

namespace {
// The drawing on a mat: a flat group just over its field.
GameObject& MatIcon(GameObject& root) {
    GameObject* icon = root.GetWorld().CreateGameObject("Icon", &root.GetTransform());
    icon->GetTransform().SetLocalPosition({0.0f, 0.041f, 0.0f});
    return *icon;
}
// The shorter side of the mat: the drawings scale with it.
float MatExtent(const Vector2& size) { return std::min(SafeWidth(size.x, 0.3f), SafeWidth(size.y, 0.3f)); }
}  // namespace

void FishMat(GameObject& root, const Vector2& size, const Color& color) {
    FloorMat(root, size, color);
    // A fat white fish seen from above, its tail a flat wedge: it reads the same from any side.
    const float k = MatExtent(size);
    GameObject& icon = MatIcon(root);
    constexpr float Thin = 0.012f;  // metres: drawn on, not standing up
    AddPart(icon, "IconBody", MeshBuilder::Sphere(0.5f, 12, 4), kWhite, {0.08f * k, 0.0f, 0.0f}, Math::Zero,
            {0.56f * k, Thin, 0.3f * k});
    // Laid along x with its point into the body; its flat side is the cone's width, turned upright.
    AddPart(icon, "IconTail", MeshBuilder::Cone(0.5f, 1.0f, 3), kWhite, {-0.29f * k, 0.0f, 0.0f}, {0.0f, 0.0f, -90.0f},
            {Thin * 2.0f, 0.22f * k, 0.36f * k});
    AddPart(icon, "IconEye", MeshBuilder::Cylinder(0.035f * k, 0.004f, 8), color, {0.24f * k, Thin * 0.5f, 0.05f * k});
}

void WashMat(GameObject& root, const Vector2& size, const Color& color) {
    FloorMat(root, size, color);
    // Three bubbles of falling size, each a white ring round a pale face with a glint.
    const float k = MatExtent(size);
    GameObject& icon = MatIcon(root);
    const Vector3 bubbles[] = {{-0.1f, 0.0f, -0.06f}, {0.2f, 0.0f, 0.12f}, {0.2f, 0.0f, -0.2f}};
    const float radii[] = {0.2f, 0.13f, 0.08f};
    const Color face = Math::Lerp(color, kWhite, 0.7f);
    for (int i = 0; i < 3; ++i) {
        const Vector3 at = bubbles[i] * k;
        const float r = radii[i] * k;
        AddPart(icon, "IconBubble", MeshBuilder::Cylinder(r, 0.012f, 18), kWhite, at);
        AddPart(icon, "IconBubbleFace", MeshBuilder::Cylinder(r * 0.78f, 0.012f, 18), face, at + Vector3{0.0f, 0.004f, 0.0f});
        AddPart(icon, "IconGlint", MeshBuilder::Cylinder(r * 0.2f, 0.012f, 8), kWhite,
                at + Vector3{-0.35f * r, 0.008f, 0.35f * r});
    }
}

}  // namespace Engine::Models
