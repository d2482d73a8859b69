#pragma once

// The shipped cafe drawn on a private virtual display through its own camera, judged at world
// points projected onto the picture: one window and renderer for the whole program, the cafe
// started fresh per test. A program using it turns off its leak check (Mesa and SDL's D-Bus helper
// keep a few allocations until exit, which are not ours).

#include "../engine/render/VirtualDisplay.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "support/ShippedGameTest.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace TestSupport {

class ShippedCafePixels : public ShippedCafeTest {
protected:
    static constexpr int W = 270, H = 480;  // the portrait window at half size

    struct Pixel {
        int r, g, b;
    };
    // Where on the picture a judged point may land (pixels from the top left): clear of the HUD and
    // the stick, as the test says.
    struct OpenArea {
        int left = 0, right = W, top = H / 5, bottom = H * 80 / 100;
    };

    static void SetUpTestSuite() {
        if (!VirtualDisplay::XvfbInstalled()) return;
        display = new VirtualDisplay();
        if (!display->Start()) return;
        Engine::Window::Options o;
        o.width = W;
        o.height = H;
        o.vsync = false;
        std::string error;
        window = Engine::Window::Create(o, error).release();
        if (window) renderer = Engine::Renderer::Create().release();
    }
    static void TearDownTestSuite() {
        delete renderer;
        renderer = nullptr;
        delete window;
        window = nullptr;
        SDL_Quit();
        delete display;
        display = nullptr;
    }
    void SetUp() override {
        if (!VirtualDisplay::XvfbInstalled()) GTEST_SKIP() << "Xvfb is not installed (apt-get install xvfb)";
        ASSERT_NE(renderer, nullptr) << "no window or renderer on the virtual display";
        ShippedCafeTest::SetUp();
    }

    // Stands the player at `at` until the follow camera has settled behind it, then draws a frame.
    void LookFrom(const Engine::Vector3& at) {
        camera = Engine::Camera::Main();
        ASSERT_NE(camera, nullptr);
        auto* brain = camera->GetGameObject().GetComponent<Engine::CameraBrain>();
        ASSERT_NE(brain, nullptr);
        // The guided tasks first show the player the kitchen with their own camera.
        tw.StepSeconds(6.0);
        ASSERT_GE(tw.StepUntil([&] { return brain->ActiveVirtualCamera() == cameras->MainVirtualCamera(); }, 60 * 30), 0)
            << "the follow camera never took over";
        PutPlayerAt(at);
        tw.StepSeconds(2.5);
        ASSERT_EQ(brain->ActiveVirtualCamera(), cameras->MainVirtualCamera()) << "another camera took over";
        ASSERT_NEAR(player->GetTransform().Position().x, at.x, 0.05f);
        ASSERT_NEAR(player->GetTransform().Position().z, at.z, 0.05f);
        camera->SetPixelSize(W, H);
        renderer->RenderFrame(tw.World(), W, H);
        pixels = Engine::Renderer::ReadPixels(W, H);
        window->Swap();
    }
    // The colour drawn where the world point `p` lands on the picture; a point outside `open` fails.
    Pixel At(const Engine::Vector3& p) const {
        const Engine::Vector3 s = camera->WorldToScreenPoint(p);
        const int x = static_cast<int>(s.x), y = static_cast<int>(s.y);
        if (s.z <= 0.0f || x < open.left || x >= open.right || y < open.top || y >= open.bottom) {
            ADD_FAILURE() << "world point " << p.x << "," << p.y << "," << p.z << " is not in the open picture (" << x
                          << "," << y << ")";
            return {-1, -1, -1};
        }
        const size_t i = (static_cast<size_t>(H - 1 - y) * W + x) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }

    static inline VirtualDisplay* display = nullptr;
    static inline Engine::Window* window = nullptr;
    static inline Engine::Renderer* renderer = nullptr;
    OpenArea open;
    Engine::Camera* camera = nullptr;
    std::vector<uint8_t> pixels;
};

}  // namespace TestSupport
