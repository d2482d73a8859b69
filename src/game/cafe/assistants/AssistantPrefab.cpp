/*
 * Turns assistant tuning into prefabs whose build function assembles the person on a given root
 * object. Build captures the tuning directly, while Lazy captures a database and an asset name and
 * calls Build when an instance is made. Inside the function the order matters: parts are passed on
 * as plain pointers, so the agent, animator, knife and stack must exist before the Assistant that
 * receives them.
 */
#include "game/cafe/assistants/AssistantPrefab.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Models.h"
#include "game/cafe/assistants/Assistant.h"
#include "game/cafe/assistants/AssistantInventory.h"
#include "game/cafe/assistants/AssistantTemplateSO.h"
#include "game/cafe/scene/CafeLayers.h"
#include "game/cafe/storage/FoodStackStorage.h"
#include "game/cafe/view/StackTint.h"
#include "game/config/AssetDatabase.h"

namespace Content::Scripts::Cafe::Assistants::AssistantPrefab {

using Engine::GameObject;
using Engine::Vector3;
namespace Models = Engine::Models;

Engine::Prefab Build(const AssistantTemplateSO& tuning) {
    Engine::Prefab p;
    p.name = "Assistant";
    // The lambda captures this address and not a copy, so each build reads the tuning as it stands
    // at that moment.
    const AssistantTemplateSO* t = &tuning;
    p.build = [t](GameObject& root) {
        Engine::World& world = root.GetWorld();
        auto* agent = root.AddComponent<Engine::NavMeshAgent>();
        t->Agent.ApplyTo(*agent);

        GameObject* model = world.CreateGameObject("Model", &root.GetTransform());
        Models::PersonLook look;
        look.shirt = t->Shirt;
        look.trousers = t->Trousers;
        look.hair = t->Hair;
        look.apron = t->Apron;
        Models::Person(*model, look);
        if (!t->Apron)  // the waiter's bow tie
            Models::AddPart(*model, "BowTie", Engine::MeshBuilder::Box({0.14f, 0.06f, 0.04f}), {0.1f, 0.1f, 0.12f, 1.0f},
                            {0.0f, 1.3f, 0.17f});
        GameObject* knife = world.CreateGameObject("Knife", &model->GetTransform());
        knife->GetTransform().SetLocalPosition({0.3f, 0.95f, 0.3f});
        Models::AddPart(*knife, "Blade", Engine::MeshBuilder::Box({0.03f, 0.02f, 0.25f}), {0.85f, 0.87f, 0.9f, 1.0f},
                        Vector3{0.0f});
        // The hands hang from the root and the knife from the model, so moving the model alone
        // takes the knife along but leaves the carried stack in place.
        GameObject* hands = world.CreateGameObject("Hands", &root.GetTransform());
        hands->GetTransform().SetLocalPosition({0.0f, 1.0f, 0.42f});

        auto* animator = root.AddComponent<Engine::Animator>(t->Animator.Controller);
        auto* carried = root.AddComponent<Storage::FoodStackStorage>();
        carried->SetSpawnpoint(&hands->GetTransform());
        root.AddComponent<View::StackTint>(carried);
        Assistant::Parts parts;
        parts.resourceConfig = t->Carries.asset;
        parts.storageCapacity = t->StorageCapacity;
        parts.inputStandDistance = t->InputStandDistance;
        parts.agent = agent;
        parts.animator = animator;
        parts.knife = knife;
        parts.foodStackStorage = carried;
        // A new part has to be created above this call, which passes them all over together.
        root.AddComponent<Assistant>()->SetData(parts);
        // Without this flag the assistant gets neither the box nor the inventory, so its stack
        // changes only when other code moves food.
        if (t->HandsOverFood) {
            // The feet's box the counters' zones notice; it blocks nobody, and the areas' zones
            // only react to the player's layer.
            auto* reach = root.AddComponent<Engine::BoxCollider>();
            reach->SetIsTrigger(true);
            reach->SetTriggerMask(Engine::LayerMask::None);
            reach->SetSize({t->ReachSize, 1.0f, t->ReachSize});
            // Half of the height 1, so the box stands on the root's origin, from 0 to 1, and does
            // not reach below the floor.
            reach->SetCenter({0.0f, 0.5f, 0.0f});
            // The search sees this one layer in place of the default of all layers; a receiver on
            // another layer is not found.
            root.AddComponent<AssistantInventory>(carried, Engine::LayerMask::Of(CafeLayers::Receivers));
        }
    };
    return p;
}

Engine::Prefab Lazy(Config::AssetDatabase& assets, std::string assetName) {
    Engine::Prefab p;
    p.name = "Assistant";
    Config::AssetDatabase* database = &assets;
    // The name is moved into the lambda, but the database is held by address and must outlive the
    // prefab.
    p.build = [database, assetName = std::move(assetName)](GameObject& root) {
        // The inner prefab is a temporary that runs on this root and is then dropped.
        Build(database->Load<AssistantTemplateSO>(assetName)).build(root);
    };
    return p;
}

}  // namespace Content::Scripts::Cafe::Assistants::AssistantPrefab
