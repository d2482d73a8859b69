/*
 * Suite setup fills the static display, window and renderer in that order and leaves the renderer
 * null if a stage fails, which the setup of each test then reports as a skip or a failure. A test
 * adds its objects, calls Frame to step the world, draw it and copy the picture into memory, and
 * reads colours with At. The copy holds the last frame only, so a later change needs another Frame
 * before At can see it.
 */
#pragma once

// The pixel tests' fixture: one window and renderer on a private virtual display for the whole
// program, a fresh world with a camera per test, and the framebuffer read back after a frame.

#include "VirtualDisplay.h"

#include "support/TestWorld.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <memory>
#include <vector>

namespace RenderTest {

using namespace Engine;

constexpr int W = 256, H = 256;

struct Pixel {
    int r, g, b;
};

class RenderPixels : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Nothing can be skipped from here, so setup just stops and each test decides.
        if (!TestSupport::VirtualDisplay::XvfbInstalled()) return;
        display = new TestSupport::VirtualDisplay();
        if (!display->Start()) return;
        Window::Options o;
        o.width = W;
        o.height = H;
        o.vsync = false;
        std::string error;
        window = Window::Create(o, error).release();
        if (window) renderer = Renderer::Create().release();
    }
    static void TearDownTestSuite() {
        // Taken down in reverse: the renderer needs the window's context, and the window needs the
        // display.
        delete renderer;
        renderer = nullptr;
        delete window;
        window = nullptr;
        SDL_Quit();
        delete display;
        display = nullptr;
    }

    void SetUp() override {
        if (!TestSupport::VirtualDisplay::XvfbInstalled()) GTEST_SKIP() << "Xvfb is not installed (apt-get install xvfb)";
        ASSERT_NE(renderer, nullptr) << "no window or renderer on the virtual display";
        // The renderer outlives each test, so a handler left by an earlier one would still run and
        // could reach into a world that is gone.
        renderer->OnDrawOverlay.Clear();
        renderer->OnDrawWorld.Clear();
        renderer->OnDrawWorldLayers.Clear();
        GameObject* cam = tw.Create("Camera");
        camera = cam->AddComponent<Camera>();
        camera->backgroundColor = {0.0f, 0.0f, 1.0f, 1.0f};
        camera->fieldOfView = 60.0f;
        camera->SetPixelSize(W, H);
    }

    MeshRenderer* AddBox(const Vector3& position, const Color& color, float size = 1.0f, bool unlit = false) {
        GameObject* go = tw.Create("Box");
        go->GetTransform().SetPosition(position);
        auto m = std::make_shared<Material>(color);
        m->unlit = unlit;
        return go->AddComponent<MeshRenderer>(MeshBuilder::Box(Vector3(size)), m);
    }

    void Frame() {
        tw.Step();
        renderer->RenderFrame(tw.World(), W, H);
        // Read before the swap, because what the back buffer holds afterwards is undefined.
        pixels = Renderer::ReadPixels(W, H);
        window->Swap();
    }

    // Screen coordinates, origin bottom-left like Camera screen points.
    Pixel At(int x, int y) const {
        if (x < 0 || y < 0 || x >= W || y >= H) {
            ADD_FAILURE() << "pixel " << x << "," << y << " is off screen";
            return {-1, -1, -1};
        }
        // Rows are stored from the top, four bytes to a pixel, so y = 0 is row 255 and starts at
        // byte 255 * 256 * 4 = 261120.
        size_t i = (static_cast<size_t>(H - 1 - y) * W + x) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }

    static inline TestSupport::VirtualDisplay* display = nullptr;
    static inline Window* window = nullptr;
    static inline Renderer* renderer = nullptr;
    TestSupport::TestWorld tw;
    Camera* camera = nullptr;
    std::vector<uint8_t> pixels;
};

}  // namespace RenderTest
