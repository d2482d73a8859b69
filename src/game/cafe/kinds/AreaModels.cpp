#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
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

void KitchenModel(Engine::Transform& holder) {
    Models::KitchenCounter(*CafeParts::Child(holder, "Counter", Vector3{0.0f}));
    Models::AddPart(*CafeParts::Child(holder, "Hood", Vector3{0.0f}), "Hood", Engine::MeshBuilder::Box({2.8f, 0.25f, 1.0f}),
                    {0.85f, 0.35f, 0.25f, 1.0f}, {0.0f, 2.5f, 0.35f});
}

void PlantsModel(Engine::Transform& holder) {
    Engine::World& world = holder.GetGameObject().GetWorld();
    const Vector3 pots[] = {{-1.2f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.3f}, {1.2f, 0.0f, 0.0f}};
    for (int i = 0; i < 3; ++i) {
        GameObject* pot = CafeParts::Child(holder, "Plant", pots[i]);
        Models::AddPart(*pot, "Pot", Engine::MeshBuilder::Cylinder(0.35f, 0.5f, 10), {0.75f, 0.42f, 0.28f, 1.0f},
                        {0.0f, 0.25f, 0.0f});
        GameObject* leaves = world.CreateGameObject("Leaves", &pot->GetTransform());
        leaves->GetTransform().SetLocalPosition({0.0f, 0.45f, 0.0f});
        Models::Weed(*leaves, 1.2f + 0.2f * i, {0.25f, 0.62f, 0.3f, 1.0f}, static_cast<uint32_t>(i + 2));
    }
}

void LampsModel(Engine::Transform& holder) {
    for (float x : {-1.2f, 1.2f}) {
        GameObject* lamp = CafeParts::Child(holder, "Lamp", {x, 0.0f, 0.0f});
        Models::AddPart(*lamp, "Post", Engine::MeshBuilder::Cylinder(0.07f, 2.4f, 8), {0.25f, 0.22f, 0.2f, 1.0f},
                        {0.0f, 1.2f, 0.0f});
        Models::AddPart(*lamp, "Light", Engine::MeshBuilder::Sphere(0.25f, 10, 6), {1.0f, 0.9f, 0.55f, 1.0f},
                        {0.0f, 2.5f, 0.0f});
    }
}

void TablesModel(Engine::Transform& holder, bool parasols) {
    for (float x : {-1.3f, 1.3f}) {
        GameObject* table = CafeParts::Child(holder, "Table", {x, 0.0f, 0.0f});
        Models::Table(*table, {0.95f, 0.9f, 0.8f, 1.0f});
        if (!parasols) continue;
        Models::AddPart(*table, "Pole", Engine::MeshBuilder::Cylinder(0.04f, 2.4f, 6), {0.9f, 0.9f, 0.9f, 1.0f},
                        {0.0f, 1.2f, 0.0f});
        Models::AddPart(*table, "Shade", Engine::MeshBuilder::Cone(1.1f, 0.45f, 12),
                        x < 0.0f ? Color{0.95f, 0.4f, 0.35f, 1.0f} : Color{0.3f, 0.7f, 0.9f, 1.0f}, {0.0f, 2.35f, 0.0f});
    }
}

}  // namespace

void RegisterAreaModels(Utils::KindRegistry<AreaModel>& models) {
    models.Register("Kitchen", &KitchenModel);
    models.Register("Plants", &PlantsModel);
    models.Register("Lamps", &LampsModel);
    models.Register("Tables", [](Engine::Transform& holder) { TablesModel(holder, false); });
    models.Register("Parasols", [](Engine::Transform& holder) { TablesModel(holder, true); });
    RegisterServiceAreaModels(models);
}

}  // namespace Content::Scripts::Cafe
