#pragma once

#include "engine/core/World.h"
#include "game/frame/boot/GameContent.h"
#include "game/frame/scopes/SceneContext.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Content::Scripts::Config {
class AssetDatabase;
class Registries;
}
namespace Content::Scripts::SO {
class GameDataSO;
}

namespace Content::Scripts {

// The game's composition and its one entry point. The app calls it once, before the first frame:
//
//     Engine::World world;
//     Content::Scripts::GameSetup setup(world, "assets");
//     Content::Scripts::Cafe::Scene::AddCafeScene(setup);   // registers the cafe's templates, kinds, content
//     auto started = setup.Start();
//     if (!started.Ok()) { std::fprintf(stderr, "%s\n", started.Error().c_str()); return started.ExitCode(); }
//     while (!world.QuitRequested()) world.Step(dt);
//
// Start reads the start-time configuration (assets/config/GameDataSO.json, SoundDataSO.json,
// ScriptablesInstaller.json and the assets it lists, InitialSaveData.json, and assets/scenes/Boot.json for the save
// backend), registers the boot, cafe and sea scenes and loads the boot scene at once. The boot
// scene keeps the application services (and their container) on a "ProjectContext" object;
// its BootLoader sets 60 frames per second and asks for the cafe scene, which is built at the end
// of the first frame. Content builders run, in the order added, each time their scene is built;
// then the scene's container starts, every component of the scene receives its Construct in
// creation order, and the builders' after-wiring steps run.
// A composition fault while a later scene is built (Engine::ContainerError) leaves World::Step.
class GameSetup final : public GameContent {
public:

    static constexpr const char* BootSceneName = "Boot";
    // Exit codes of a failed start.
    static constexpr int ConfigErrorExitCode = 3;
    static constexpr int CompositionErrorExitCode = 4;

    class Result {
    public:
        static Result Success() { return Result(0, {}); }
        static Result Failure(int exitCode, std::string error) { return Result(exitCode, std::move(error)); }
        bool Ok() const { return exitCode == 0; }
        int ExitCode() const { return exitCode; }
        // One line: for configuration, the file, the key and what was expected.
        const std::string& Error() const { return error; }

    private:
        Result(int code, std::string text) : exitCode(code), error(std::move(text)) {}
        int exitCode;
        std::string error;
    };

    GameSetup(Engine::World& world, std::filesystem::path assetsRoot);
    ~GameSetup();
    GameSetup(const GameSetup&) = delete;
    GameSetup& operator=(const GameSetup&) = delete;

    void AddBootContent(ContentBuilder builder) override;
    void AddCafeContent(ContentBuilder builder) override;
    void AddSeaContent(ContentBuilder builder) override;

    // Once; a second call fails. A failed start is reported, logged as one error line, and the app
    // is expected to stop with the result's exit code.
    Result Start();

    // The setup's lists of templates, configuration kinds and content kinds: scenes register
    // theirs here before Start.
    Config::Registries& Registries() override;
    // The game data folder's configuration; assets load on first use.
    Config::AssetDatabase& Assets() override;
    // After a successful Start.
    const SO::GameDataSO& GameData() const;

private:
    struct State;
    std::shared_ptr<State> state;
};

}  // namespace Content::Scripts
