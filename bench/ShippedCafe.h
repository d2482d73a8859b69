/*
 * Construction runs the whole start: it redirects the data folder, builds a world and its setup,
 * steps a few frames and looks up the cafe services. A failure is kept as text instead of thrown,
 * so callers read Error() before they touch the services or seat visitors.
 */
#pragma once

// The shipped game started headless for a cafe benchmark, with a data folder of its own and the
// console quiet; everything goes again when it does.

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Paths.h"
#include "game/GameSetup.h"
#include "game/cafe/area/CafeService.h"
#include "game/cafe/dining/DiningArea.h"
#include "game/cafe/dining/SittingPlace.h"
#include "game/cafe/scene/CafeScene.h"
#include "game/cafe/visitors/Visitor.h"
#include "game/cafe/visitors/VisitorFactory.h"
#include "game/cafe/visitors/VisitorsService.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace BenchSupport {

// The folder override and the console switch are process-wide, so two of these must not overlap:
// the first to be destroyed would reset both for the other.
class ShippedCafe {
public:
    static constexpr float Dt = 1.0f / 60.0f;

    // The process id keeps runs in parallel processes out of each other's folder.
    explicit ShippedCafe(const std::string& name)
        : data(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
        Engine::Platform::Paths::SetDataFolderOverride(data);
        Engine::Log::SetConsoleEnabled(false);
        world = std::make_unique<Engine::World>();
        setup = std::make_unique<Content::Scripts::GameSetup>(*world, REEF_SOURCE_ASSETS);
        Content::Scripts::Cafe::Scene::AddCafeScene(*setup);
        // Returning here still completes the object, so the destructor cleans up, but cafe and
        // visitors stay null.
        if (!setup->Start().Ok()) {
            error = "the game did not start";
            return;
        }
        for (int i = 0; i < 3; ++i) world->Step(Dt);
        cafe = world->FindObjectOfType<Content::Scripts::Cafe::Area::CafeService>();
        visitors = world->FindObjectOfType<Content::Scripts::Cafe::Visitors::VisitorsService>();
        if (!cafe || !visitors || !visitors->Factory()) error = "no cafe";
    }
    ~ShippedCafe() {
        // The setup was built on a reference to the world, so it goes first. Both go while the
        // override still holds and before their folder is deleted.
        setup.reset();
        world.reset();
        Engine::Log::SetConsoleEnabled(true);
        Engine::Platform::Paths::SetDataFolderOverride({});
        std::error_code ec;
        // The error_code overload reports failure without throwing out of a destructor.
        std::filesystem::remove_all(data, ec);
    }
    ShippedCafe(const ShippedCafe&) = delete;
    ShippedCafe& operator=(const ShippedCafe&) = delete;

    // Empty when the cafe is up.
    const std::string& Error() const { return error; }
    Engine::World& World() { return *world; }
    // Dereferences a pointer that is null after a failed start.
    Content::Scripts::Cafe::Area::CafeService& Cafe() { return *cafe; }
    Content::Scripts::Cafe::Visitors::VisitorsService& Visitors() { return *visitors; }

    // A visitor from the pool straight onto every seat of the area; the number seated.
    int SeatEveryone(Content::Scripts::Cafe::Area::DiningArea& area) {
        // Occupied seats are not skipped: a second call spawns another visitor for each place.
        int seated = 0;
        for (const auto& seat : area.Places()) {
            Content::Scripts::Cafe::Visitors::Visitor* v = visitors->Factory()->SpawnVisitor();
            v->SitAt(*seat->SittingPoint());
            seat->Init(*v);
            ++seated;
        }
        return seated;
    }

private:
    std::filesystem::path data;
    std::unique_ptr<Engine::World> world;
    std::unique_ptr<Content::Scripts::GameSetup> setup;
    Content::Scripts::Cafe::Area::CafeService* cafe = nullptr;
    Content::Scripts::Cafe::Visitors::VisitorsService* visitors = nullptr;
    std::string error;
};

}  // namespace BenchSupport
