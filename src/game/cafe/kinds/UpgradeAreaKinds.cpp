/*
 * Supplies the "Upgrades" area kind and its model to the cafe's two registries. The kind pairs a
 * configuration step, which names the default model, with a builder that adds the area component
 * and hands it the trigger zone where the player shops. The model function only assembles static
 * parts under the holder it gets. The two registrations are tied by the model name alone, so a
 * renamed model must change in both.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Models.h"
#include "game/cafe/items/InputTrigger.h"
#include "game/cafe/kinds/CafeKinds.h"
#include "game/cafe/kinds/CafeParts.h"
#include "game/cafe/upgrades/UpgradesArea.h"

namespace Content::Scripts::Cafe {

namespace {

using Engine::GameObject;
using Engine::Vector3;
namespace Models = Engine::Models;

constexpr float SpotSize = 1.6f;  // metres across the mat that opens the panel

// The mat in front of the rack (+z of the area) is where the player stands to shop.
Area::BaseArea* BuildUpgrades(GameObject& areaObject, Engine::Transform& model, const CafeLayout::Area&,
                              const Scene::CafeSceneTuning&) {
    auto* area = areaObject.AddComponent<Area::UpgradesArea>();
    Items::InputTrigger* spot = CafeParts::Zone(model, "UpgradeSpot", {0.0f, 0.0f, 1.0f}, SpotSize);
    // The mat is drawn 0.2 smaller than its zone, 1.4 against 1.6, so the zone reaches 0.1 past it
    // on each side.
    Models::AddPart(spot->GetGameObject(), "Mat", Engine::MeshBuilder::Box({SpotSize - 0.2f, 0.02f, SpotSize - 0.2f}),
                    {0.25f, 0.55f, 0.85f, 1.0f}, {0.0f, -0.97f, 0.0f});
    area->SetUpgradesData(spot);
    return area;
}

// A diver's rack: harpoons standing in a wooden stand, an air tank and a flag with the dive sign.
void UpgradesModel(Engine::Transform& holder) {
    GameObject* rack = CafeParts::Child(holder, "Rack", {0.0f, 0.0f, -0.4f});
    const Engine::Color wood{0.62f, 0.42f, 0.26f, 1.0f};
    // Offsets place a part by its centre, so half the height in y stands it on the floor: 0.3 high
    // at 0.15 here, the 1.4 posts at 0.7, the 2.6 pole at 1.3.
    Models::AddPart(*rack, "Base", Engine::MeshBuilder::RoundedBox({2.0f, 0.3f, 0.6f}, 0.05f, 1), wood, {0.0f, 0.15f, 0.0f});
    Models::ShadowRow(*rack, 2.2f, 0.8f);
    Models::AddPart(*rack, "Rail", Engine::MeshBuilder::Box({2.0f, 0.08f, 0.12f}), wood, {0.0f, 1.3f, -0.15f});
    for (float x : {-0.95f, 0.95f})
        Models::AddPart(*rack, "Post", Engine::MeshBuilder::Box({0.1f, 1.4f, 0.1f}), wood, {x, 0.7f, -0.15f});
    const Engine::Color shafts[] = {{0.66f, 0.44f, 0.23f, 1.0f}, {0.72f, 0.77f, 0.81f, 1.0f}, {0.95f, 0.76f, 0.3f, 1.0f}};
    for (int i = 0; i < 3; ++i) {
        // Gives x = -0.55, 0 and 0.55, which keeps the three shafts between the posts at -0.95 and
        // 0.95.
        const float x = -0.55f + 0.55f * static_cast<float>(i);
        // The shaft spans y 0.2 to 1.9, so its foot sinks 0.1 into the base, whose top is at 0.3.
        Models::AddPart(*rack, "Harpoon", Engine::MeshBuilder::Cylinder(0.035f, 1.7f, 6), shafts[i], {x, 1.05f, -0.05f});
        Models::AddPart(*rack, "Tip", Engine::MeshBuilder::Cone(0.08f, 0.25f, 6), {0.85f, 0.88f, 0.9f, 1.0f},
                        {x, 2.02f, -0.05f});
    }
    GameObject* tank = CafeParts::Child(holder, "Tank", {1.4f, 0.0f, -0.2f});
    Models::AddPart(*tank, "Body", Engine::MeshBuilder::Capsule(0.22f, 1.1f, 10, 3), {0.95f, 0.78f, 0.2f, 1.0f},
                    {0.0f, 0.55f, 0.0f});
    Models::ShadowRow(*tank, 0.5f, 0.5f);
    Models::AddPart(*tank, "Valve", Engine::MeshBuilder::Cylinder(0.06f, 0.15f, 6), {0.3f, 0.3f, 0.32f, 1.0f},
                    {0.0f, 1.15f, 0.0f});
    GameObject* flag = CafeParts::Child(holder, "Flag", {-1.4f, 0.0f, -0.2f});
    Models::AddPart(*flag, "Pole", Engine::MeshBuilder::Cylinder(0.04f, 2.6f, 6), {0.9f, 0.9f, 0.9f, 1.0f},
                    {0.0f, 1.3f, 0.0f});
    // The diver-down flag: red with a white diagonal.
    Models::AddPart(*flag, "Cloth", Engine::MeshBuilder::Box({0.8f, 0.55f, 0.03f}), {0.85f, 0.15f, 0.15f, 1.0f},
                    {0.42f, 2.3f, 0.0f});
    // Shares the cloth's centre but is 0.035 deep against 0.03, so it shows on both faces instead
    // of fighting with the cloth for the same surface.
    Models::AddPart(*flag, "Stripe", Engine::MeshBuilder::Box({0.9f, 0.1f, 0.035f}), {1.0f, 1.0f, 1.0f, 1.0f},
                    {0.42f, 2.3f, 0.0f}, {0.0f, 0.0f, -33.0f});
}

}  // namespace

void RegisterUpgradeAreaKinds(Utils::KindRegistry<AreaKind>& kinds) {
    kinds.Register("Upgrades", AreaKind{[](Config::ConfigReader&, CafeLayout::Area& area) {
                                            // A model already named in the configuration is kept;
                                            // only an empty name gets the default.
                                            if (area.Model.empty()) area.Model = "Upgrades";
                                        },
                                        &BuildUpgrades});
}

void RegisterUpgradeAreaModels(Utils::KindRegistry<AreaModel>& models) { models.Register("Upgrades", &UpgradesModel); }

}  // namespace Content::Scripts::Cafe
