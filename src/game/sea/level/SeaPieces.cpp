// What stands in the water of a level, by the names the level files use.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Models.h"
#include "engine/render/Sway.h"
#include "game/sea/level/SeaKinds.h"
#include "game/sea/level/SeaLayers.h"

#include <algorithm>
#include <cmath>

namespace Content::Scripts::Sea::Level {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;
namespace Models = Engine::Models;

Color ColorOr(const SeaLevelLayout::Piece& p, const Color& fallback) { return p.HasColor ? p.Color : fallback; }

void SolidBox(GameObject& go, const Vector3& size, const Vector3& center = Vector3{0.0f}) {
    go.SetLayer(SeaLayers::Obstacles);
    auto* box = go.AddComponent<Engine::BoxCollider>();
    box->SetSize(size);
    box->SetCenter(center);
}

// A boulder; solid ones the diver swims round.
void Rock(GameObject& go, const SeaLevelLayout::Piece& p) {
    Models::Rock(go, p.Scale, static_cast<uint32_t>(p.Pattern), ColorOr(p, {0.36f, 0.4f, 0.46f, 1.0f}));
    if (p.Solid) {
        go.SetLayer(SeaLayers::Obstacles);
        go.AddComponent<Engine::SphereCollider>()->SetRadius(p.Scale * 0.8f);
    }
}

// A tuft of weed rocking in the current, each out of step with the next.
void Weed(GameObject& go, const SeaLevelLayout::Piece& p) {
    GameObject* tuft = go.GetWorld().CreateGameObject("Tuft", &go.GetTransform());
    Models::Weed(*tuft, 1.6f * p.Scale, ColorOr(p, {0.16f, 0.55f, 0.32f, 1.0f}), static_cast<uint32_t>(p.Pattern));
    tuft->AddComponent<Engine::Sway>()->SetMotion({4.0f, 0.0f, 9.0f}, Vector3{0.0f}, 3.6f + 0.3f * static_cast<float>(p.Pattern % 4),
                                                  0.17f * static_cast<float>(p.Pattern));
}

// A cliff face: a slab of rock with boulders along its edge so it never reads as a box.
void Wall(GameObject& go, const SeaLevelLayout::Piece& p) {
    const Color stone = ColorOr(p, {0.27f, 0.31f, 0.37f, 1.0f});
    Models::AddPart(go, "Face", Engine::MeshBuilder::BevelledBox(p.Size, 0.4f), stone, Vector3{0.0f});
    const int boulders = std::max(1, static_cast<int>(p.Size.y / 3.0f));
    for (int i = 0; i < boulders; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(boulders);
        const float side = (i % 2) ? 0.5f : -0.5f;
        GameObject* rock = go.GetWorld().CreateGameObject("Boulder", &go.GetTransform());
        rock->GetTransform().SetLocalPosition({side * p.Size.x, (t - 0.5f) * p.Size.y, 0.3f * p.Size.z});
        Models::Rock(*rock, 0.9f + 0.5f * static_cast<float>((i + p.Pattern) % 3), static_cast<uint32_t>(p.Pattern + i),
                     Color{stone.r * 1.15f, stone.g * 1.15f, stone.b * 1.15f, 1.0f});
    }
    if (p.Solid) SolidBox(go, p.Size);
}

// A cave mouth in the rock: a dark hollow ringed with boulders.
void Cave(GameObject& go, const SeaLevelLayout::Piece& p) {
    const float r = 2.2f * p.Scale;
    Models::AddPart(go, "Mouth", Engine::MeshBuilder::Sphere(0.5f, 12, 8), {0.02f, 0.05f, 0.09f, 1.0f}, {0.0f, 0.0f, -1.0f},
                    Vector3{0.0f}, {2.0f * r, 1.5f * r, 0.6f * r});
    for (int i = 0; i < 7; ++i) {
        const float a = 3.14159265f * (static_cast<float>(i) / 6.0f);
        GameObject* rock = go.GetWorld().CreateGameObject("Rim", &go.GetTransform());
        rock->GetTransform().SetLocalPosition({std::cos(a) * r * 1.1f, std::sin(a) * r * 0.85f - 0.2f * r, -0.6f});
        Models::Rock(*rock, 0.7f * p.Scale + 0.15f * static_cast<float>(i % 3), static_cast<uint32_t>(p.Pattern + i),
                     ColorOr(p, {0.3f, 0.34f, 0.4f, 1.0f}));
    }
}

// Branches of coral in a warm colour, a little life on the rocks.
void Coral(GameObject& go, const SeaLevelLayout::Piece& p) {
    const Color c = ColorOr(p, {0.95f, 0.45f, 0.4f, 1.0f});
    for (int i = 0; i < 5; ++i) {
        const float lean = -30.0f + 15.0f * static_cast<float>(i);
        const float h = (0.7f + 0.2f * static_cast<float>((i + p.Pattern) % 3)) * p.Scale;
        Models::AddPart(go, "Branch", Engine::MeshBuilder::Cone(0.12f * p.Scale, 1.0f, 6), c,
                        {0.12f * static_cast<float>(i - 2) * p.Scale, h * 0.5f, 0.0f}, {0.0f, 0.0f, lean}, {1.0f, h, 1.0f});
    }
}

// The sea floor: a wide rippled sand plane.
void Floor(GameObject& go, const SeaLevelLayout::Piece& p) {
    Models::AddPart(go, "Sand", Engine::MeshBuilder::WavyPlane({p.Size.x, p.Size.z}, 16, 0.3f, static_cast<uint32_t>(p.Pattern)),
                    ColorOr(p, {0.5f, 0.46f, 0.36f, 1.0f}), Vector3{0.0f});
    if (p.Solid) SolidBox(go, {p.Size.x, 1.0f, p.Size.z}, {0.0f, -0.5f, 0.0f});
}

}  // namespace

void RegisterSeaPieces(Utils::KindRegistry<SeaPieceKind>& pieces) {
    pieces.Register("Rock", &Rock);
    pieces.Register("Weed", &Weed);
    pieces.Register("Wall", &Wall);
    pieces.Register("Cave", &Cave);
    pieces.Register("Coral", &Coral);
    pieces.Register("Floor", &Floor);
}

}  // namespace Content::Scripts::Sea::Level
