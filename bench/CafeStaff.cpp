// A late-game frame of the shipped cafe, headless: every area bought, the refrigerator full, the
// cooks running their three kitchens and the two waiters carrying, all 16 seats taken and 10
// visitors in line.

#include "ShippedCafe.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/platform/Paths.h"
#include "game/GameSetup.h"
#include "game/cafe/area/CafeService.h"
#include "game/cafe/assistants/KitchenAssistantArea.h"
#include "game/cafe/assistants/WaiterAssistantArea.h"
#include "game/cafe/dining/DiningArea.h"
#include "game/cafe/dining/SittingPlace.h"
#include "game/cafe/fridge/Refrigerator.h"
#include "game/cafe/kitchen/KitchenArea.h"
#include "game/cafe/scene/CafeScene.h"
#include "game/cafe/visitors/Visitor.h"
#include "game/cafe/visitors/VisitorFactory.h"
#include "game/cafe/visitors/VisitorQueue.h"
#include "game/cafe/visitors/VisitorsService.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace {

using namespace Content::Scripts;

// Times one World::Step of the shipped cafe with its staff at work. The setup buys the areas,
// readies the refrigerator, seats the guests, builds the navigation mesh, and only then spawns the
// line and warms up. Counts taken after the warm-up decide whether the run is valid, and are then
// published beside the timing.
constexpr float Dt = BenchSupport::ShippedCafe::Dt;

// Counts the areas of one type. GetAreas returns a pointer, and a null one is counted as 0, so a
// missing type fails the check below instead of crashing.
template <class T>
int Count(const Cafe::Area::CafeService& cafe) {
    const auto* list = cafe.GetAreas<T>();
    return list ? static_cast<int>(list->size()) : 0;
}

void BM_CafeStaffFrame(benchmark::State& state) {
    {
        BenchSupport::ShippedCafe shipped("bench-staff");
        // Checked before the accessors below are used, since a failed setup has no cafe to
        // measure.
        if (!shipped.Error().empty()) {
            state.SkipWithError(shipped.Error().c_str());
            return;
        }
        Engine::World& world = shipped.World();
        auto* cafe = &shipped.Cafe();
        auto* visitors = &shipped.Visitors();
        for (Cafe::Area::BaseArea* a : cafe->OpenableAreas())
            if (!a->IsPurchased()) a->Purchase();
        // Runs only when no refrigerator is available even after the purchases. Each one is then
        // initialised from a record carrying its own SaveID.
        if (auto* fridge = cafe->GetAvailableRefrigerator<Cafe::Area::Refrigerator>(); !fridge)
            for (Cafe::Area::BaseArea* a : *cafe->GetAreas<Cafe::Area::Refrigerator>())
                static_cast<Cafe::Area::Refrigerator*>(a)->Init({a->SaveID(), true, 100000, 0, 0});
        int seats = 0;
        for (Cafe::Area::BaseArea* a : *cafe->GetAreas<Cafe::Area::DiningArea>())
            seats += shipped.SeatEveryone(*static_cast<Cafe::Area::DiningArea*>(a));
        // Built after the purchases and before the visitors spawn, so they start on a mesh made
        // for the opened cafe.
        world.GetSystem<Engine::NavigationSystem>().Build();
        for (int i = 0; i < 10; ++i) visitors->Queue()->Add(*visitors->Factory()->SpawnVisitor());
        for (int i = 0; i < 600; ++i) world.Step(Dt);  // the staff at work, the line formed
        const int kitchens = Count<Cafe::Area::KitchenArea>(*cafe);
        const int cooks = Count<Cafe::Area::KitchenAssistantArea>(*cafe);
        const int waiters = Count<Cafe::Area::WaiterAssistantArea>(*cafe);
        // The figure stands for the late-game cafe only while the shipped one has all of it.
        if (kitchens < 3 || cooks < 3 || waiters < 2 || seats < 16 || visitors->Queue()->Line().size() < 10) {
            // The message repeats the limits tested above, so change both together. Returning here
            // leaves before any frame is timed.
            state.SkipWithError("the shipped cafe lacks late-game staff: 3 kitchens with cooks, 2 waiters, 16 seats, 10 in line");
            return;
        }
        state.counters["kitchens"] = kitchens;
        state.counters["cooks"] = cooks;
        state.counters["waiters"] = waiters;
        // Adds up what SeatEveryone returned for each dining area, so it reflects the setup, not a
        // recount after the warm-up.
        state.counters["seats"] = seats;
        for (auto _ : state) world.Step(Dt);
        state.SetItemsProcessed(state.iterations());
    }
}

BENCHMARK(BM_CafeStaffFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
