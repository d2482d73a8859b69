#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Models.h"
#include "game/cafe/kinds/CafeKinds.h"
#include "game/cafe/kinds/CafeParts.h"

namespace Content::Scripts::Cafe {

namespace {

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

// A staff locker with a chef's hat on top.
void KitchenAssistantModel(Engine::Transform& holder) {
    GameObject* locker = CafeParts::Child(holder, "LockerLook", Vector3{0.0f});
    Models::ShadowRow(*locker, 0.8f, 0.5f, {0.0f, 0.0f, 0.3f});
    Models::AddPart(*locker, "Locker", Engine::MeshBuilder::RoundedBox({0.8f, 1.7f, 0.5f}, 0.04f, 1), {0.55f, 0.7f, 0.62f, 1.0f},
                    {0.0f, 0.85f, 0.3f});
    Models::AddPart(*locker, "Hat", Engine::MeshBuilder::Cylinder(0.16f, 0.22f, 10), {0.98f, 0.98f, 0.96f, 1.0f},
                    {0.0f, 1.82f, 0.3f});
    Models::AddPart(*locker, "Puff", Engine::MeshBuilder::Sphere(0.2f, 10, 6), {0.98f, 0.98f, 0.96f, 1.0f},
                    {0.0f, 2.0f, 0.3f});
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
