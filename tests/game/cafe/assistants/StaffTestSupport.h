/*
 * Sets up the world in which staff areas run and fills it one area at a time. The fixture's
 * constructor lays the floor, builds the mesh and starts the container; MakeKitchen and MakeFridge
 * then each create an area, load it at once through Init with literal stock numbers, and append it
 * to a shared list. Register comes last and hands that list to the registry. AssistantTemplate
 * does not depend on the fixture: it returns a prefab whose build step puts the agent, animator,
 * food stack and assistant on one object.
 */
#pragma once

// A small cafe for the staff tests: a walkable floor, one kitchen, a refrigerator, the cafe
// registry and the container that wires hired assistants.

#include "../AreaTestSupport.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/di/Container.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshFloor.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "game/cafe/area/CafeService.h"
#include "game/cafe/assistants/Assistant.h"
#include "game/cafe/fridge/Refrigerator.h"
#include "game/cafe/items/InputTrigger.h"
#include "game/cafe/kitchen/KitchenArea.h"
#include "game/cafe/kitchen/KitchenSO.h"
#include "game/cafe/progress/ProgressHandler.h"
#include "game/cafe/storage/FoodStackStorage.h"
#include "game/config/PurchaseAnimationSO.h"
#include "game/frame/boot/AssetFactoryService.h"

#include <memory>
#include <vector>

namespace StaffTest {

using Content::Scripts::Cafe::Area::BaseArea;
using Content::Scripts::Cafe::Area::KitchenArea;
using Content::Scripts::Cafe::Area::Refrigerator;
using Content::Scripts::Cafe::Assistants::Assistant;
using Content::Scripts::Cafe::Storage::FoodStackStorage;

// Parsed on the first call and shared as const by each animator built from the template. The graph
// declares four parameters but only one state and no transitions, so setting a parameter never
// leads out of Idle.
inline std::shared_ptr<const Engine::AnimatorController> StaffGraph() {
    static const auto graph = Engine::AnimatorController::FromJson(R"({"name":"Staff","parameters":[
        {"name":"Velocity","type":"float"},{"name":"Holding","type":"bool"},
        {"name":"Cooking","type":"bool"},{"name":"IdleCooking","type":"bool"}],
        "layers":[{"name":"Base","defaultState":"Idle","states":[{"name":"Idle","length":1.0,"loop":true}]}]})");
    return graph;
}

// A quick, exact walker carrying `capacity` items of `kind`; `inventory` adds the waiter's reach.
inline Engine::Prefab AssistantTemplate(const Content::Scripts::SO::ResourceItemSO* kind, int capacity,
                                        float inputStandDistance = 1.4f) {
    Engine::Prefab p;
    p.name = "Assistant";
    // Captured by value, because the prefab keeps this function and runs it after
    // AssistantTemplate has returned. `kind` is still only a pointer, so the item asset must
    // outlive the prefab.
    p.build = [kind, capacity, inputStandDistance](Engine::GameObject& root) {
        auto* agent = root.AddComponent<Engine::NavMeshAgent>();
        // At an acceleration of 40 the agent reaches its speed of 4 in 0.1 s, and with no stopping
        // distance it heads for the destination itself, not for a ring around it.
        agent->SetSpeed(4.0f);
        agent->SetAcceleration(40.0f);
        agent->SetStoppingDistance(0.0f);
        Assistant::Parts parts;
        parts.resourceConfig = kind;
        parts.storageCapacity = capacity;
        parts.inputStandDistance = inputStandDistance;
        parts.agent = agent;
        parts.animator = root.AddComponent<Engine::Animator>(StaffGraph());
        parts.foodStackStorage = root.AddComponent<FoodStackStorage>();
        // The assistant is added last, since its parts point at the agent, animator and stack
        // already on the same object.
        root.AddComponent<Assistant>()->SetData(parts);
    };
    return p;
}

struct StaffFixture : CafeTest::CafeFixture {
    CafeTest::Kinds kinds;
    // A reference into the world held by the base class, which is built before these members and
    // destroyed after them.
    Engine::NavigationSystem& nav = tw.World().GetSystem<Engine::NavigationSystem>();
    Engine::Container container;
    std::unique_ptr<Content::Scripts::Services::AssetFactoryService> factory;
    Content::Scripts::Cafe::Area::CafeService* cafe = nullptr;
    // One config for the whole fixture, passed on by pointer and rewritten by each MakeKitchen
    // call, so two kitchens in one test cannot rely on different values.
    Content::Scripts::SO::KitchenSO kitchenConfig;
    Content::Scripts::SO::PurchaseAnimationSO punch;
    // Not owned: the areas belong to the world. The order is the order of creation.
    std::vector<BaseArea*> areas;

    StaffFixture() {
        // The floor has to be in the world before Build, which makes the walkable mesh from it.
        tw.Create("Floor")->AddComponent<Engine::NavMeshFloor>()->SetSize({40.0f, 0.0f, 40.0f});
        EXPECT_TRUE(nav.Build());
        // Bindings go in before Start, and the factory is made only once the container has
        // started.
        container.BindInstance<Content::Scripts::Cafe::Items::ItemTemplateLibrary>(kinds.templates);
        container.BindInstance<Content::Scripts::Storage::StorageService>(*storage);
        container.Start();
        factory = std::make_unique<Content::Scripts::Services::AssetFactoryService>(container, tw.World());
        cafe = tw.Create("CafeService")->AddComponent<Content::Scripts::Cafe::Area::CafeService>();
        cafe->Construct(Experience(), *storage);
    }

    // An area with its model and marker, wired as a base area (its own Construct is the test's).
    template <class T>
    T* MakeStaffArea(const MarkerSO& config) {
        auto* go = tw.Create(("Area " + config.SaveID).c_str());
        auto* model = tw.Create("Model", &go->GetTransform());
        auto* area = go->AddComponent<T>();
        area->SetData(MakeMarker(config, &go->GetTransform()), &model->GetTransform());
        // The cast reaches the base class's Construct. Refrigerator has a Construct with other
        // arguments, which would otherwise be the one found by name.
        static_cast<BaseArea*>(area)->Construct(*storage);
        return area;
    }

    // `at` is local to `parent`, so the zone moves along when the area is placed. The box keeps
    // its default size.
    Content::Scripts::Cafe::Items::InputTrigger* Zone(Engine::Transform& parent, const Engine::Vector3& at) {
        auto* go = tw.Create("Zone", &parent);
        go->GetTransform().SetLocalPosition(at);
        auto* box = go->AddComponent<Engine::BoxCollider>();
        box->SetIsTrigger(true);
        return go->AddComponent<Content::Scripts::Cafe::Items::InputTrigger>(box, Engine::LayerMask::Of(8));
    }

    // A kitchen at `at` with its counter along x and its front towards -z; cooking takes 1 s.
    KitchenArea* MakeKitchen(const Engine::Vector3& at, int raw, int cooked, int inputCapacity = 8,
                             int outputCapacity = 8) {
        kitchenConfig.InputResource = &kinds.raw;
        kitchenConfig.OutputResource = &kinds.cooked;
        kitchenConfig.InputCapacity = inputCapacity;
        kitchenConfig.OutputCapacity = outputCapacity;
        kitchenConfig.ProcessingTime = 1.0f;
        KitchenArea* kitchen = MakeStaffArea<KitchenArea>(Config("Kitchen1", 0));
        Engine::Transform& t = kitchen->GetTransform();
        // The parts below are children with local offsets, so they follow the kitchen. With `at` =
        // {2, 0, 3} the input stack stands at {0.8, 1, 3}, the output stack at {3.2, 1, 3} and the
        // zone at {2, 1, 1.6}.
        t.SetPosition(at);
        KitchenArea::Parts parts;
        auto stack = [&](const char* name, const Engine::Vector3& local) {
            auto* go = tw.Create(name, &t);
            go->GetTransform().SetLocalPosition(local);
            auto* s = go->AddComponent<FoodStackStorage>();
            s->Construct(storage, nullptr, &kinds.templates);
            return s;
        };
        parts.inputStorage = stack("Input", {-1.2f, 1.0f, 0.0f});
        parts.outputStorage = stack("Output", {1.2f, 1.0f, 0.0f});
        parts.processTrigger = Zone(t, {0.0f, 1.0f, -1.4f});
        parts.progressHandler = tw.Create("Timer", &t)->AddComponent<Content::Scripts::Cafe::Progress::ProgressHandler>();
        parts.preparingFoodPoint = &tw.Create("Preparing", &t)->GetTransform();
        parts.processingFoodPoint = &tw.Create("Processing", &t)->GetTransform();
        // Config and parts come before Init, which loads the stock into them: `raw` as the input
        // count, `cooked` as the output count, and 0 visitors.
        kitchen->SetKitchenData(&kitchenConfig, parts);
        kitchen->Init({"Kitchen1", true, raw, cooked, 0});
        areas.push_back(kitchen);
        return kitchen;
    }

    Refrigerator* MakeFridge(const Engine::Vector3& at, int stored) {
        Refrigerator* fridge = MakeStaffArea<Refrigerator>(Config("Refrigerator", 0));
        fridge->GetTransform().SetPosition(at);
        Refrigerator::Parts parts;
        parts.storedItemConfig = &kinds.raw;
        parts.inputTrigger = Zone(fridge->GetTransform(), {0.0f, 1.0f, -1.2f});
        parts.progressHandler =
            tw.Create("Timer", &fridge->GetTransform())->AddComponent<Content::Scripts::Cafe::Progress::ProgressHandler>();
        fridge->SetRefrigeratorData(parts);
        // The second Construct for this object: MakeStaffArea has already given the base class its
        // storage service. Init follows, with `stored` as the input count and no output.
        fridge->Construct(wallet, nullptr, nullptr, &kinds.templates);
        fridge->Init({"Refrigerator", true, stored, 0, 0});
        areas.push_back(fridge);
        return fridge;
    }

    // The registry's lists, once every area of the test is made.
    void Register() {
        // The list goes in first, since caching works on it. An area made after this call needs
        // another Register.
        cafe->SetData(&punch, areas);
        cafe->CacheAllAreas();
    }
};

}  // namespace StaffTest
