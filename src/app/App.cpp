#include "app/App.h"

#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "app/DemoScene.h"
#include "app/InputScript.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputReplay.h"
#include "engine/input/SdlInput.h"
#include "engine/platform/AppEventSource.h"
#include "engine/platform/AppEvents.h"
#include "engine/platform/QuitSignal.h"
#include "engine/render/ImageFile.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/RunOptions.h"
#include "engine/render/UiRenderer.h"
#include "engine/render/Window.h"
#include "engine/ui/UiSystem.h"
#include "engine/di/ContainerError.h"
#include "game/GameSetup.h"
#include "game/cafe/scene/CafeScene.h"
#include "game/sea/SeaScene.h"
#include "game/config/AssetDatabase.h"
#include "game/config/ConfigError.h"
#include "game/frame/save/SaveDocument.h"
#include "game/frame/storage/StorageService.h"

#include <SDL2/SDL.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <functional>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

namespace App {

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kNoDisplay =
    "No display found: start a virtual one (xvfb-run -s '-screen 0 1280x1024x24' ./play) or run headless "
    "(./play --headless --seconds 10)";

bool HasDisplay() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && *driver) return true;  // offscreen, kmsdrm...: let SDL decide
    const char* x = std::getenv("DISPLAY");
    const char* wl = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wl && *wl);
}

// The game data: --assets, else the assets folder of the source tree the game was built from.
std::filesystem::path AssetsFolder(const CommandLine& cl) {
    if (!cl.run.assetsFolder.empty()) return cl.run.assetsFolder;
    return REEF_SOURCE_ASSETS;
}

// Prints one line on stderr; text from a file never splits it or reaches the terminal as a control.
void PrintLine(const std::string& prefix, const std::string& text) {
    std::fprintf(stderr, "%s%s\n", prefix.c_str(), Content::Scripts::Config::PrintableText(text).c_str());
}

// Sleeps the rest of the frame when the game runs ahead of its target frame rate.
void Pace(Clock::time_point frameStart, double seconds) {
    if (seconds <= 0.0) return;
    auto budget = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    auto elapsed = Clock::now() - frameStart;
    if (elapsed < budget) std::this_thread::sleep_for(budget - elapsed);
}

// What both loops share: where each frame's delta and input come from (live, a script, a
// replay), the recorder, the frame limits, and the normal stop.
class Session {
public:
    Session(const CommandLine& cl, Engine::World& world, std::optional<Engine::InputReplay> replay,
            std::optional<InputScript> script)
        : cl(cl), world(world), input(world.GetSystem<Engine::Input>()), replay(std::move(replay)),
          script(std::move(script)) {
        input.SetDebugKeysEnabled(Engine::RunOptions::Get().DebugKeys());
        if (!cl.record.empty()) recorder = &world.GetSystem<Engine::InputRecorder>();
    }

    bool Replaying() const { return replay.has_value(); }
    bool Done() const {
        if (replay && replay->Done()) return true;
        return (cl.frames && frames >= *cl.frames) || (cl.seconds && seconds >= *cl.seconds - 1e-9);
    }

    // One frame: its delta (the replay's, else `liveDelta`), its scripted events, the step.
    float Step(float liveDelta) {
        float dt = replay ? replay->PlayNextFrame(input) : liveDelta;
        if (script) script->Feed(frames, input);
        if (recorder) recorder->SetFrameDelta(dt);
        world.Step(dt);
        ++frames;
        seconds += dt;
        return dt;
    }

    void StartRecording(uint32_t seed, Engine::Vector2 screen) {
        if (!recorder) return;
        auto& rec = recorder->Recording();
        rec.seed = seed;
        rec.fixedDeltaTime = cl.run.fixedDeltaTime;
        rec.assetsFolder = cl.run.assetsFolder;
        rec.screenSize = screen;
    }

    // The normal stop: quit raised once (what the save triggers listen to), the recording
    // written, the state line printed. False when the recording could not be written.
    bool Finish(Engine::Platform::AppEventSource& events) {
        if (!events.IsQuitRaised()) Engine::Platform::AppEvents::Instance().RaiseQuit();
        Engine::Log::Info("Stopped after {} frames ({:.2f} s of game time)", frames, world.GetTime().time);
        bool ok = true;
        if (recorder) {
            std::string error;
            ok = recorder->Recording().Save(cl.record, error);
            if (ok)
                Engine::Log::Info("Recorded {} frames to {}", recorder->Recording().frames.size(), cl.record);
            else
                Engine::Log::Error("The recording was not written: {}", error);
        }
        if (replay) Engine::Log::Info("Replayed {} of {} frames", replay->FramesPlayed(), replay->Recording().frames.size());
        if (cl.dumpState) std::printf("State: %s\n", DescribeState().c_str());
        std::fflush(stdout);
        return ok;
    }

    long long Frames() const { return frames; }

    // The demo's own state line, or the game's save document as it stands.
    std::string DescribeState() const {
        if (cl.scene == "Demo") return DemoScene::DescribeState(world);
        auto* storage = world.FindObjectOfType<Content::Scripts::Storage::StorageService>(true);
        return storage ? Content::Scripts::Save::SaveDocument::Write(storage->SavesDataObject()) : "no save";
    }

private:
    const CommandLine& cl;
    Engine::World& world;
    Engine::Input& input;
    std::optional<Engine::InputReplay> replay;
    std::optional<InputScript> script;
    Engine::InputRecorder* recorder = nullptr;
    long long frames = 0;
    double seconds = 0.0;
};

using SceneStart = std::function<int()>;

int RunHeadless(const CommandLine& cl, Engine::World& world, Session& session, uint32_t seed, const SceneStart& startScene) {
    if (int code = startScene()) return code;
    session.StartRecording(seed, world.GetSystem<Engine::UiSystem>().ScreenSize());
    Engine::Platform::AppEventSource events;
    // Without --fixed-dt a headless run still needs a sane delta: one 60th of a second.
    float dt = cl.run.fixedDeltaTime ? *cl.run.fixedDeltaTime : 1.0f / 60.0f;
    // Unlimited headless runs keep real time (a server-like run); limited ones go as fast as they can.
    bool paced = !cl.HasLimit() && !session.Replaying();
    while (true) {
        events.PollQuitSignal();
        if (events.IsQuitRaised() || world.QuitRequested() || session.Done()) break;
        auto start = Clock::now();
        float stepped = session.Step(dt);
        if (paced) Pace(start, stepped);
    }
    return session.Finish(events) ? 0 : 1;
}

int RunWindowed(const CommandLine& cl, Engine::World& world, Session& session, uint32_t seed, const SceneStart& startScene) {
    Engine::Window::Options wo;
    if (cl.landscape) std::swap(wo.width, wo.height);
    wo.fullscreen = cl.fullscreen;
    // A screenshot run under a virtual display should not wait for vsync that never comes.
    wo.vsync = cl.screenshot.empty();
    std::string error;
    auto window = Engine::Window::Create(wo, error);
    if (!window) {
        std::fprintf(stderr, "%s (%s)\n", kNoDisplay, error.c_str());
        return 2;
    }
    auto renderer = Engine::Renderer::Create();
    if (!renderer) {
        Engine::Log::Error("The renderer could not start on this OpenGL context");
        return 1;
    }
    Engine::UiRenderer uiRenderer(world, *renderer);
    Engine::ParticleRenderer particleRenderer(world, *renderer);

    // Every SDL event goes to the input adapter; a replay feeds recorded input instead.
    Engine::SdlInput sdlInput(world.GetSystem<Engine::Input>());
    if (!session.Replaying())
        window->OnSdlEvent = [&sdlInput](const SDL_Event& e) { sdlInput.HandleEvent(e); };

    int viewport[4] = {0, 0, 0, 0};
    auto syncViewport = [&] {
        int now[4] = {window->Width(), window->Height(), window->DrawableWidth(), window->DrawableHeight()};
        if (std::equal(now, now + 4, viewport)) return;
        std::copy(now, now + 4, viewport);
        // Pointer positions and the UI's layout are both in drawable pixels (high-density screens).
        sdlInput.SetViewport(now[0], now[1], now[2], now[3]);
        world.GetSystem<Engine::UiSystem>().SetScreenSize({static_cast<float>(now[2]), static_cast<float>(now[3])});
    };
    syncViewport();
    // The renderer learns of scene loads through its settings: they must see the first one too.
    world.GetSystem<Engine::RenderSettings>();
    // The scene is built once the UI knows the window's size, so it lays out for the real screen.
    if (int code = startScene()) return code;
    session.StartRecording(seed, world.GetSystem<Engine::UiSystem>().ScreenSize());

    bool ok = true;
    auto last = Clock::now();
    while (true) {
        auto frameStart = Clock::now();
        window->PollEvents();
        window->Events().PollQuitSignal();
        if (window->Events().IsQuitRaised() || world.QuitRequested() || session.Done()) break;
        if (window->IsMinimised()) {
            // Paused in the background: no steps, no drawing, and no catch-up jump on restore.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            last = Clock::now();
            continue;
        }
        syncViewport();
        auto now = Clock::now();
        float real = std::chrono::duration<float>(now - last).count();
        last = now;
        float dt = session.Step(cl.run.fixedDeltaTime ? *cl.run.fixedDeltaTime : real);
        // Esc leaves the game the normal way (the save is written), like closing the window.
        bool escape = world.GetSystem<Engine::Input>().GetKeyDown(Engine::KeyCode::Escape);
        int w = window->DrawableWidth(), h = window->DrawableHeight();
        // A scene that has not run its first frame yet is not shown: the window keeps the last
        // picture rather than flash the new scene before its Starts set it up.
        bool drawn = renderer->RenderFrame(world, w, h);
        bool lastFrame = session.Done();
        if (lastFrame && !cl.screenshot.empty()) {
            // Read before the swap: afterwards the back buffer's content is undefined.
            ok = Engine::ImageFile::WritePng(cl.screenshot, w, h, Engine::Renderer::ReadPixels(w, h));
            if (ok) Engine::Log::Info("Screenshot {} ({}x{})", cl.screenshot, w, h);
        }
        if (drawn || lastFrame) window->Swap();
        if (lastFrame || escape) break;
        int fps = Engine::Time::TargetFrameRate();
        // A replay keeps its recorded pace; a live run its target frame rate.
        Pace(frameStart, session.Replaying() ? dt : (fps > 0 ? 1.0 / fps : 0.0));
    }
    if (!session.Finish(window->Events())) ok = false;
    window->OnSdlEvent = nullptr;
    return ok ? 0 : 1;
}

}  // namespace

int Run(int argc, char** argv) {
    CommandLine cl;
    if (auto code = CommandLine::Parse(argc, argv, cl)) return *code;
    if (cl.verbose) Engine::Log::SetMinimumLevel(Engine::LogLevel::Debug);
    // The levels a dive can start in are the game data's: checked before anything starts.
    if (cl.scene == "Sea") {
        size_t levels = 0;
        try {
            Content::Scripts::Config::AssetDatabase data(AssetsFolder(cl), nullptr);
            levels = Content::Scripts::Sea::Scene::SeaScene::LevelNames(data).size();
        } catch (const Content::Scripts::Config::ConfigError& e) {
            PrintLine("", e.what());
            return Content::Scripts::GameSetup::ConfigErrorExitCode;
        }
        const int level = cl.seaLevel.value_or(1);
        if (level < 1 || static_cast<size_t>(level) > levels) {
            std::fprintf(stderr, "Command line refused: --sea-level %d: the sea has %zu levels (1 to %zu)\n", level, levels,
                         levels);
            return CommandLine::BadCommandLineExitCode;
        }
    }
    Engine::Platform::QuitSignal::Install();

    // A replay runs with the recorded seed and settings, whatever the command line says.
    std::optional<Engine::InputReplay> replay;
    if (!cl.replay.empty()) {
        std::string error;
        auto rec = Engine::InputRecording::Load(cl.replay, error);
        if (!rec) {
            PrintLine("Replay refused: ", error);
            return 1;
        }
        if (cl.run.seed && *cl.run.seed != rec->seed)
            Engine::Log::Warning("--seed {} ignored: the replay was recorded with seed {}", *cl.run.seed, rec->seed);
        cl.run.seed = rec->seed;
        cl.run.fixedDeltaTime = rec->fixedDeltaTime;
        // The file handed to the game never chooses where it reads from: the game data stays the
        // command line's, and a recording made with other data is only warned about.
        const std::string recorded = rec->assetsFolder.string(), used = std::filesystem::path(cl.run.assetsFolder).string();
        if (recorded != used)
            Engine::Log::Warning("The replay was recorded with the game data in {}; replaying with {}",
                                 recorded.empty() ? "the built-in folder" : Content::Scripts::Config::PrintableText(recorded),
                                 used.empty() ? "the built-in folder" : Content::Scripts::Config::PrintableText(used));
        replay.emplace(std::move(*rec));
    }
    std::optional<InputScript> script;
    if (!cl.script.empty()) {
        std::string error;
        script = InputScript::Load(cl.script, error);
        if (!script) {
            PrintLine("Input script refused: ", error);
            return 1;
        }
    }

    uint32_t seed = cl.run.seed ? *cl.run.seed : std::random_device{}();
    Engine::Random::SetSeed(seed);
    if (!cl.run.dataFolder.empty() && !UseDataFolder(cl.run.dataFolder)) return 1;
    Engine::RunOptions::Set(cl.run);

    // Check the display before building anything, so a machine without one fails at once.
    if (!cl.run.headless && !HasDisplay()) {
        std::fprintf(stderr, "%s\n", kNoDisplay);
        return 2;
    }

    Engine::Log::Info("Reef Cafe {} ({}, seed {})", REEF_VERSION, cl.run.headless ? "headless" : "windowed", seed);
    int code = 0;
    {
        Engine::World world;
        // Sound first, so the scene's sources start on the real device (the null one when headless).
        world.GetSystem<Engine::AudioSystem>().SetBackend(Engine::CreateAudioBackend(cl.run.headless));
        if (replay) world.GetSystem<Engine::UiSystem>().SetScreenSize(replay->Recording().screenSize);
        Session session(cl, world, std::move(replay), std::move(script));
        DemoScene::Register(world, AssetsFolder(cl));
        if (cl.scene != "Game" && cl.scene != "Sea" && cl.scene != "Demo") {
            std::fprintf(stderr, "Command line refused: no scene named '%s' (Game, Sea or Demo)\n", cl.scene.c_str());
            return CommandLine::BadCommandLineExitCode;
        }
        std::unique_ptr<Content::Scripts::GameSetup> setup;
        SceneStart start = [&]() -> int {
            if (cl.scene == "Demo") return world.LoadSceneNow("Demo") ? 0 : 1;
            setup = std::make_unique<Content::Scripts::GameSetup>(world, AssetsFolder(cl));
            Content::Scripts::Cafe::Scene::AddCafeScene(*setup);
            Content::Scripts::Sea::Scene::AddSeaScene(*setup);
            auto started = setup->Start();
            if (!started.Ok()) {
                PrintLine("", started.Error());
                return started.ExitCode();
            }
            if (cl.scene != "Sea") return 0;
            // Straight from the boot into a dive, the way a pier sends the player.
            return Content::Scripts::Sea::Scene::SeaScene::StartDive(world, cl.seaLevel.value_or(1) - 1) ? 0 : 1;
        };
        try {
            code = cl.run.headless ? RunHeadless(cl, world, session, seed, start)
                                   : RunWindowed(cl, world, session, seed, start);
        } catch (const Content::Scripts::Config::ConfigError& e) {
            // A scene whose data file is broken: the same one line and code as a broken start file.
            PrintLine("", e.what());
            code = Content::Scripts::GameSetup::ConfigErrorExitCode;
        } catch (const nlohmann::json::exception& e) {
            // Data the JSON library refused somewhere no reader caught it: still broken data, one line.
            PrintLine("Config error: ", e.what());
            code = Content::Scripts::GameSetup::ConfigErrorExitCode;
        } catch (const Engine::ContainerError& e) {
            // A scene that cannot be wired is a build fault, not something to play on with.
            PrintLine("", e.what());
            code = Content::Scripts::GameSetup::CompositionErrorExitCode;
        }
    }
    SDL_Quit();
    return code;
}

}  // namespace App
