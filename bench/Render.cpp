// Frame times under Mesa's software OpenGL, median and 95th percentile: a busy synthetic scene
// (2,000 drawn primitives plus a screen full of interface quads and text at 1280x720), and the
// real cafe at the window's default size with the player walking round.

#include "../tests/engine/render/VirtualDisplay.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Paths.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiSystem.h"
#include "game/GameSetup.h"
#include "game/cafe/scene/CafeScene.h"
#include "engine/render/Canvas2D.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Models.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>
#include <unistd.h>

namespace {

using namespace Engine;

constexpr int kW = 1280, kH = 720;

void BuildScene(World& world) {
    auto& look = world.GetSystem<RenderSettings>();
    look.fog = true;
    look.fogStart = 30.0f;
    look.fogEnd = 90.0f;
    GameObject* cam = world.CreateGameObject("Camera");
    cam->AddComponent<Camera>();
    cam->GetTransform().SetPosition({0.0f, 25.0f, -30.0f});
    cam->GetTransform().LookAt(Vector3{0.0f, 0.0f, 10.0f});
    std::shared_ptr<Mesh> shapes[] = {MeshBuilder::Box(), MeshBuilder::Sphere(0.5f, 12, 8), MeshBuilder::Cylinder(0.5f, 1.0f, 12),
                                      MeshBuilder::RoundedBox({1, 1, 1}, 0.2f, 2)};
    for (int i = 0; i < 2000; ++i) {
        GameObject* go = world.CreateGameObject("Prop");
        int x = i % 50, z = i / 50;
        go->GetTransform().SetPosition({(x - 25) * 1.2f, 0.5f, z * 1.2f});
        Color c{0.3f + 0.7f * (x % 5) / 4.0f, 0.4f, 0.3f + 0.7f * (z % 7) / 6.0f, 1.0f};
        go->AddComponent<MeshRenderer>(shapes[i % 4], Models::SharedColor(c));
    }
}

void DrawFullScreenUi(Canvas2D& c, const Vector2& size) {
    Font* font = Font::Default().get();
    // A screen's worth of panels: a grid of rounded buttons with labels, fills and icons.
    const int cols = 16, rows = 9;
    float w = size.x / cols, h = size.y / rows;
    ImageFill fill{ImageFill::Method::Radial360, ImageFill::RadialTop, true, 0.7f};
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) {
            Rect r{x * w + 4, y * h + 4, w - 8, h - 8};
            c.DrawRoundedRect(r, 10.0f, {0.1f, 0.1f, 0.2f, 0.5f});
            c.DrawImage({r.x + 6, r.y + 6, 24, 24}, nullptr, {0.3f, 0.9f, 0.4f, 1.0f}, fill);
            c.DrawCircle({r.XMax() - 16, r.y + 18}, 10.0f, {1.0f, 0.8f, 0.2f, 1.0f});
            c.DrawText(font, "Grill <color=#FFE04A>x3</color>", {r.x, r.y + 30, r.width, r.height - 30}, 16.0f, {1, 1, 1, 1});
        }
}

// One window under a private virtual display for a benchmark; null (and the benchmark skipped)
// when there is none.
std::unique_ptr<Window> OpenWindow(benchmark::State& state, TestSupport::VirtualDisplay& display, int w, int h) {
    if (!display.Start()) {
        state.SkipWithError("no Xvfb: apt-get install xvfb");
        return nullptr;
    }
    std::string error;
    Window::Options o;
    o.width = w;
    o.height = h;
    o.vsync = false;
    auto window = Window::Create(o, error);
    if (!window) state.SkipWithError(("no window: " + error).c_str());
    return window;
}

// Frames from event polling to glFinish, after ten warm-up frames (uploads, glyph atlases);
// `beforeStep` runs first in every frame. Fills the median and 95th percentile counters.
template <typename BeforeStep>
void TimeFrames(benchmark::State& state, Window& window, Renderer& renderer, World& world, BeforeStep beforeStep) {
    std::vector<double> ms;
    ms.reserve(700);
    int w = window.DrawableWidth(), h = window.DrawableHeight();
    int frame = 0;
    for (int i = 0; i < 10; ++i) {
        beforeStep(frame++);
        world.Step(1.0f / 60.0f);
        renderer.RenderFrame(world, w, h);
        window.Swap();
    }
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        window.PollEvents();
        beforeStep(frame++);
        world.Step(1.0f / 60.0f);
        renderer.RenderFrame(world, w, h);
        window.Swap();
        glFinish();
        double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(s);
        ms.push_back(s * 1000.0);
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p95_ms"] = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
    state.counters["draws"] = renderer.LastDrawCount();
    state.counters["mesh_batches"] = renderer.LastBatchCount();
    state.counters["triangles"] = static_cast<double>(renderer.LastTriangleCount());
    state.counters["ui_quads"] = static_cast<double>(renderer.Canvas().Indices().size() / 6);
    // Panels and ground shadows drawn inside the scene, and the window's samples per pixel.
    state.counters["world_quads"] = static_cast<double>(renderer.WorldLayerQuads());
    state.counters["msaa"] = window.Multisamples();
    state.counters["pixels"] = w * h;
}

void BM_RenderFrame(benchmark::State& state) {
    TestSupport::VirtualDisplay display;
    auto window = OpenWindow(state, display, kW, kH);
    if (!window) return;
    auto renderer = Renderer::Create();
    {
        World world;
        BuildScene(world);
        Subscription overlay = renderer->OnDrawOverlay.Add(DrawFullScreenUi);
        TimeFrames(state, *window, *renderer, world, [](int) {});
    }
    renderer.reset();
    window.reset();
    SDL_Quit();
}
BENCHMARK(BM_RenderFrame)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);

// The game as a player sees it: the cafe started from a fresh save with the shipped content,
// its HUD and world-space UI, the player steered in a slow circle by the on-screen stick.
void BM_CafeSceneFrame(benchmark::State& state) {
    TestSupport::VirtualDisplay display;
    Window::Options defaults;
    auto window = OpenWindow(state, display, defaults.width, defaults.height);
    if (!window) return;
    auto renderer = Renderer::Create();
    const auto data = std::filesystem::temp_directory_path() / ("bench-cafe-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    Platform::Paths::SetDataFolderOverride(data);
    {
        World world;
        UiRenderer ui(world, *renderer);
        ParticleRenderer particles(world, *renderer);
        world.GetSystem<UiSystem>().SetScreenSize(
            {static_cast<float>(window->DrawableWidth()), static_cast<float>(window->DrawableHeight())});
        Content::Scripts::GameSetup setup(world, REEF_SOURCE_ASSETS);
        Content::Scripts::Cafe::Scene::AddCafeScene(setup);
        auto started = setup.Start();
        if (!started.Ok()) {
            state.SkipWithError(started.Error().c_str());
        } else {
            auto& input = world.GetSystem<ScriptedInput>();
            world.Step(1.0f / 60.0f);
            Joystick* stick = world.FindObjectOfType<Joystick>();
            TimeFrames(state, *window, *renderer, world, [&](int frame) {
                float a = static_cast<float>(frame) * 0.01f;
                if (stick) input.SetJoystickDirection(*stick, {std::cos(a), std::sin(a)});
            });
        }
    }
    Platform::Paths::SetDataFolderOverride({});
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    renderer.reset();
    window.reset();
    SDL_Quit();
}
BENCHMARK(BM_CafeSceneFrame)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
