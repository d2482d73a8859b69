#include "game/cafe/pier/TransitionRampPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Models.h"
#include "engine/render/Sway.h"
#include "game/cafe/items/InputTrigger.h"
#include "game/cafe/kinds/CafeParts.h"
#include "game/cafe/pier/Pier.h"
#include "game/cafe/pier/TransitionRamp.h"
#include "game/cafe/pier/TransitionRampSO.h"
#include "game/cafe/progress/ProgressHandler.h"
#include "game/cafe/scene/CafeLayers.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Content::Scripts::Cafe::Transition {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;
namespace Models = Engine::Models;

const Color RailWhite{0.97f, 0.96f, 0.92f, 1.0f};
const Color PostBrown{0.55f, 0.4f, 0.3f, 1.0f};
const Color Wood{0.72f, 0.53f, 0.36f, 1.0f};

GameObject* Child(GameObject& parent, const char* name, const Vector3& at, float yaw = 0.0f) {
    GameObject* go = parent.GetWorld().CreateGameObject(name, &parent.GetTransform());
    go->GetTransform().SetLocalPosition(at);
    go->GetTransform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
    return go;
}

// A white railing on the floor from `from` to `to` (its parent's frame): posts, two rails, and a
// wall exactly where it stands, so what stops the player is what the player sees.
void Railing(GameObject& parent, const char* name, const Vector3& from, const Vector3& to) {
    const Vector3 d = to - from;
    const float length = std::sqrt(d.x * d.x + d.z * d.z);
    if (length < 0.05f) return;
    const float yaw = std::atan2(d.x, d.z) * 57.29578f - 90.0f;  // the rail runs along its local x
    GameObject* go = Child(parent, name, (from + to) * 0.5f, yaw);
    Models::AddPart(*go, "Rail", Engine::MeshBuilder::Box({length, 0.12f, 0.16f}), RailWhite, {0.0f, 0.85f, 0.0f});
    Models::AddPart(*go, "Low", Engine::MeshBuilder::Box({length, 0.08f, 0.1f}), RailWhite, {0.0f, 0.4f, 0.0f});
    const int spans = std::max(1, static_cast<int>(std::round(length / 2.0f)));
    for (int i = 0; i <= spans; ++i) {
        const float x = -length * 0.5f + length * static_cast<float>(i) / static_cast<float>(spans);
        Models::AddPart(*go, "Post", Engine::MeshBuilder::Box({0.2f, 1.0f, 0.2f}), PostBrown, {x, 0.5f, 0.0f});
    }
    CafeParts::Solid(*go, {length, 1.2f, 0.4f}, {0.0f, 0.6f, 0.0f});
}

// A post down into the water with a ring of foam where it meets the swell.
void Stilt(GameObject& parent, const Vector3& at) {
    GameObject* go = Child(parent, "Stilt", at);
    Models::AddPart(*go, "Post", Engine::MeshBuilder::Cylinder(0.13f, 2.6f, 8), PostBrown, {0.0f, -1.2f, 0.0f});
    GameObject* foam = Child(*go, "Ripple", {0.0f, -0.31f, 0.0f});
    Models::AddPart(*foam, "Ring", Engine::MeshBuilder::Cylinder(0.24f, 0.03f, 10), {0.96f, 0.99f, 1.0f, 1.0f}, Vector3{0.0f});
    foam->AddComponent<Engine::Sway>()->SetMotion(Vector3{0.0f}, {0.0f, 0.05f, 0.0f}, 4.5f, 0.1f * (at.x + at.z));
}

// The way out to the piers: a tall gate over the walkway's opening in the deck's railing, lamps on
// its posts and a lifebuoy under its beam, so it reads from across the deck.
void EntranceGate(GameObject& ramp, float width) {
    GameObject* gate = Child(ramp, "Gate", Vector3{0.0f});
    const float half = width * 0.5f;
    constexpr float Height = 2.8f;  // metres, the posts' tops
    for (float side : {-1.0f, 1.0f}) {
        Models::AddPart(*gate, "GatePost", Engine::MeshBuilder::Box({0.28f, Height, 0.28f}), PostBrown,
                        {side * half, Height * 0.5f, 0.0f});
        Models::AddPart(*gate, "Lamp", Engine::MeshBuilder::Sphere(0.2f, 8, 5), {1.0f, 0.9f, 0.55f, 1.0f},
                        {side * half, Height + 0.18f, 0.0f});
    }
    Models::AddPart(*gate, "Beam", Engine::MeshBuilder::Box({width + 0.6f, 0.2f, 0.3f}), Wood, {0.0f, Height - 0.25f, 0.0f});
    // Red and white, hanging on the deck's side of the beam, swinging a little in the breeze.
    GameObject* buoy = Child(*gate, "Lifebuoy", {0.0f, Height - 0.85f, -0.22f});
    buoy->AddComponent<Engine::Sway>()->SetMotion({0.0f, 0.0f, 4.0f}, Vector3{0.0f}, 3.0f);
    constexpr int Pieces = 8;
    constexpr float Radius = 0.3f;  // metres to the ring's middle
    for (int i = 0; i < Pieces; ++i) {
        const float a = 360.0f * static_cast<float>(i) / Pieces;
        const float r = a * 0.0174533f;
        const Color color = i % 2 ? Color{0.97f, 0.96f, 0.92f, 1.0f} : Color{0.9f, 0.24f, 0.2f, 1.0f};
        Models::AddPart(*buoy, "Ring", Engine::MeshBuilder::Box({0.26f, 0.13f, 0.12f}), color,
                        {Radius * std::cos(r), Radius * std::sin(r), 0.0f}, {0.0f, 0.0f, a + 90.0f});
    }
}

// A walk-through zone of the ramp: noticed by the player only.
Items::InputTrigger* Band(GameObject& parent, const char* name, const Vector3& center, const Vector3& size) {
    GameObject* go = Child(parent, name, center);
    auto* box = go->AddComponent<Engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize(size);
    return go->AddComponent<Items::InputTrigger>(box, Engine::LayerMask::Of(CafeLayers::Player));
}

// Planks across a stretch of walkway, `length` along the local z from `at`.
void Planks(GameObject& parent, const char* name, const Vector3& at, float yaw, float length, float width) {
    GameObject* go = Child(parent, name, at, yaw);
    Models::Pier(*go, length, width);
}

// A padlock hanging over a pier whose level is not open yet, and a red bar across its end.
void LockedLook(GameObject& look, float pierLength, float pierWidth) {
    GameObject* lock = Child(look, "Lock", {-pierLength * 0.5f, 2.2f, 0.0f});
    lock->AddComponent<Engine::Sway>()->SetMotion({0.0f, 0.0f, 6.0f}, {0.0f, 0.08f, 0.0f}, 2.4f);
    const Color gold{0.95f, 0.75f, 0.2f, 1.0f}, steel{0.62f, 0.64f, 0.7f, 1.0f};
    Models::AddPart(*lock, "Body", Engine::MeshBuilder::Box({0.7f, 0.55f, 0.3f}), gold, Vector3{0.0f});
    Models::AddPart(*lock, "Keyhole", Engine::MeshBuilder::Box({0.1f, 0.22f, 0.32f}), {0.25f, 0.18f, 0.1f, 1.0f},
                    {0.0f, -0.04f, 0.0f});
    for (float side : {-1.0f, 1.0f})
        Models::AddPart(*lock, "Shackle", Engine::MeshBuilder::Box({0.1f, 0.45f, 0.1f}), steel, {side * 0.22f, 0.45f, 0.0f});
    Models::AddPart(*lock, "ShackleTop", Engine::MeshBuilder::Box({0.54f, 0.1f, 0.1f}), steel, {0.0f, 0.67f, 0.0f});
    // A red and white bar across its end: seen from the deck it reads as a closed way.
    constexpr int Stripes = 5;
    const float stripe = pierWidth / Stripes;
    for (int i = 0; i < Stripes; ++i)
        Models::AddPart(look, "Barrier", Engine::MeshBuilder::Box({0.14f, 0.16f, stripe}),
                        i % 2 ? Color{0.97f, 0.96f, 0.92f, 1.0f} : Color{0.88f, 0.2f, 0.17f, 1.0f},
                        {-pierLength + 0.2f, 0.75f, -pierWidth * 0.5f + stripe * (static_cast<float>(i) + 0.5f)});
}

// A green pennant on a pole at an open pier, with one stripe per sea level so the piers read apart.
void OpenLook(GameObject& look, float pierLength, float pierWidth, int level) {
    GameObject* pole = Child(look, "Flag", {-pierLength + 0.25f, 0.0f, pierWidth * 0.5f - 0.2f});
    Models::AddPart(*pole, "Pole", Engine::MeshBuilder::Cylinder(0.05f, 2.4f, 6), PostBrown, {0.0f, 1.2f, 0.0f});
    GameObject* cloth = Child(*pole, "Cloth", {0.0f, 2.1f, -0.35f});
    cloth->AddComponent<Engine::Sway>()->SetMotion({0.0f, 12.0f, 0.0f}, Vector3{0.0f}, 1.6f, 0.3f * static_cast<float>(level));
    Models::AddPart(*cloth, "Pennant", Engine::MeshBuilder::Box({0.04f, 0.45f, 0.7f}), {0.2f, 0.75f, 0.45f, 1.0f}, Vector3{0.0f});
    for (int i = 0; i <= level; ++i)
        Models::AddPart(*cloth, "Stripe", Engine::MeshBuilder::Box({0.06f, 0.06f, 0.5f}), {1.0f, 1.0f, 1.0f, 1.0f},
                        {0.0f, 0.14f - 0.12f * static_cast<float>(i), 0.0f});
}

Pier* BuildPier(GameObject& ramp, const SO::TransitionRampSO& c, int level, float z) {
    const float edge = -c.Width * 0.5f;  // the walkway's left side
    GameObject* root = Child(ramp, ("Pier" + std::to_string(level + 1)).c_str(), {edge, 0.0f, z});
    // Its planks run from the walkway out to the water (local -x).
    Planks(*root, "Deck", Vector3{0.0f, -0.04f, 0.0f}, -90.0f, c.PierLength, c.PierWidth);
    const float half = c.PierWidth * 0.5f;
    Railing(*root, "RailingSouth", {0.0f, 0.0f, -half}, {-c.PierLength, 0.0f, -half});
    Railing(*root, "RailingNorth", {0.0f, 0.0f, half}, {-c.PierLength, 0.0f, half});
    // The end: a low board the dive goes over.
    GameObject* end = Child(*root, "EndBoard", {-c.PierLength, 0.0f, 0.0f});
    Models::AddPart(*end, "Board", Engine::MeshBuilder::Box({0.2f, 0.35f, c.PierWidth}), Wood, {0.0f, 0.17f, 0.0f});
    CafeParts::Solid(*end, {0.4f, 1.2f, c.PierWidth}, {0.0f, 0.6f, 0.0f});
    // It stands on stilts in the water, like the walkway.
    for (float side : {-1.0f, 1.0f})
        Stilt(*root, {-c.PierLength + 0.2f, 0.0f, side * (half - 0.12f)});

    // The spot to stand on, at the pier's end, with its fill along the mat.
    const float spot = -c.PierLength + 1.0f;
    Items::InputTrigger* enter = CafeParts::Zone(root->GetTransform(), "EnterSpot", {spot, 0.0f, 0.0f}, 1.4f);
    Models::AddPart(*root, "Mat", Engine::MeshBuilder::Box({1.4f, 0.03f, 1.4f}), {0.15f, 0.45f, 0.7f, 1.0f},
                    {spot, 0.02f, 0.0f});
    GameObject* fill = Child(*root, "Fill", {spot - 0.7f, 0.045f, 0.55f});
    Models::AddPart(*fill, "Bar", Engine::MeshBuilder::Box({1.4f, 0.02f, 0.22f}), {0.95f, 0.95f, 0.4f, 1.0f},
                    {0.7f, 0.0f, 0.0f});
    auto* progress = Child(*root, "Progress", Vector3{0.0f})->AddComponent<Progress::ProgressHandler>();

    GameObject* open = Child(*root, "Open", Vector3{0.0f});
    OpenLook(*open, c.PierLength, c.PierWidth, level);
    GameObject* locked = Child(*root, "Locked", Vector3{0.0f});
    LockedLook(*locked, c.PierLength, c.PierWidth);
    // As the scene has them until the save says otherwise: open.
    locked->SetActive(false);

    auto* pier = root->AddComponent<Pier>();
    pier->SetData({open, locked, level, enter, progress, fill});
    return pier;
}

Engine::ParticleSystem* BuildSplash(GameObject& ramp) {
    GameObject* go = Child(ramp, "Splash", {0.0f, -0.2f, 0.0f});
    // Shooting up out of the water.
    go->GetTransform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    Engine::ParticleSystemSettings fx;
    fx.duration = 0.4f;
    fx.looping = false;
    fx.playOnAwake = false;
    fx.rateOverTime = 0.0f;
    fx.bursts = {{0.0f, 36}};
    fx.startLifetime = {0.6f, 0.9f};
    fx.startSpeed = {2.5f, 4.5f};
    fx.startSize = {0.12f, 0.22f};
    fx.startColorA = {0.85f, 0.95f, 1.0f, 0.95f};
    fx.startColorB = {0.45f, 0.75f, 0.95f, 0.9f};
    fx.coneAngle = 35.0f;
    fx.shapeRadius = 0.4f;
    fx.gravityModifier = 1.2f;
    fx.endSizeScale = 0.5f;
    fx.fadeOut = true;
    fx.simulationSpace = Engine::ParticleSimulationSpace::World;
    fx.maxParticles = 80;
    return go->AddComponent<Engine::ParticleSystem>(fx);
}

}  // namespace

TransitionRamp* BuildTransitionRamp(Engine::World& world, const Vector3& at, const SO::TransitionRampSO& c) {
    GameObject* root = world.CreateGameObject("TransitionRamp");
    root->GetTransform().SetPosition(at);
    const float half = c.Width * 0.5f;

    // The deck's sea edge on both sides of the opening.
    GameObject* edge = world.CreateGameObject("SeaRailing");
    edge->GetTransform().SetPosition({0.0f, 0.0f, at.z});
    Railing(*edge, "RailingSeaLeft", {c.SeaEdgeFrom, 0.0f, 0.0f}, {at.x - half, 0.0f, 0.0f});
    Railing(*edge, "RailingSeaRight", {at.x + half, 0.0f, 0.0f}, {c.SeaEdgeTo, 0.0f, 0.0f});

    // The walkway, its right side and its end closed; its left side open only where a pier leaves it.
    Planks(*root, "Walkway", {0.0f, -0.04f, 0.0f}, 0.0f, c.Length, c.Width);
    Railing(*root, "RailingRight", {half, 0.0f, 0.0f}, {half, 0.0f, c.Length});
    Railing(*root, "RailingEnd", {half, 0.0f, c.Length}, {-half, 0.0f, c.Length});
    float from = 0.0f;
    TransitionRamp::Parts parts;
    for (int i = 0; i < c.PierCount; ++i) {
        const float z = c.FirstPier + c.PierSpacing * static_cast<float>(i);
        Railing(*root, "RailingLeft", {-half, 0.0f, from}, {-half, 0.0f, z - c.PierWidth * 0.5f});
        from = z + c.PierWidth * 0.5f;
        parts.piers.push_back(BuildPier(*root, c, i, z));
    }
    Railing(*root, "RailingLeft", {-half, 0.0f, from}, {-half, 0.0f, c.Length});
    EntranceGate(*root, c.Width);

    // The ramp camera takes over as soon as the player is on the walkway; the diving look and the
    // splash come a little further down.
    // They reach over the piers and the water the jump ends in, from above the deck to below the
    // dive point, so the dive itself never walks the player out of them.
    const float spread = c.PierLength + c.DiveReach + 0.6f;
    const float zoneWidth = c.Width + spread;
    const float zoneX = -spread * 0.5f;
    const float zoneBottom = -c.DiveDepth - 1.5f, zoneTop = 2.0f;
    const float zoneY = (zoneBottom + zoneTop) * 0.5f, zoneHeight = zoneTop - zoneBottom;
    parts.cameraTransitionTrigger =
        Band(*root, "CameraZone", {zoneX, zoneY, (c.Length + 0.3f) * 0.5f}, {zoneWidth, zoneHeight, c.Length - 0.3f});
    const float dressLength = c.Length - c.DressUpAt;
    parts.dressUpTrigger =
        Band(*root, "DressUpZone", {zoneX, zoneY, c.DressUpAt + dressLength * 0.5f}, {zoneWidth, zoneHeight, dressLength});
    parts.splashTrigger = Band(*root, "SplashZone", {0.0f, 1.0f, c.DressUpAt + 0.2f}, {c.Width, 2.0f, 0.4f});
    parts.splashEffect = BuildSplash(*root);

    GameObject* dive = Child(*root, "DivePoint", {-half - c.PierLength - c.DiveReach, -c.DiveDepth, 0.0f}, -90.0f);
    parts.divePoint = &dive->GetTransform();
    parts.progressDuration = c.ProgressDuration;
    parts.jumpEase = c.JumpEase;
    parts.jumpForce = c.JumpForce;
    parts.delay = c.Delay;

    // Added after its piers, so that they are wired before it sets them up.
    auto* ramp = root->AddComponent<TransitionRamp>();
    ramp->SetData(parts);
    return ramp;
}

}  // namespace Content::Scripts::Cafe::Transition
