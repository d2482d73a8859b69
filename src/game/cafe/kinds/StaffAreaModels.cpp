#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Models.h"
#include "game/cafe/kinds/CafeKinds.h"
#include "game/cafe/kinds/CafeParts.h"

namespace Content::Scripts::Cafe {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;
namespace Models = Engine::Models;

// A tall two-door fish fridge, pale blue with chrome handles, its doors facing the player (-z).
void RefrigeratorModel(Engine::Transform& holder) {
    GameObject* body = CafeParts::Child(holder, "FridgeLook", Vector3{0.0f});
    Models::ShadowRow(*body, 1.4f, 0.9f);
    Models::AddPart(*body, "Body", Engine::MeshBuilder::RoundedBox({1.4f, 2.0f, 0.9f}, 0.08f, 2), {0.78f, 0.9f, 0.96f, 1.0f},
                    {0.0f, 1.0f, 0.0f});
    for (float x : {-0.35f, 0.35f}) {
        Models::AddPart(*body, "Door", Engine::MeshBuilder::Box({0.66f, 1.8f, 0.04f}), {0.86f, 0.95f, 1.0f, 1.0f},
                        {x, 1.0f, -0.46f});
        Models::AddPart(*body, "Handle", Engine::MeshBuilder::Box({0.05f, 0.5f, 0.06f}), {0.7f, 0.72f, 0.75f, 1.0f},
                        {x * 0.2f, 1.1f, -0.5f});
    }
    Models::AddPart(*body, "Sign", Engine::MeshBuilder::Box({0.9f, 0.25f, 0.05f}), {0.2f, 0.45f, 0.7f, 1.0f},
                    {0.0f, 2.15f, -0.3f});
}

// The cooks' changing corner: a pair of tall staff lockers, their doors facing the player (-z) with
// vent slits at the top, a handle and a name plate each, a low bench in front and a chef's hat on
// top. At the cafe camera's distance the slits, the split between the doors and the bench are what
// tell a locker from a pillar.
void KitchenAssistantModel(Engine::Transform& holder) {
    const Color body{0.4f, 0.6f, 0.56f, 1.0f};
    const Color door{0.5f, 0.72f, 0.66f, 1.0f};
    const Color slit{0.16f, 0.24f, 0.24f, 1.0f};
    const Color chrome{0.82f, 0.84f, 0.88f, 1.0f};
    const Color plate{0.95f, 0.93f, 0.86f, 1.0f};
    const Color white{0.96f, 0.96f, 0.94f, 1.0f};
    const Color bench{0.66f, 0.48f, 0.32f, 1.0f};
    constexpr float Width = 0.8f, Height = 1.7f, Deep = 0.5f, Back = 0.3f;  // metres; the cabinet's centre is Back behind the area
    constexpr float Front = Back - Deep * 0.5f;
    GameObject* locker = CafeParts::Child(holder, "LockerLook", Vector3{0.0f});
    Models::ShadowRow(*locker, Width + 0.1f, Deep + 0.4f, {0.0f, 0.0f, Back - 0.15f});
    Models::AddPart(*locker, "Locker", Engine::MeshBuilder::RoundedBox({Width, Height, Deep}, 0.03f, 1), body,
                    {0.0f, Height * 0.5f, Back});
    Models::AddPart(*locker, "Plinth", Engine::MeshBuilder::Box({Width - 0.04f, 0.08f, 0.02f}), slit,
                    {0.0f, 0.04f, Front - 0.005f});
    auto doorMesh = Engine::MeshBuilder::Box({Width * 0.5f - 0.05f, Height - 0.2f, 0.03f});
    auto slitMesh = Engine::MeshBuilder::Box({Width * 0.5f - 0.15f, 0.025f, 0.02f});
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * Width * 0.25f;
        Models::AddPart(*locker, "Door", doorMesh, door, {x, Height * 0.5f + 0.02f, Front - 0.015f});
        for (int i = 0; i < 3; ++i)
            Models::AddPart(*locker, "Vent", slitMesh, slit, {x, Height - 0.22f - 0.06f * static_cast<float>(i), Front - 0.035f});
        Models::AddPart(*locker, "NamePlate", Engine::MeshBuilder::Box({0.12f, 0.06f, 0.02f}), plate,
                        {x, Height - 0.5f, Front - 0.035f});
        // Handles by the split, so the pair reads as two doors.
        Models::AddPart(*locker, "Handle", Engine::MeshBuilder::Box({0.03f, 0.18f, 0.04f}), chrome,
                        {side * 0.08f, Height * 0.5f, Front - 0.045f});
    }
    // A low bench before the doors, where a cook ties the apron.
    for (float x : {-0.32f, 0.32f})
        Models::AddPart(*locker, "BenchLeg", Engine::MeshBuilder::Box({0.05f, 0.36f, 0.2f}), slit,
                        {x, 0.18f, Front - 0.22f});
    Models::AddPart(*locker, "Bench", Engine::MeshBuilder::RoundedBox({0.86f, 0.05f, 0.26f}, 0.015f, 1), bench,
                    {0.0f, 0.385f, Front - 0.22f});
    Models::AddPart(*locker, "Hat", Engine::MeshBuilder::Cylinder(0.16f, 0.22f, 10), white, {0.0f, Height + 0.12f, Back});
    Models::AddPart(*locker, "Puff", Engine::MeshBuilder::Sphere(0.2f, 10, 6), white, {0.0f, Height + 0.3f, Back});
}

// A waiter's stand with a round tray on it.
void WaiterAssistantModel(Engine::Transform& holder) {
    GameObject* stand = CafeParts::Child(holder, "StandLook", Vector3{0.0f});
    Models::ShadowRow(*stand, 0.7f, 0.7f, {0.0f, 0.0f, 0.3f});
    Models::AddPart(*stand, "Post", Engine::MeshBuilder::Cylinder(0.06f, 1.0f, 8), {0.55f, 0.4f, 0.3f, 1.0f},
                    {0.0f, 0.5f, 0.3f});
    Models::AddPart(*stand, "Tray", Engine::MeshBuilder::Cylinder(0.35f, 0.04f, 16), {0.8f, 0.82f, 0.85f, 1.0f},
                    {0.0f, 1.02f, 0.3f});
    Models::AddPart(*stand, "Napkin", Engine::MeshBuilder::Box({0.2f, 0.02f, 0.2f}), {0.9f, 0.35f, 0.3f, 1.0f},
                    {0.1f, 1.05f, 0.3f});
}

}  // namespace

void RegisterStaffAreaModels(Utils::KindRegistry<AreaModel>& models) {
    models.Register("Refrigerator", &RefrigeratorModel);
    models.Register("KitchenAssistant", &KitchenAssistantModel);
    models.Register("WaiterAssistant", &WaiterAssistantModel);
}

}  // namespace Content::Scripts::Cafe
