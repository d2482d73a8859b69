// One physics step plus 500 sphere overlaps and 500 ray casts in a scene of 1,000 colliders.
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <benchmark/benchmark.h>

using namespace Engine;

namespace {

// A sea-sized scene: 700 static obstacles (boxes, spheres, capsules) on 4 layers, 200 fish with
// rigid bodies swimming, 100 trigger zones. Deterministic from the seed.
struct Scene {
    World world;
    PhysicsSystem& physics = world.GetSystem<PhysicsSystem>();
    std::vector<Vector3> probes;
    std::vector<Vector3> directions;
    std::vector<Collider*> results;

    Scene() {
        Random::SetSeed(1234);
        auto place = [](GameObject* go) {
            go->GetTransform().SetPosition({Random::Range(-50.0f, 50.0f), Random::Range(0.0f, 10.0f), Random::Range(-50.0f, 50.0f)});
            go->SetLayer(Random::Range(0, 4));
        };
        for (int i = 0; i < 700; ++i) {
            GameObject* go = world.CreateGameObject("Obstacle");
            place(go);
            switch (i % 3) {
                case 0: go->AddComponent<BoxCollider>()->SetSize({Random::Range(0.5f, 3.0f), 1.0f, Random::Range(0.5f, 3.0f)}); break;
                case 1: go->AddComponent<SphereCollider>()->SetRadius(Random::Range(0.3f, 1.5f)); break;
                default: go->AddComponent<CapsuleCollider>(); break;
            }
        }
        for (int i = 0; i < 200; ++i) {
            GameObject* go = world.CreateGameObject("Fish");
            place(go);
            go->AddComponent<SphereCollider>()->SetRadius(0.3f);
            go->AddComponent<Rigidbody>()->SetVelocity(Random::OnUnitSphere() * 2.0f);
        }
        for (int i = 0; i < 100; ++i) {
            GameObject* go = world.CreateGameObject("Zone");
            place(go);
            auto* box = go->AddComponent<BoxCollider>();
            box->SetSize({2, 2, 2});
            box->SetIsTrigger(true);
        }
        for (int i = 0; i < 500; ++i) {
            probes.push_back({Random::Range(-50.0f, 50.0f), Random::Range(0.0f, 10.0f), Random::Range(-50.0f, 50.0f)});
            directions.push_back(Random::OnUnitSphere());
        }
        results.reserve(64);
        world.Step(0.02f);
    }
};

void BM_PhysicsStepWithQueries(benchmark::State& state) {
    Scene scene;
    const uint32_t obstacles = LayerMask::Of({1, 2});
    size_t found = 0;
    for (auto _ : state) {
        scene.physics.FixedStep(0.02f);
        for (int i = 0; i < 500; ++i) found += scene.physics.OverlapSphere(scene.probes[i], 0.25f, scene.results);
        for (int i = 0; i < 500; ++i) {
            RaycastHit hit;
            found += scene.physics.Raycast(scene.probes[i], scene.directions[i], hit, 10.0f, obstacles) ? 1 : 0;
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["colliders"] = static_cast<double>(scene.physics.ColliderCount());
}
BENCHMARK(BM_PhysicsStepWithQueries)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepOnly(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) scene.physics.FixedStep(0.02f);
}
BENCHMARK(BM_PhysicsStepOnly)->Unit(benchmark::kMicrosecond);

void BM_SphereOverlaps500(benchmark::State& state) {
    Scene scene;
    size_t found = 0;
    for (auto _ : state) {
        for (int i = 0; i < 500; ++i) found += scene.physics.OverlapSphere(scene.probes[i], 0.25f, scene.results);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_SphereOverlaps500)->Unit(benchmark::kMicrosecond);

void BM_RayCasts500(benchmark::State& state) {
    Scene scene;
    const uint32_t obstacles = LayerMask::Of({1, 2});
    size_t found = 0;
    for (auto _ : state) {
        for (int i = 0; i < 500; ++i) found += scene.physics.Raycast(scene.probes[i], scene.directions[i], 10.0f, obstacles) ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_RayCasts500)->Unit(benchmark::kMicrosecond);

}  // namespace
