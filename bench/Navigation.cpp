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

// The cafe at its busiest: a 24 x 30 floor with a counter and 12 tables of 4 seats, every seat
// taken (48 visitors standing at their chairs), a queue of 8 walking up to the counter behind one
// another and 4 staff walking between the counter and the tables: 60 agents.
void BM_CafeRush(benchmark::State& state) {
    World world;
    GameObject* floor = world.CreateGameObject("Floor");
    floor->AddComponent<NavMeshFloor>()->SetSize({24.0f, 0.0f, 30.0f});
    GameObject* counter = world.CreateGameObject("Counter");
    counter->GetTransform().SetPosition({0.0f, 0.5f, -12.0f});
    counter->AddComponent<NavMeshObstacle>()->SetSize({8.0f, 1.0f, 1.0f});
    std::vector<Vector3> seats;
    std::vector<Vector3> tables;
    for (int x = 0; x < 3; ++x)
        for (int z = 0; z < 4; ++z) {
            const Vector3 at{-7.0f + 7.0f * static_cast<float>(x), 0.5f, -4.0f + 5.0f * static_cast<float>(z)};
            tables.push_back(at);
            GameObject* table = world.CreateGameObject("Table");
            table->GetTransform().SetPosition(at);
            table->AddComponent<NavMeshObstacle>()->SetSize({1.6f, 1.0f, 1.6f});
            for (const Vector3& side : {Vector3{1.5f, 0, 0}, Vector3{-1.5f, 0, 0}, Vector3{0, 0, 1.5f}, Vector3{0, 0, -1.5f}})
                seats.push_back(Vector3{at.x, 0.0f, at.z} + side);
        }
    NavigationSystem& nav = world.GetSystem<NavigationSystem>();
    nav.Build();
    auto agent = [&](const char* name, const Vector3& at) {
        GameObject* go = world.CreateGameObject(name);
        go->GetTransform().SetPosition(at);
        auto* a = go->AddComponent<NavMeshAgent>();
        a->SetRadius(0.35f);
        a->SetStoppingDistance(0.1f);
        return a;
    };
    for (const Vector3& seat : seats) agent("Visitor", seat)->SetDestination(seat);
    std::vector<NavMeshAgent*> queue;
    for (int i = 0; i < 8; ++i) queue.push_back(agent("Visitor", {0.0f, 0.0f, 14.0f - 0.8f * static_cast<float>(i)}));
    std::vector<NavMeshAgent*> staff;
    for (int i = 0; i < 4; ++i) staff.push_back(agent("Staff", {-3.0f + 2.0f * static_cast<float>(i), 0.0f, -10.5f}));
    auto sendQueue = [&](float towardCounter) {
        for (size_t i = 0; i < queue.size(); ++i)
            queue[i]->SetDestination({0.0f, 0.0f, towardCounter > 0.0f ? -10.5f + 0.8f * static_cast<float>(i) : 14.0f - 0.8f * static_cast<float>(i)});
    };
    size_t nextTable = 0;
    auto sendStaff = [&]() {
        for (NavMeshAgent* s : staff) {
            if (s->HasPath()) continue;
            const bool atCounter = s->GetTransform().Position().z < -9.0f;
            const Vector3 t = tables[nextTable++ % tables.size()];
            s->SetDestination(atCounter ? Vector3{t.x, 0.0f, t.z - 1.5f} : Vector3{-3.0f + 2.0f * static_cast<float>(nextTable % 4), 0.0f, -10.5f});
        }
    };
    sendQueue(1.0f);
    sendStaff();
    world.Step(Dt);
    int64_t frame = 0;
    for (auto _ : state) {
        nav.PostUpdate();
        if (++frame % 30 == 0) {
            state.PauseTiming();
            // The line walks up, is served and comes back round; staff go on to the next table.
            if (frame % 600 == 0) sendQueue((frame / 600) % 2 == 0 ? 1.0f : -1.0f);
            sendStaff();
            state.ResumeTiming();
        }
    }
    state.counters["agents"] = static_cast<double>(nav.AgentCount());
}
BENCHMARK(BM_CafeRush)->Unit(benchmark::kMicrosecond);

void BM_BuildMesh(benchmark::State& state) {
    World world;
    Hall(world);
    NavigationSystem& nav = world.GetSystem<NavigationSystem>();
    for (auto _ : state) benchmark::DoNotOptimize(nav.Build());
}
BENCHMARK(BM_BuildMesh)->Unit(benchmark::kMillisecond);

}  // namespace
