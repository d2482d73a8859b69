/*
 * Builds the small sea that the fish tests share: a seeded world with storage, wallet, fish
 * registry and drop service, plus a diver that only records what hits it. SetUp wires the services
 * in order of dependency and parks the diver out of reach. A test then spawns fish from a tuned
 * kind, moves the diver or adds walls, steps the world and reads the fish's state. Fish, walls and
 * diver live in the world, so the pointers handed out are not for the test to delete.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/SphereCollider.h"
#include "game/config/SeaItemSO.h"
#include "game/economy/Wallet.h"
#include "game/frame/save/InitialSaveData.h"
#include "game/frame/storage/StorageService.h"
#include "game/sea/drops/SeaDropService.h"
#include "game/sea/fish/Fish.h"
#include "game/sea/fish/FishLayers.h"
#include "game/sea/fish/FishPrey.h"
#include "game/sea/fish/SeaFishService.h"
#include "game/sea/fish/kinds/FishPrefab.h"
#include "game/sea/fish/kinds/SeaFishKinds.h"
#include "game/sea/fish/states/FishStateMachine.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// A stand-in diver: a body on the diver layer that records the rams it takes.
class PreyStandIn : public Engine::Component, public Content::Scripts::Sea::Fish::FishPrey {
public:
    Engine::Transform& PreyTransform() override { return GetTransform(); }
    bool IsPlayerDontDetection() const override { return dontDetect; }
    void TakeRamDamage(float damage) override { rams.push_back(damage); }

    // Tests switch this on in the middle of a run to make the diver unnoticeable without moving
    // it.
    bool dontDetect = false;
    // One entry for each ram in order of arrival, so a test can check both how many landed and how
    // hard.
    std::vector<float> rams;
};

// A sea with the fish registry, the drop service over an in-memory save, and a stand-in diver;
// fish are copies of the real templates, set up as the container would set them up.
class FishFixture : public ::testing::Test {
protected:
    using Fish = Content::Scripts::Sea::Fish::Fish;
    using FishKind = Content::Scripts::Sea::Fish::FishKind;
    using EFishState = Content::Scripts::Sea::Fish::EFishState;
    using FishLayers = Content::Scripts::Sea::Fish::FishLayers;

    void SetUp() override {
        // Seeded before anything is created, so that random choices repeat from run to run.
        Engine::Random::SetSeed(7);
        save = std::make_shared<Content::Scripts::Save::InitialSaveData>();
        storage = world.Create("App")->AddComponent<Content::Scripts::Storage::StorageService>();
        storage->SetData(nullptr, save);
        wallet = std::make_unique<Content::Scripts::Player::Caffe::Wallet>(*storage);
        Engine::GameObject* services = world.Create("SeaContext");
        registry = services->AddComponent<Content::Scripts::Services::Sea::SeaFishService>();
        // Only the obstacle layer is in the mask. Wall() puts its objects there, while the diver
        // sits on a layer of its own and so does not count as an obstacle.
        registry->SetObstacleMask(Engine::LayerMask::Of(FishLayers::Obstacles));
        drops = services->AddComponent<Content::Scripts::Services::Sea::SeaDropService>();
        drops->Construct(*storage, *wallet, nullptr, nullptr, nullptr);

        Engine::GameObject* diver = world.Create("Diver");
        diver->SetLayer(FishLayers::Diver);
        // About 70 units from the origin in the plane, far outside the detection radius of 5, so
        // fish spawned near the origin stay calm until a test calls PutDiver.
        diver->GetTransform().SetPosition({50.0f, 50.0f, 3.0f});
        diver->AddComponent<Engine::SphereCollider>()->SetRadius(0.4f);
        prey = diver->AddComponent<PreyStandIn>();
        registry->SetPrey(prey, prey);
    }

    static FishKind Kind(bool aggressive) {
        FishKind kind;
        kind.Name = aggressive ? "Hunter" : "Calm";
        kind.Aggressive = aggressive;
        kind.Length = 1.0f;
        // The tests count on these numbers: one alert second is 60 frames, a hit of 1 takes a
        // tenth of the health, and a ram costs 7. Fields that are not set here, such as
        // IdleSwimRadius, keep the defaults of FishKind.
        kind.Tuning.Health = 10.0f;
        kind.Tuning.PlayerDetectRadius = 5.0f;
        kind.Tuning.AlertTime = 1.0f;
        kind.Tuning.PrepareAttackTime = 0.5f;
        kind.Tuning.Damage = 7.0f;
        kind.Tuning.AttackSwimSpeed = 12.0f;
        kind.Tuning.ChaseSwimSpeed = 6.0f;
        kind.Tuning.IdleSwimSpeed = 3.0f;
        return kind;
    }

    Fish* Spawn(const FishKind& kind, const Engine::Vector3& at) {
        Engine::GameObject* go = world.World().Instantiate(Content::Scripts::Sea::Fish::FishPrefab::Make(kind), at,
                                                           Engine::Math::Identity);
        Fish* fish = go->GetComponent<Fish>();
        // The services are handed over before the world takes its next step, so the fish is
        // already wired when its first frame runs.
        fish->Construct(*registry, *drops, nullptr);
        return fish;
    }
    Fish* Spawn(bool aggressive, const Engine::Vector3& at) { return Spawn(Kind(aggressive), at); }

    // A solid wall on the obstacle layer.
    Engine::GameObject* Wall(const Engine::Vector3& at, const Engine::Vector3& size) {
        Engine::GameObject* go = world.Create("Wall");
        go->SetLayer(FishLayers::Obstacles);
        go->GetTransform().SetPosition(at);
        go->AddComponent<Engine::BoxCollider>()->SetSize(size);
        // Physics has to learn of the new position now, because some tests ask for a path right
        // after this call without stepping the world.
        world.World().GetSystem<Engine::PhysicsSystem>().SyncTransforms();
        return go;
    }

    void PutDiver(const Engine::Vector3& at) {
        prey->GetTransform().SetPosition(at);
        world.World().GetSystem<Engine::PhysicsSystem>().SyncTransforms();
    }

    static EFishState State(Fish* fish) { return fish->GetStateMachine()->CurrentStateType(); }

    // Declared first and therefore destroyed last: the wallet below was built over a storage
    // component that lives in this world.
    TestSupport::TestWorld world;
    std::shared_ptr<Content::Scripts::Save::InitialSaveData> save;
    Content::Scripts::Storage::StorageService* storage = nullptr;
    std::unique_ptr<Content::Scripts::Player::Caffe::Wallet> wallet;
    Content::Scripts::Services::Sea::SeaFishService* registry = nullptr;
    Content::Scripts::Services::Sea::SeaDropService* drops = nullptr;
    PreyStandIn* prey = nullptr;
};
