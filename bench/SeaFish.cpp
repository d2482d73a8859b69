// A sea frame with the fish at work: 150 fish (half of them hunters) wandering, noticing,
// fleeing, chasing and ramming a diver who swims through them, the diver's target query, 20
// harpoons in flight from the diver to the fish, the physics step; and the same sea ten times as
// deep with 1,500 fish at the same density.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/SphereCollider.h"
#include "game/config/SeaItemSO.h"
#include "game/economy/Wallet.h"
#include "game/frame/boot/AssetFactoryService.h"
#include "game/frame/save/InitialSaveData.h"
#include "game/frame/storage/StorageService.h"
#include "game/sea/drops/SeaDropService.h"
#include "game/sea/fish/Fish.h"
#include "game/sea/fish/FishLayers.h"
#include "game/sea/fish/FishPrey.h"
#include "game/sea/fish/SeaFishService.h"
#include "game/sea/fish/kinds/FishPrefab.h"
#include "game/sea/fish/kinds/SeaFishKinds.h"
#include "game/sea/pools/SeaPoolService.h"
#include "game/sea/weapon/Bullet.h"
#include "game/sea/weapon/WeaponPrefab.h"
#include "game/sea/weapon/WeaponTemplateSO.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

using namespace Content::Scripts;
using Engine::Vector3;
using Sea::Fish::FishLayers;

class Diver : public Engine::Component, public Sea::Fish::FishPrey {
public:
    Engine::Transform& PreyTransform() override { return GetTransform(); }
    bool IsPlayerDontDetection() const override { return false; }
    void TakeRamDamage(float) override { ++rams; }
    int rams = 0;
};

Sea::Fish::FishKind Kind(bool hunter, const SO::SeaItemSO& rawFish) {
    Sea::Fish::FishKind kind;
    kind.Name = hunter ? "Barracuda" : "Sardine";
    kind.Aggressive = hunter;
    kind.Length = hunter ? 1.3f : 0.6f;
    kind.Tuning.Health = hunter ? 20.0f : 6.0f;
    kind.Tuning.IsLocalFish = !hunter;
    kind.Tuning.PlayerDetectRadius = 5.0f;
    kind.Tuning.ChaseSwimSpeed = 6.0f;
    kind.Tuning.AttackSwimSpeed = 15.0f;
    kind.Loot = {{&rawFish, {1, 3}}};
    return kind;
}

// One level strip 18 units wide, 10 fish per 2 units of depth, walled on both sides, with rocks.
struct SeaWithFish {
    explicit SeaWithFish(int fishCount) {
        Engine::Random::SetSeed(99);
        Engine::Log::SetMinimumLevel(Engine::LogLevel::Warning);
        save = std::make_shared<Save::InitialSaveData>();
        storage = world.CreateGameObject("App")->AddComponent<Storage::StorageService>();
        storage->SetData(nullptr, save);
        wallet = std::make_unique<Player::Caffe::Wallet>(*storage);
        Engine::GameObject* services = world.CreateGameObject("SeaContext");
        registry = services->AddComponent<Services::Sea::SeaFishService>();
        registry->SetObstacleMask(Engine::LayerMask::Of(FishLayers::Obstacles));
        drops = services->AddComponent<Services::Sea::SeaDropService>();
        drops->Construct(*storage, *wallet, nullptr, nullptr, nullptr);

        depth = static_cast<float>(fishCount) / 5.0f;
        for (float side : {-10.0f, 10.0f}) Wall({side, -depth * 0.5f, 0.0f}, {2.0f, depth + 4.0f, 8.0f});
        for (int i = 0; i < fishCount / 15; ++i)
            Wall({Engine::Random::Range(-6.0f, 6.0f), -Engine::Random::Range(0.0f, depth), 0.0f}, {2.5f, 1.2f, 6.0f});

        Engine::GameObject* body = world.CreateGameObject("Diver");
        body->SetLayer(FishLayers::Diver);
        body->AddComponent<Engine::SphereCollider>()->SetRadius(0.4f);
        diver = body->AddComponent<Diver>();
        registry->SetPrey(diver, diver);

        const Engine::Prefab calm = Sea::Fish::FishPrefab::Make(Kind(false, rawFish));
        const Engine::Prefab hunter = Sea::Fish::FishPrefab::Make(Kind(true, rawFish));
        for (int i = 0; i < fishCount; ++i) {
            const Vector3 at{Engine::Random::Range(-7.0f, 7.0f), -Engine::Random::Range(0.0f, depth), 3.0f};
            Engine::GameObject* go = world.Instantiate(i % 2 ? hunter : calm, at, Engine::Math::Identity);
            go->GetComponent<Sea::Fish::Fish>()->Construct(*registry, *drops, nullptr);
        }
        // The harpoons come from the sea's pool, as the diver's gun takes them.
        factory = std::make_unique<Services::AssetFactoryService>(container, world);
        pools = services->AddComponent<Services::Sea::SeaPoolService>();
        Services::Sea::SeaPoolService::Templates templates;
        templates.bullet = Sea::Weapons::WeaponPrefab::Harpoon(SO::Weapons::WeaponTemplateSO{});
        pools->SetTemplates(std::move(templates));
        pools->Construct(*factory);
        for (int i = 0; i < 120; ++i) Frame();  // settle into their states
    }

    // Keeps Harpoons in the water: each one that landed is fired again, from the diver at the next
    // fish in the registry (without damage, so the sea stays the same sea from run to run).
    void Shoot() {
        const auto& fish = registry->FishList();
        if (fish.empty()) return;
        int flying = 0;
        for (const auto& b : pools->PoolBullet()->Elements())
            if (b && b->IsFlying()) ++flying;
        const Vector3 from = diver->GetTransform().Position();
        for (; flying < Harpoons; ++flying) {
            Sea::Weapons::Bullet* harpoon = pools->PoolBullet()->GetFreeElement();
            if (!harpoon) return;
            nextFish = (nextFish + 1) % fish.size();
            harpoon->Init(from, fish[nextFish]->GetTransform().Position(), 0.0f, nullptr);
        }
    }

    void Wall(const Vector3& at, const Vector3& size) {
        Engine::GameObject* go = world.CreateGameObject("Rock");
        go->SetLayer(FishLayers::Obstacles);
        go->GetTransform().SetPosition(at);
        go->AddComponent<Engine::BoxCollider>()->SetSize(size);
    }

    // The diver zigzags down the strip at 1.5 units a second, so both seas see the same encounters
    // in the same time; the frame runs every fish and the target query.
    void Frame() {
        t += Dt;
        const float y = -std::fmod(1.5f * t, depth);
        diver->GetTransform().SetPosition({6.0f * std::sin(t * 0.7f), y, 0.0f});
        Shoot();
        world.Step(Dt);
        benchmark::DoNotOptimize(registry->FindNearEnemyFish(diver->GetTransform().Position(), 8.0f));
    }

    int InFlight() const {
        int n = 0;
        for (const auto& b : pools->PoolBullet()->Elements())
            if (b && b->IsFlying()) ++n;
        return n;
    }

    static constexpr float Dt = 1.0f / 60.0f;
    static constexpr int Harpoons = 20;
    Engine::World world;
    Engine::Container container;
    std::unique_ptr<Services::AssetFactoryService> factory;
    Services::Sea::SeaPoolService* pools = nullptr;
    size_t nextFish = 0;
    SO::SeaItemSO rawFish{SO::ESeaResourceType::RawFish};
    std::shared_ptr<Save::InitialSaveData> save;
    Storage::StorageService* storage = nullptr;
    std::unique_ptr<Player::Caffe::Wallet> wallet;
    Services::Sea::SeaFishService* registry = nullptr;
    Services::Sea::SeaDropService* drops = nullptr;
    Diver* diver = nullptr;
    float depth = 0.0f;
    float t = 0.0f;
};

void BM_SeaFrame(benchmark::State& state) {
    SeaWithFish sea(static_cast<int>(state.range(0)));
    for (auto _ : state) sea.Frame();
    state.counters["fish"] = static_cast<double>(sea.registry->FishList().size());
    state.counters["rams"] = sea.diver->rams;
    state.counters["harpoons"] = sea.InFlight();
}
// A fixed 10 s of the dive per run (after the settling frames): hunters that have noticed the diver
// keep chasing it, so a longer run is a different sea, not a longer sample of the same one.
BENCHMARK(BM_SeaFrame)->Arg(150)->Arg(1500)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
