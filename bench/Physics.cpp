// One physics step plus 500 sphere overlaps and 500 ray casts in a scene of 1,000 colliders, and
// the step alone in wider seas of the same density.
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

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

// The same sea at constant density, grown to more colliders: the floor widens with the count so
// each collider keeps as many neighbours. The per-collider figure should stay flat.
struct WideSea {
    World world;
    PhysicsSystem& physics = world.GetSystem<PhysicsSystem>();
    std::vector<Rigidbody*> fish;

    explicit WideSea(int colliders) {
        Random::SetSeed(1234);
        // 1,000 colliders on 100 x 100 m; the side grows with the square root of the count.
        const float half = 50.0f * std::sqrt(static_cast<float>(colliders) / 1000.0f);
        auto place = [half](GameObject* go) {
            go->GetTransform().SetPosition({Random::Range(-half, half), Random::Range(0.0f, 10.0f), Random::Range(-half, half)});
            go->SetLayer(Random::Range(0, 4));
        };
        const int obstacles = colliders * 7 / 10, swimmers = colliders / 5, zones = colliders - obstacles - swimmers;
        for (int i = 0; i < obstacles; ++i) {
            GameObject* go = world.CreateGameObject("Obstacle");
            place(go);
            switch (i % 3) {
                case 0: go->AddComponent<BoxCollider>()->SetSize({Random::Range(0.5f, 3.0f), 1.0f, Random::Range(0.5f, 3.0f)}); break;
                case 1: go->AddComponent<SphereCollider>()->SetRadius(Random::Range(0.3f, 1.5f)); break;
                default: go->AddComponent<CapsuleCollider>(); break;
            }
        }
        for (int i = 0; i < swimmers; ++i) {
            GameObject* go = world.CreateGameObject("Fish");
            place(go);
            go->AddComponent<SphereCollider>()->SetRadius(0.3f);
            fish.push_back(go->AddComponent<Rigidbody>());
            fish.back()->SetVelocity(Random::OnUnitSphere() * 2.0f);
        }
        for (int i = 0; i < zones; ++i) {
            GameObject* go = world.CreateGameObject("Zone");
            place(go);
            auto* box = go->AddComponent<BoxCollider>();
            box->SetSize({2, 2, 2});
            box->SetIsTrigger(true);
        }
        world.Step(0.02f);
    }
};

void BM_PhysicsStepScaling(benchmark::State& state) {
    const auto colliders = static_cast<int>(state.range(0));
    WideSea sea(colliders);
    int64_t steps = 0;
    for (auto _ : state) {
        sea.physics.FixedStep(0.02f);
        // Fish swim back every 5 seconds, so the school stays on the floor however long the run.
        if (++steps % 250 == 0) {
            state.PauseTiming();
            for (Rigidbody* b : sea.fish) b->SetVelocity(-b->Velocity());
            state.ResumeTiming();
        }
    }
    state.counters["colliders"] = static_cast<double>(sea.physics.ColliderCount());
    state.counters["per_collider"] =
        benchmark::Counter(static_cast<double>(colliders), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PhysicsStepScaling)->ArgName("colliders")->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMicrosecond);
// A fixed number of steps, for instruction counts on a busy machine:
//   valgrind --tool=callgrind --toggle-collect='Engine::PhysicsSystem::FixedStep*' bench_Physics
//            --benchmark_filter=Counted/colliders:16000/   (then divide by 301 steps)
BENCHMARK(BM_PhysicsStepScaling)->Name("BM_PhysicsStepScalingCounted")->ArgName("colliders")->Arg(1000)->Arg(4000)->Arg(16000)->Iterations(300)->Unit(benchmark::kMicrosecond);

// Tearing a sea down: every collider and body leaves the physics world as its object goes. The
// per-collider figure should stay flat as the sea grows.
void BM_SeaTeardown(benchmark::State& state) {
    const auto colliders = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto sea = std::make_unique<WideSea>(colliders);
        state.ResumeTiming();
        sea.reset();
    }
    state.counters["per_collider"] =
        benchmark::Counter(static_cast<double>(colliders), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SeaTeardown)->ArgName("colliders")->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);

}  // namespace
