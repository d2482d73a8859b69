#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/KitchenModels.h"
#include "engine/render/Models.h"
#include "game/cafe/items/FoodDispenser.h"
#include "game/cafe/items/FoodReceiver.h"
#include "game/cafe/items/InputTrigger.h"
#include "game/cafe/kinds/CafeFixtures.h"
#include "game/cafe/kinds/CafeKinds.h"
#include "game/cafe/kinds/CafeParts.h"
#include "game/cafe/kinds/StartingContentSave.h"
#include "game/cafe/pier/TransitionRampPrefab.h"
#include "game/cafe/pier/TransitionRampSO.h"
#include "game/cafe/scene/CafeLayers.h"
#include "game/cafe/scene/CafeSceneTuning.h"
#include "game/cafe/storage/FoodStackStorage.h"
#include "game/cafe/view/StackTint.h"
#include "game/config/AssetDatabase.h"
#include "game/frame/scopes/SceneContext.h"
#include "game/items/GridCurrencyStorage.h"

#include <cstdio>
#include <string>

namespace Content::Scripts::Cafe {

namespace {

using Engine::GameObject;
using Engine::Vector3;
namespace Models = Engine::Models;

// The save entry of a piece of starting content: its kind and where it lies on the deck (moving it
// in the layout makes it new content, handed out once more).
std::string SaveIdOf(const CafeLayout::Fixture& f) {
    char at[64];
    std::snprintf(at, sizeof at, "@%g,%g", static_cast<double>(f.Position.x), static_cast<double>(f.Position.z));
    return f.Kind + at;
}

GameObject* Placed(Engine::World& world, const char* name, const Vector3& at, float yawDegrees) {
    GameObject* root = world.CreateGameObject(name);
    root->GetTransform().SetPositionAndRotation(at, Engine::Math::Euler(0.0f, yawDegrees, 0.0f));
    return root;
}

// A pile of money lying on the floor, picked up by walking over it.
void BuildMoneyPile(CafeBuild& build, const CafeLayout::Fixture& f) {
    GameObject* go = Placed(build.scene.World, "MoneyPile", f.Position, f.Yaw);
    // The pickup search finds piles by this zone on their own layer.
    go->SetLayer(CafeLayers::Currency);
    auto* zone = go->AddComponent<Engine::BoxCollider>();
    zone->SetIsTrigger(true);
    zone->SetTriggerMask(Engine::LayerMask::None);
    const Scene::CafeSceneTuning::MoneyPileSettings& look = build.tuning.MoneyPile;
    zone->SetSize(look.ZoneSize);
    zone->SetCenter({0.0f, look.ZoneSize.y * 0.5f, 0.0f});  // standing on the floor
    auto* pile = go->AddComponent<Currency::GridCurrencyStorage>();
    pile->SetData(build.tuning.MoneyPileConfig.asset, build.tuning.MoneyItem.asset, look.Height, look.Width,
                  look.Length);
    // Handed out once: what the player collected stays collected.
    auto* save = go->AddComponent<StartingContentSave>();
    // The coins need the scene's item templates and the save.
    Engine::Ref<Currency::GridCurrencyStorage> ref(pile);
    Engine::Ref<StartingContentSave> saveRef(save);
    build.scene.AfterWiring([ref, saveRef, id = SaveIdOf(f), visuals = f.Visuals, amount = f.Amount] {
        if (ref && saveRef) saveRef->Track(*ref, id, visuals, amount);
    });
}

// A counter whose stack gives its dishes to a player standing in front of it.
}  // namespace

namespace CafeFixtures {

GameObject* BuildDispenserCounter(Engine::World& world, const Vector3& at, float yawDegrees) {
    GameObject* root = Placed(world, "DispenserCounter", at, yawDegrees);
    Engine::Transform& frame = root->GetTransform();
    GameObject* body = CafeParts::Child(frame, "Counter", Vector3{0.0f});
    body->SetLayer(CafeLayers::Obstacles);
    Models::ReadyCounter(*body, 2.0f, 1.0f);
    auto* solid = body->AddComponent<Engine::BoxCollider>();
    solid->SetSize({2.0f, 1.0f, 0.8f});
    solid->SetCenter({0.0f, 0.5f, 0.0f});

    auto* stack = CafeParts::Stack(frame, "Stack", {-0.3f, 1.0f, 0.0f});
    stack->splitStack = true;
    stack->width = 2;
    stack->length = 1;

    // The zone in front of the counter where the player stands to pick up.
    GameObject* zone = CafeParts::Child(frame, "PickUpZone", {0.0f, 0.5f, 1.1f});
    zone->GetTransform().SetLocalScale({1.8f, 1.0f, 1.0f});
    auto* box = zone->AddComponent<Engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetTriggerMask(Engine::LayerMask::Of(CafeLayers::Player));
    zone->AddComponent<Items::InputTrigger>(box, Engine::LayerMask::Of(CafeLayers::Player), true);
    zone->AddComponent<Items::FoodDispenser>(stack);
    stack->GetGameObject().AddComponent<View::StackTint>(stack);
    // On the floor under the zone, not inside it: the zone's box is stretched, the mat's plates are round.
    Models::PickUpMat(*CafeParts::Child(frame, "Mat", {0.0f, 0.0f, 1.1f}), {1.7f, 0.95f});
    return root;
}

void StockCounter(GameObject& counter, int capacity, const SO::ResourceItemSO* kind, int count) {
    auto* stack = counter.GetComponentInChildren<Storage::FoodStackStorage>(true);
    if (!stack) return;
    stack->Init(capacity, kind);
    for (int i = 0; i < count; ++i) stack->SpawnAndAdd();
}

// A sink spot in front of a wash basin that destroys every item handed to it.
GameObject* BuildSinkReceiver(Engine::World& world, const Vector3& at, float yawDegrees) {
    GameObject* root = Placed(world, "SinkReceiver", at, yawDegrees);
    Engine::Transform& frame = root->GetTransform();
    GameObject* basin = CafeParts::Child(frame, "Basin", Vector3{0.0f});
    basin->SetLayer(CafeLayers::Obstacles);
    Models::AddPart(*basin, "Cabinet", Engine::MeshBuilder::Box({1.2f, 0.9f, 0.7f}), {0.55f, 0.7f, 0.8f, 1.0f},
                    {0.0f, 0.45f, 0.0f});
    Models::AddPart(*basin, "Bowl", Engine::MeshBuilder::Box({0.8f, 0.12f, 0.5f}), {0.85f, 0.9f, 0.95f, 1.0f},
                    {0.0f, 0.96f, 0.0f});
    // The hollow of the bowl and a tap over it from the back: a wash basin, not a white slab.
    const Engine::Color steel{0.62f, 0.66f, 0.72f, 1.0f};
    Models::AddPart(*basin, "Hollow", Engine::MeshBuilder::Box({0.64f, 0.01f, 0.36f}), {0.5f, 0.6f, 0.68f, 1.0f},
                    {0.0f, 1.025f, 0.0f});
    Models::AddPart(*basin, "Tap", Engine::MeshBuilder::Cylinder(0.035f, 0.3f, 8), steel, {0.0f, 1.17f, -0.29f});
    Models::AddPart(*basin, "Spout", Engine::MeshBuilder::Box({0.06f, 0.05f, 0.22f}), steel, {0.0f, 1.3f, -0.2f});
    Models::ShadowRow(*basin, 1.2f, 0.7f);
    auto* solid = basin->AddComponent<Engine::BoxCollider>();
    solid->SetSize({1.2f, 1.0f, 0.7f});
    solid->SetCenter({0.0f, 0.5f, 0.0f});

    GameObject* spot = CafeParts::Child(frame, "DropSpot", {0.0f, 0.25f, 0.75f});
    spot->SetLayer(CafeLayers::Receivers);
    auto* box = spot->AddComponent<Engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetTriggerMask(Engine::LayerMask::None);
    box->SetSize({1.2f, 0.5f, 0.8f});
    GameObject* drain = CafeParts::Child(frame, "Drain", {0.0f, 1.0f, 0.0f});
    auto* sinkStack = spot->AddComponent<Storage::FoodStackStorage>();
    sinkStack->SetSpawnpoint(&drain->GetTransform());
    spot->AddComponent<Items::FoodReceiver>(sinkStack, true, false);
    // A coral mat with soap bubbles on it: what is handed over here goes down the sink.
    Models::WashMat(*CafeParts::Child(spot->GetTransform(), "Mat", {0.0f, -0.25f, 0.0f}), {1.2f, 0.8f});
    return root;
}

}  // namespace CafeFixtures

namespace {

void BuildCounterFixture(CafeBuild& build, const CafeLayout::Fixture& f) {
    GameObject* counter = CafeFixtures::BuildDispenserCounter(build.scene.World, f.Position, f.Yaw);
    // Its first dishes are starting content: once taken they do not come back on the next launch.
    auto* save = counter->AddComponent<StartingContentSave>();
    // The first dishes need the scene's item templates and the save.
    Engine::Ref<GameObject> ref(counter);
    Engine::Ref<StartingContentSave> saveRef(save);
    build.scene.AfterWiring([ref, saveRef, id = SaveIdOf(f), capacity = f.Capacity, kind = f.Item.asset, count = f.Amount] {
        if (!ref) return;
        CafeFixtures::StockCounter(*ref, capacity, kind, 0);
        auto* stack = ref->GetComponentInChildren<Storage::FoodStackStorage>(true);
        if (stack && saveRef) saveRef->Track(*stack, id, count);
    });
}

}  // namespace

void RegisterFixtureKinds(Utils::KindRegistry<FixtureKind>& kinds) {
    kinds.Register("MoneyPile", FixtureKind{[](Config::ConfigReader& r, CafeLayout::Fixture& f) {
                                                r.ReadOr("Visuals", f.Visuals, 0, Config::Range<int>{0, 1000});
                                            },
                                            &BuildMoneyPile});
    kinds.Register("DispenserCounter",
                   FixtureKind{[](Config::ConfigReader& r, CafeLayout::Fixture& f) {
                                   r.Read("Item", f.Item);
                                   r.Read("Capacity", f.Capacity, Config::Range<int>{1, 100});
                                   if (f.Amount > f.Capacity)
                                       r.Fail("Amount", "expected at most the counter's Capacity " +
                                                            std::to_string(f.Capacity));
                               },
                               &BuildCounterFixture});
    kinds.Register("Sink", FixtureKind{nullptr, [](CafeBuild& build, const CafeLayout::Fixture& f) {
                                           CafeFixtures::BuildSinkReceiver(build.scene.World, f.Position, f.Yaw);
                                       }});
    // The walkway to the piers at the sea edge; its measures and the dive's timing in
    // assets/config/TransitionRamp.json, checked with the layout.
    kinds.Register("TransitionRamp",
                   FixtureKind{[](Config::ConfigReader& r, CafeLayout::Fixture&) {
                                   if (r.Assets()) r.Assets()->Load<SO::TransitionRampSO>("TransitionRamp");
                               },
                               [](CafeBuild& build, const CafeLayout::Fixture& f) {
                                   Transition::BuildTransitionRamp(
                                       build.scene.World, f.Position,
                                       build.scene.Assets.Load<SO::TransitionRampSO>("TransitionRamp"));
                               }});
}

}  // namespace Content::Scripts::Cafe
