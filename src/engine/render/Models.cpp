/*
 * Assembles props and creatures as trees of child objects, with simple meshes placed by hand-set
 * offsets. The builders go through AddPart, which makes a scaled child and takes its material from
 * SharedColor, so parts of one colour hold one material. Where something must turn about a point
 * away from its mesh's centre, Group makes an unscaled pivot and the part hangs from that.
 * Variation comes from Hash01 rather than a random generator, so the same arguments build the same
 * model again. Pier, Rock and Weed add no BlobShadow, while ShadowRow adds nothing else.
 */
#include "engine/render/Models.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PersonPose.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace Engine::Models {

namespace {
const Color kBlack{0.08f, 0.08f, 0.1f, 1.0f};
const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Color kWood{0.62f, 0.44f, 0.28f, 1.0f};
const Color kWoodDark{0.45f, 0.31f, 0.2f, 1.0f};

// Makes an empty child to serve as a pivot. Its scale is not touched here, so the offsets of parts
// below it stay in the parent's units.
GameObject& Group(GameObject& parent, const std::string& name, const Vector3& position, const Vector3& euler = Math::Zero) {
    GameObject* g = parent.GetWorld().CreateGameObject(name, &parent.GetTransform());
    g->GetTransform().SetLocalPosition(position);
    g->GetTransform().SetLocalEulerAngles(euler);
    return *g;
}

// Mixes the bits so that neighbouring inputs give unrelated results, then maps the low 16 bits to
// 0..1, both ends included. The unsigned multiplications wrap by design. Zero stays zero through
// every step, so Hash01(0) is 0.
float Hash01(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return static_cast<float>(x & 0xFFFF) / 65535.0f;
}
}  // namespace

std::shared_ptr<Material> SharedColor(const Color& c) {
    static std::map<std::tuple<int, int, int, int>, std::shared_ptr<Material>> cache;
    // Channels are cut to whole steps of 1/255, so close colours share an entry: 0.5 and 0.501
    // both give 127. The first colour to arrive sets the material's exact value.
    auto key = std::make_tuple(static_cast<int>(c.r * 255), static_cast<int>(c.g * 255), static_cast<int>(c.b * 255),
                               static_cast<int>(c.a * 255));
    auto& m = cache[key];
    // A new key starts as a null pointer, filled here once. The static map keeps its reference, so
    // these materials outlive the models using them.
    if (!m) m = std::make_shared<Material>(c, c.a < 1.0f);
    return m;
}

// The scale sits on the part's own transform, so it also affects whatever is later parented to the
// part. Use the returned renderer to reach the new object or change its look.
MeshRenderer* AddPart(GameObject& root, const std::string& name, std::shared_ptr<Mesh> mesh, const Color& color,
                      const Vector3& position, const Vector3& euler, const Vector3& scale) {
    GameObject* go = root.GetWorld().CreateGameObject(name, &root.GetTransform());
    Transform& t = go->GetTransform();
    t.SetLocalPosition(position);
    t.SetLocalEulerAngles(euler);
    t.SetLocalScale(scale);
    return go->AddComponent<MeshRenderer>(std::move(mesh), SharedColor(color));
}

void Person(GameObject& root, const PersonLook& look) {
    root.AddComponent<BlobShadow>(0.45f);
    auto limb = MeshBuilder::Capsule(0.09f, 0.7f, 8, 2);
    // Legs hang from hip pivots, arms from shoulder pivots, so a pose can swing them.
    for (float side : {-1.0f, 1.0f}) {
        // The pivot is at 0.8 and the leg's centre 0.4 below it, so turning the hip swings the leg
        // from its top.
        GameObject& hip = Group(root, side < 0 ? "LegL" : "LegR", {side * 0.12f, 0.8f, 0.0f});
        AddPart(hip, "Leg", limb, look.trousers, {0.0f, -0.4f, 0.0f}, Math::Zero, {1.15f, 1.15f, 1.15f});
    }
    AddPart(root, "Body", MeshBuilder::RoundedBox({0.46f, 0.55f, 0.3f}, 0.1f, 2), look.shirt, {0.0f, 1.0f, 0.0f});
    if (look.apron) AddPart(root, "Apron", MeshBuilder::Box({0.36f, 0.5f, 0.02f}), kWhite, {0.0f, 0.9f, 0.16f});
    for (float side : {-1.0f, 1.0f}) {
        // The 8 degree roll changes sign with the side, which keeps the arms mirrored. Sleeve and
        // hand share the pivot and so move together.
        GameObject& shoulder = Group(root, side < 0 ? "ArmL" : "ArmR", {side * 0.3f, 1.22f, 0.0f}, {0.0f, 0.0f, side * 8.0f});
        AddPart(shoulder, "Sleeve", limb, look.shirt, {0.0f, -0.25f, 0.0f}, Math::Zero, {0.95f, 0.8f, 0.95f});
        AddPart(shoulder, "Hand", MeshBuilder::Sphere(0.075f, 8, 6), look.skin, {0.0f, -0.56f, 0.0f});
    }
    GameObject& head = Group(root, "Head", {0.0f, 1.5f, 0.0f});
    AddPart(head, "Face", MeshBuilder::Sphere(0.21f, 12, 8), look.skin, Math::Zero);
    // Set back by 0.03, the hair ends in front at 0.22 - 0.03 = 0.19, short of the face's 0.21, so
    // the face stays uncovered.
    AddPart(head, "Hair", MeshBuilder::Sphere(0.22f, 12, 8), look.hair, {0.0f, 0.06f, -0.03f}, Math::Zero, {1.02f, 0.8f, 1.0f});
    AddPart(head, "EyeL", MeshBuilder::Sphere(0.03f, 6, 4), kBlack, {-0.075f, 0.02f, 0.19f});
    AddPart(head, "EyeR", MeshBuilder::Sphere(0.03f, 6, 4), kBlack, {0.075f, 0.02f, 0.19f});
    AddPart(head, "Nose", MeshBuilder::Sphere(0.035f, 6, 4), look.skin * Color(0.95f, 0.85f, 0.8f, 1.0f), {0.0f, -0.04f, 0.21f});
    // A PersonPose already on the root is kept, so a second one is not stacked on it.
    if (!root.GetComponent<PersonPose>()) root.AddComponent<PersonPose>();
}

// The meshes are one unit across, so a part's scale is its size as a share of the length. The body
// is centred on the root, with a quarter of the length below it.
void Fish(GameObject& root, const Color& color, float length) {
    root.AddComponent<BlobShadow>(length * 0.45f);
    float s = length;
    Color belly = Math::Lerp(color, kWhite, 0.55f);
    Color fin = color * Color(0.8f, 0.8f, 0.8f, 1.0f);
    AddPart(root, "Body", MeshBuilder::Sphere(0.5f, 12, 8), color, Math::Zero, Math::Zero, {0.35f * s, 0.5f * s, 0.8f * s});
    // The belly's lowest point is -0.08 - 0.175 = -0.255 of the length, just past the body's
    // -0.25, so the pale colour shows underneath.
    AddPart(root, "Belly", MeshBuilder::Sphere(0.5f, 10, 6), belly, {0.0f, -0.08f * s, 0.04f * s}, Math::Zero,
            {0.3f * s, 0.35f * s, 0.65f * s});
    // The turn lays the cone's height along z, so 0.3 is the tail's reach and 0.45 its height. It
    // runs from -0.35 to -0.65 of the length and overlaps the body, which ends at -0.4.
    AddPart(root, "Tail", MeshBuilder::Cone(0.5f, 1.0f, 4), fin, {0.0f, 0.0f, -0.5f * s}, {-90.0f, 0.0f, 0.0f},
            {0.06f * s, 0.3f * s, 0.45f * s});
    AddPart(root, "FinTop", MeshBuilder::Cone(0.5f, 1.0f, 4), fin, {0.0f, 0.25f * s, -0.05f * s}, {-30.0f, 0.0f, 0.0f},
            {0.03f * s, 0.22f * s, 0.3f * s});
    AddPart(root, "FinL", MeshBuilder::Cone(0.5f, 1.0f, 4), fin, {-0.17f * s, -0.05f * s, 0.05f * s}, {-60.0f, 0.0f, 50.0f},
            {0.03f * s, 0.18f * s, 0.15f * s});
    AddPart(root, "FinR", MeshBuilder::Cone(0.5f, 1.0f, 4), fin, {0.17f * s, -0.05f * s, 0.05f * s}, {-60.0f, 0.0f, -50.0f},
            {0.03f * s, 0.18f * s, 0.15f * s});
    for (float side : {-1.0f, 1.0f}) {
        AddPart(root, side < 0 ? "EyeL" : "EyeR", MeshBuilder::Sphere(0.5f, 8, 6), kWhite, {side * 0.15f * s, 0.07f * s, 0.22f * s},
                Math::Zero, Vector3(0.1f * s));
        // The pupil reaches 0.185 + 0.0275 = 0.2125 sideways, beyond the eye's 0.2, so it is not
        // buried in the white.
        AddPart(root, side < 0 ? "PupilL" : "PupilR", MeshBuilder::Sphere(0.5f, 6, 4), kBlack,
                {side * 0.185f * s, 0.07f * s, 0.24f * s}, Math::Zero, Vector3(0.055f * s));
    }
}

void Chair(GameObject& root, const Color& color) {
    root.AddComponent<BlobShadow>(0.32f);
    auto leg = MeshBuilder::Cylinder(0.03f, 0.45f, 6);
    for (float x : {-0.18f, 0.18f})
        for (float z : {-0.18f, 0.18f}) AddPart(root, "Leg", leg, kWoodDark, {x, 0.225f, z});
    // The seat spans 0.44 to 0.50 and the legs end at 0.45, so they overlap without a gap.
    AddPart(root, "Seat", MeshBuilder::RoundedBox({0.44f, 0.06f, 0.44f}, 0.025f, 1), color, {0.0f, 0.47f, 0.0f});
    AddPart(root, "Back", MeshBuilder::RoundedBox({0.44f, 0.42f, 0.05f}, 0.025f, 1), color, {0.0f, 0.72f, -0.2f});
}

void Table(GameObject& root, const Color& top, bool withChairs) {
    root.AddComponent<BlobShadow>(0.62f);
    AddPart(root, "Foot", MeshBuilder::Cylinder(0.3f, 0.05f, 12), kWoodDark, {0.0f, 0.025f, 0.0f});
    AddPart(root, "Leg", MeshBuilder::Cylinder(0.06f, 0.72f, 8), kWoodDark, {0.0f, 0.38f, 0.0f});
    AddPart(root, "Top", MeshBuilder::Cylinder(0.55f, 0.06f, 16), top, {0.0f, 0.76f, 0.0f});
    if (!withChairs) return;
    for (float side : {-1.0f, 1.0f}) {
        // The opposite yaws turn both chairs' +Z toward the table. Chair gives each seat a shadow
        // of its own.
        GameObject& seat = Group(root, side < 0 ? "ChairL" : "ChairR", {side * 0.85f, 0.0f, 0.0f}, {0.0f, side * -90.0f, 0.0f});
        Chair(seat);
    }
}

void KitchenCounter(GameObject& root, const Color& color) {
    // Round, so kept within the cabinet's depth: only a soft rim shows in front and behind.
    root.AddComponent<BlobShadow>(0.6f);
    AddPart(root, "Cabinet", MeshBuilder::RoundedBox({2.0f, 0.85f, 0.8f}, 0.06f, 2), color, {0.0f, 0.425f, 0.0f});
    AddPart(root, "Top", MeshBuilder::RoundedBox({2.1f, 0.08f, 0.9f}, 0.03f, 1), {0.35f, 0.36f, 0.4f, 1.0f}, {0.0f, 0.89f, 0.0f});
    for (float x : {-0.45f, 0.45f}) {
        AddPart(root, "Plate", MeshBuilder::Cylinder(0.2f, 0.03f, 12), kBlack, {x, 0.945f, 0.0f});
        // The glow's top is at 0.963 and the plate's at 0.96; level faces would flicker against
        // each other.
        AddPart(root, "Glow", MeshBuilder::Cylinder(0.12f, 0.032f, 12), {0.9f, 0.3f, 0.15f, 1.0f}, {x, 0.947f, 0.0f});
        AddPart(root, "Door", MeshBuilder::Box({0.8f, 0.6f, 0.02f}), Math::Lerp(color, kBlack, 0.1f), {x, 0.42f, 0.41f});
        AddPart(root, "Handle", MeshBuilder::Box({0.3f, 0.03f, 0.03f}), {0.6f, 0.6f, 0.65f, 1.0f}, {x, 0.65f, 0.43f});
    }
}

void ShadowRow(GameObject& root, float width, float depth, const Vector3& centre) {
    // The limits also bound the number of discs: 20 by 0.1 gives 239. Infinity and NaN fall back
    // to 1.
    const float w = std::isfinite(width) ? std::clamp(width, 0.1f, 20.0f) : 1.0f;
    const float d = std::isfinite(depth) ? std::clamp(depth, 0.1f, 20.0f) : 1.0f;
    // Round discs about as wide as the prop is deep, overlapping well so the row reads as one.
    const float radius = 0.7f * std::min(w, d);
    // Centres end up at most 1.2 radii apart. For 2 by 0.8 the radius is 0.56, and 2 / 0.672
    // rounds up to 3 discs.
    const int discs = std::max(1, static_cast<int>(std::ceil(w / (1.2f * radius))));
    // End centres sit 0.6 radii inside the prop's ends, so the discs reach 0.4 radii past them. In
    // the 2 by 0.8 case they lie at -0.664, 0 and 0.664.
    const float first = discs == 1 ? 0.0f : -(w * 0.5f - 0.6f * radius);
    const float step = discs == 1 ? 0.0f : -2.0f * first / static_cast<float>(discs - 1);
    for (int i = 0; i < discs; ++i) {
        GameObject& spot = Group(root, "Shadow", centre + Vector3{first + step * static_cast<float>(i), 0.0f, 0.0f});
        spot.AddComponent<BlobShadow>(radius);
    }
}

void Pier(GameObject& root, float length, float width) {
    length = std::max(length, 1.0f);
    width = std::max(width, 0.5f);
    // Planks are 0.44 deep on a 0.5 pitch, leaving gaps of 0.06. A remainder under 0.5 is dropped:
    // 8.3 gives 16 planks, ending near 8.
    int planks = static_cast<int>(length / 0.5f);
    auto plank = MeshBuilder::RoundedBox({width, 0.08f, 0.44f}, 0.02f, 1);
    for (int i = 0; i < planks; ++i) {
        // The shade depends on the index alone, at most halfway to the dark wood, so further piers
        // reuse the cached materials. The yaw below stays within 1.5 degrees either way.
        Color c = Math::Lerp(kWood, kWoodDark, Hash01(static_cast<uint32_t>(i) * 31u + 7u) * 0.5f);
        AddPart(root, "Plank", plank, c, {0.0f, 0.0f, 0.25f + i * 0.5f}, {0.0f, (Hash01(i * 17u) - 0.5f) * 3.0f, 0.0f});
    }
    auto post = MeshBuilder::Cylinder(0.1f, 2.5f, 8);
    // Posts run from -2.25 to 0.25, so their tops stand above the deck. A length of 8 puts pairs
    // at 0.5, 3 and 5.5.
    for (float z = 0.5f; z < length; z += 2.5f)
        for (float side : {-1.0f, 1.0f}) AddPart(root, "Post", post, kWoodDark, {side * (width * 0.5f - 0.05f), -1.0f, z});
}

void Rock(GameObject& root, float size, uint32_t pattern, const Color& color) {
    // Pattern picks both the mesh and the yaw, so equal patterns give the same rock at different
    // sizes. The lift grows with size to keep the same share of it above the root.
    AddPart(root, "Rock", MeshBuilder::Rock(0.5f, pattern), color, {0.0f, 0.15f * size, 0.0f}, {0.0f, Hash01(pattern) * 360.0f, 0.0f},
            Vector3(size));
}

void Weed(GameObject& root, float height, const Color& color, uint32_t pattern) {
    // Gives 3 to 5 blades, or 6 when the hash is exactly 1.
    int blades = 3 + static_cast<int>(Hash01(pattern) * 3.0f);
    auto blade = MeshBuilder::Cone(0.5f, 1.0f, 5);
    for (int i = 0; i < blades; ++i) {
        // Even spacing plus up to 40 degrees of jitter: five blades start 72 degrees apart, so
        // they still spread around the root.
        float a = 360.0f * i / blades + Hash01(pattern + i) * 40.0f;
        float h = height * (0.6f + 0.4f * Hash01(pattern * 7u + i));
        Color c = Math::Lerp(color, Color(0.6f, 0.85f, 0.3f, 1.0f), Hash01(pattern * 13u + i) * 0.4f);
        // The fixed 12 degree roll makes a blade lean, and its yaw decides which way. Raising the
        // leaf by half its height puts its base on the pivot, so it leans from the ground.
        GameObject& stem = Group(root, "Blade", Math::Zero, {Hash01(pattern + i * 3u) * 20.0f - 10.0f, a, 12.0f});
        AddPart(stem, "Leaf", blade, c, {0.0f, h * 0.5f, 0.0f}, Math::Zero, {0.12f * height, h, 0.06f * height});
    }
}

}  // namespace Engine::Models
