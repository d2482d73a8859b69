// One crowd update of the navigation system: every agent steered, moved, checked for arrival,
// written back to its transform and turned toward its motion.
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshFloor.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavigationSystem.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

using namespace Engine;

namespace {

constexpr float Dt = 1.0f / 60.0f;
constexpr float Half = 30.0f;  // a 60 x 60 dining hall

// Deterministic destinations: the same run every time.
struct Lcg {
    uint32_t s = 12345u;
    float Next01() {
        s = s * 1664525u + 1013904223u;
        return static_cast<float>(s >> 8) / static_cast<float>(1u << 24);
    }
    Vector3 Point() { return {(Next01() * 2.0f - 1.0f) * (Half - 1.0f), 0.0f, (Next01() * 2.0f - 1.0f) * (Half - 1.0f)}; }
};

void Hall(World& world) {
    GameObject* floor = world.CreateGameObject("Floor");
    floor->AddComponent<NavMeshFloor>()->SetSize({Half * 2.0f, 0.0f, Half * 2.0f});
    // Tables in rows, with aisles between them.
    for (int x = -2; x <= 2; ++x)
        for (int z = -2; z <= 2; ++z) {
            GameObject* table = world.CreateGameObject("Table");
            table->GetTransform().SetPosition({static_cast<float>(x) * 10.0f, 0.5f, static_cast<float>(z) * 10.0f});
            table->AddComponent<NavMeshObstacle>()->SetSize({3.0f, 1.0f, 2.0f});
        }
}

void BM_CrowdUpdate(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    World world;
    Hall(world);
    NavigationSystem& nav = world.GetSystem<NavigationSystem>();
    nav.Build();
    Lcg rng;
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < count; ++i) {
        GameObject* go = world.CreateGameObject("Visitor");
        go->GetTransform().SetPosition(rng.Point());
        agents.push_back(go->AddComponent<NavMeshAgent>());
        agents.back()->SetDestination(rng.Point());
    }
    world.Step(Dt);  // sets the frame delta the system reads, and lays out the first paths
    int64_t walking = 0;
    int64_t frame = 0;
    for (auto _ : state) {
        nav.PostUpdate();
        if (++frame % 30 == 0) {
            state.PauseTiming();
            for (NavMeshAgent* a : agents) {
                if (a->HasPath()) ++walking;
                else a->SetDestination(rng.Point());
            }
            state.ResumeTiming();
        }
    }
    state.counters["agents"] = static_cast<double>(nav.AgentCount());
    state.counters["walking"] = frame >= 30 ? static_cast<double>(walking) / static_cast<double>(frame / 30) : 0.0;
}
BENCHMARK(BM_CrowdUpdate)->Arg(50)->Arg(200)->Arg(400)->Unit(benchmark::kMicrosecond);

void BM_BuildMesh(benchmark::State& state) {
    World world;
    Hall(world);
    NavigationSystem& nav = world.GetSystem<NavigationSystem>();
    for (auto _ : state) benchmark::DoNotOptimize(nav.Build());
}
BENCHMARK(BM_BuildMesh)->Unit(benchmark::kMillisecond);

}  // namespace
