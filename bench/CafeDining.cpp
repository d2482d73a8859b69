// A frame of the shipped cafe, headless, with its four dining areas bought and every seat taken,
// 10 visitors standing in line at the reception and 6 more walking back and forth across the deck
// on the baked navigation mesh.

#include "ShippedCafe.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/platform/Paths.h"
#include "game/GameSetup.h"
#include "game/cafe/area/CafeService.h"
#include "game/cafe/dining/DiningArea.h"
#include "game/cafe/dining/SittingPlace.h"
#include "game/cafe/scene/CafeScene.h"
#include "game/cafe/visitors/AgentMovement.h"
#include "game/cafe/visitors/Visitor.h"
#include "game/cafe/visitors/VisitorFactory.h"
#include "game/cafe/visitors/VisitorQueue.h"
#include "game/cafe/visitors/VisitorsService.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>
#include <vector>

namespace {

using namespace Content::Scripts;

constexpr float Dt = BenchSupport::ShippedCafe::Dt;

void BM_CafeDiningFrame(benchmark::State& state) {
    {
        BenchSupport::ShippedCafe shipped("bench-dining");
        if (!shipped.Error().empty()) {
            state.SkipWithError(shipped.Error().c_str());
            return;
        }
        Engine::World& world = shipped.World();
        auto* cafe = &shipped.Cafe();
        auto* visitors = &shipped.Visitors();
        int areas = 0;
        for (Cafe::Area::BaseArea* a : *cafe->GetAreas<Cafe::Area::DiningArea>()) {
            auto* dining = static_cast<Cafe::Area::DiningArea*>(a);
            if (!dining->IsPurchased()) dining->Purchase();
            ++areas;
            shipped.SeatEveryone(*dining);
        }
        world.GetSystem<Engine::NavigationSystem>().Build();
        for (int i = 0; i < 10; ++i) visitors->Queue()->Add(*visitors->Factory()->SpawnVisitor());
        std::vector<Cafe::Visitors::Visitor*> walkers;
        const Engine::Vector3 ends[2] = {{-9.0f, 0.0f, 8.0f}, {9.0f, 0.0f, 8.0f}};
        for (int i = 0; i < 6; ++i) {
            Cafe::Visitors::Visitor* v = visitors->Factory()->SpawnVisitor();
            v->Movement().MoveTo(ends[i % 2], nullptr);
            walkers.push_back(v);
        }
        for (int i = 0; i < 120; ++i) world.Step(Dt);  // the line formed, everyone walking
        state.counters["dining areas"] = static_cast<double>(areas);
        state.counters["walking"] = static_cast<double>(world.GetSystem<Engine::NavigationSystem>().AgentCount());

        int frame = 0;
        for (auto _ : state) {
            // Every 5 s the walkers turn round, so they never stand still.
            if (++frame % 300 == 0)
                for (size_t i = 0; i < walkers.size(); ++i)
                    walkers[i]->Movement().MoveTo(ends[(i + static_cast<size_t>(frame / 300)) % 2], nullptr);
            world.Step(Dt);
        }
        state.SetItemsProcessed(state.iterations());
    }
}

BENCHMARK(BM_CafeDiningFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
