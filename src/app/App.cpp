#include "app/App.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <cstdio>
#include <string_view>

namespace App {

int Run(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        if (a == "--version") {
            std::printf("reefcafe %s\n", REEF_VERSION);
            return 0;
        }
        if (a == "--help" || a == "-h") {
            std::printf("Usage: reefcafe [--version] [--help]\n");
            return 0;
        }
    }
    // No window yet: run an empty scene headless for three seconds of game time.
    Engine::Log::Info("Reef Cafe {}: no renderer yet, running an empty headless scene for 3 seconds", REEF_VERSION);
    Engine::World world;
    world.RegisterScene("Empty", [](Engine::World&, Engine::Scene&) {});
    world.LoadSceneNow("Empty");
    for (int frame = 0; frame < 180 && !world.QuitRequested(); ++frame) world.Step(1.0f / 60.0f);
    Engine::Log::Info("Stopped after {} frames", world.GetTime().frameCount);
    return 0;
}

}  // namespace App
