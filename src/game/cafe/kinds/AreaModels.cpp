#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/KitchenModels.h"
#include "engine/render/Models.h"
#include "game/cafe/kinds/CafeKinds.h"
#include "game/cafe/kinds/CafeParts.h"

#include <algorithm>
#include <cmath>

namespace Content::Scripts::Cafe {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;
namespace Models = Engine::Models;

// Where a kitchen part the kitchen's own build put under the holder stands, or `otherwise`.
Vector3 PartAt(const Engine::Transform& holder, const char* name, const Vector3& otherwise) {
    const Engine::Transform* part = holder.Find(name);
    return part ? part->LocalPosition() : otherwise;
}

// A counter piece facing the player (-z in the kitchen's frame), standing under `top`.
GameObject* Station(Engine::Transform& holder, const char* name, const Vector3& top) {
    GameObject* piece = CafeParts::Child(holder, name, {top.x, 0.0f, top.z});
    piece->GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    return piece;
}

// The kitchen as the player reads it, laid under the working points the kitchen's build placed:
// the ice chest under the raw stack, the grill between the board (where a fish waits) and the
// grate (where it cooks), the ready counter under the cooked stack.
void KitchenModel(Engine::Transform& holder) {
    const Vector3 raw = PartAt(holder, "InputStorage", {-1.2f, 1.0f, 0.0f});
    const Vector3 cooked = PartAt(holder, "OutputStorage", {1.2f, 1.0f, 0.0f});
    const Vector3 board = PartAt(holder, "PreparingFoodPoint", {-0.4f, 1.0f, 0.0f});
    const Vector3 grate = PartAt(holder, "ProcessingFoodPoint", {0.4f, 1.0f, 0.0f});
    const Vector3 middle = (board + grate) * 0.5f;
    const float grillWidth = std::max(1.0f, 2.0f * std::abs(grate.x - board.x) + 0.1f);
    Models::Grill(*Station(holder, "Grill", middle), grillWidth, middle.y);
    // The side pieces reach from the grill's ends to as far again past their stacks.
    const float left = middle.x - grillWidth * 0.5f;
    const float right = middle.x + grillWidth * 0.5f;
    const float trayWidth = std::clamp(2.0f * (left - raw.x), 0.5f, 1.2f);
    const float readyWidth = std::clamp(2.0f * (cooked.x - right), 0.5f, 1.2f);
    Models::FishTray(*Station(holder, "FishTray", raw), trayWidth, raw.y);
    Models::ReadyCounter(*Station(holder, "ReadyCounter", cooked), readyWidth, cooked.y);
}

// Three potted palms: a terracotta pot with a rim, a short trunk and broad fronds fanning out
// and down, so they read as palms from the tilted camera.
void PlantsModel(Engine::Transform& holder) {
    const Vector3 pots[] = {{-1.2f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.3f}, {1.2f, 0.0f, 0.0f}};
    const Color terracotta{0.85f, 0.5f, 0.33f, 1.0f};
    const Color frond{0.3f, 0.7f, 0.35f, 1.0f};
    auto leaf = Engine::MeshBuilder::Sphere(0.5f, 10, 6);
    for (int i = 0; i < 3; ++i) {
        GameObject* pot = CafeParts::Child(holder, "Plant", pots[i]);
        Models::ShadowRow(*pot, 0.7f, 0.7f);
        Models::AddPart(*pot, "Pot", Engine::MeshBuilder::Cylinder(0.3f, 0.45f, 12), terracotta, {0.0f, 0.225f, 0.0f});
        Models::AddPart(*pot, "Rim", Engine::MeshBuilder::Cylinder(0.36f, 0.1f, 12), terracotta * Color(0.85f, 0.85f, 0.85f, 1.0f),
                        {0.0f, 0.45f, 0.0f});
        Models::AddPart(*pot, "Soil", Engine::MeshBuilder::Cylinder(0.31f, 0.02f, 12), {0.42f, 0.3f, 0.22f, 1.0f},
                        {0.0f, 0.5f, 0.0f});
        const float top = 1.1f + 0.15f * static_cast<float>(i);
        Models::AddPart(*pot, "Trunk", Engine::MeshBuilder::Cylinder(0.06f, top - 0.5f, 8), {0.6f, 0.45f, 0.3f, 1.0f},
                        {0.0f, 0.5f + (top - 0.5f) * 0.5f, 0.0f});
        for (int f = 0; f < 6; ++f) {
            const float yaw = 60.0f * static_cast<float>(f) + 20.0f * static_cast<float>(i);
            GameObject* arm = CafeParts::Child(pot->GetTransform(), "Frond", {0.0f, top, 0.0f});
            arm->GetTransform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
            const Color c = f % 2 == 0 ? frond : Engine::Math::Lerp(frond, Color{0.6f, 0.85f, 0.35f, 1.0f}, 0.4f);
            Models::AddPart(*arm, "Leaf", leaf, c, {0.0f, -0.08f, 0.32f}, {25.0f, 0.0f, 0.0f}, {0.22f, 0.05f, 0.7f});
        }
    }
}

void LampsModel(Engine::Transform& holder) {
    for (float x : {-1.2f, 1.2f}) {
        GameObject* lamp = CafeParts::Child(holder, "Lamp", {x, 0.0f, 0.0f});
        Models::ShadowRow(*lamp, 0.4f, 0.4f);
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
                        x < 0.0f ? Color{0.68f, 0.3f, 0.27f, 1.0f} : Color{0.3f, 0.66f, 0.84f, 1.0f}, {0.0f, 2.35f, 0.0f});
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
