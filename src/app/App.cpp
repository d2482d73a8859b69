#include "app/App.h"

#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "app/DemoScene.h"
#include "app/QuitSignal.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/AppEvents.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Renderer.h"
#include "engine/render/RunOptions.h"
#include "engine/render/Window.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

namespace App {

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kNoDisplay = "No display found: run headless with ./play --headless --seconds 10";

// Frame limits of the command line, counted in steps and in game seconds stepped.
struct Limits {
    const CommandLine& cl;
    long long frames = 0;
    double seconds = 0.0;
    bool Reached() const {
        return (cl.frames && frames >= *cl.frames) || (cl.seconds && seconds >= *cl.seconds - 1e-9);
    }
};

bool HasDisplay() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && *driver) return true;  // offscreen, kmsdrm...: let SDL decide
    const char* x = std::getenv("DISPLAY");
    const char* wl = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wl && *wl);
}

void Finish(Engine::World& world, const Limits& limits) {
    // The quit event is what the save triggers listen to: raise it on every normal stop.
    Engine::Platform::AppEvents::Instance().RaiseQuit();
    Engine::Log::Info("Stopped after {} frames ({:.2f} s of game time)", limits.frames, world.GetTime().time);
}

float NextDelta(const CommandLine& cl, Clock::time_point& last) {
    auto now = Clock::now();
    float real = std::chrono::duration<float>(now - last).count();
    last = now;
    return cl.run.fixedDeltaTime ? *cl.run.fixedDeltaTime : real;
}

// Sleeps the rest of the frame when the game runs ahead of its target frame rate.
void Pace(Clock::time_point frameStart) {
    int fps = Engine::Time::TargetFrameRate();
    if (fps <= 0) return;
    auto budget = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    auto elapsed = Clock::now() - frameStart;
    if (elapsed < budget) std::this_thread::sleep_for(budget - elapsed);
}

int RunHeadless(const CommandLine& cl, Engine::World& world) {
    Limits limits{cl};
    // Without --fixed-dt a headless run still needs a sane delta: one 60th of a second.
    float dt = cl.run.fixedDeltaTime ? *cl.run.fixedDeltaTime : 1.0f / 60.0f;
    // Unlimited headless runs keep real time (a server-like run); limited ones go as fast as they can.
    bool paced = !cl.HasLimit();
    while (!world.QuitRequested() && !QuitSignal::Requested() && !limits.Reached()) {
        auto start = Clock::now();
        world.Step(dt);
        ++limits.frames;
        limits.seconds += dt;
        if (paced) {
            auto budget = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(dt));
            auto spent = Clock::now() - start;
            if (spent < budget) std::this_thread::sleep_for(budget - spent);
        }
    }
    Finish(world, limits);
    return 0;
}

int RunWindowed(const CommandLine& cl, Engine::World& world) {
    if (!HasDisplay()) {
        std::fprintf(stderr, "%s\n", kNoDisplay);
        return 2;
    }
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
    renderer->OnDrawOverlay.Add([](Engine::Canvas2D& canvas, const Engine::Vector2& size) {
        if (Engine::World::Current() && Engine::World::Current()->ActiveSceneName() == "Demo") DemoScene::DrawHud(canvas, size);
    });
    // Input adapter integration point: the input module registers its SDL event translation here.
    window->OnSdlEvent = nullptr;

    Limits limits{cl};
    bool ok = true;
    auto last = Clock::now();
    while (!world.QuitRequested() && !QuitSignal::Requested()) {
        auto frameStart = Clock::now();
        if (!window->PollEvents()) break;
        if (window->IsMinimised()) {
            // Paused in the background: no steps, no drawing, and no catch-up jump on restore.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            last = Clock::now();
            continue;
        }
        float dt = NextDelta(cl, last);
        world.Step(dt);
        ++limits.frames;
        limits.seconds += dt;
        int w = window->DrawableWidth(), h = window->DrawableHeight();
        renderer->RenderFrame(world, w, h);
        bool lastFrame = limits.Reached();
        if (lastFrame && !cl.screenshot.empty()) {
            // Read before the swap: afterwards the back buffer's content is undefined.
            ok = Engine::ImageFile::WritePng(cl.screenshot, w, h, Engine::Renderer::ReadPixels(w, h));
            if (ok) Engine::Log::Info("Screenshot {} ({}x{})", cl.screenshot, w, h);
        }
        window->Swap();
        if (lastFrame) break;
        Pace(frameStart);
    }
    Finish(world, limits);
    renderer.reset();
    window.reset();
    return ok ? 0 : 1;
}

}  // namespace

int Run(int argc, char** argv) {
    CommandLine cl;
    if (auto code = CommandLine::Parse(argc, argv, cl)) return *code;
    if (cl.verbose) Engine::Log::SetMinimumLevel(Engine::LogLevel::Debug);
    QuitSignal::Install();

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
        DemoScene::Register(world);
        if (!world.LoadSceneNow(cl.scene)) return 1;
        code = cl.run.headless ? RunHeadless(cl, world) : RunWindowed(cl, world);
    }
    SDL_Quit();
    return code;
}

}  // namespace App
