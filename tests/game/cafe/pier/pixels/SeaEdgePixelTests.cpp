// The shipped cafe drawn on a private virtual display through its own camera: what a player sees
// beyond the deck's railings, judged pixel by pixel at world points projected onto the picture.

#include "../../../../engine/render/VirtualDisplay.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "support/ShippedGameTest.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

// A program of its own: Mesa and SDL's D-Bus helper keep a few allocations until exit, which are
// not ours, and the ramp's own tests keep their leak check.
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }

namespace {

using namespace Content::Scripts;

constexpr int W = 270, H = 480;  // the portrait window at half size

struct Pixel {
    int r, g, b;
};

class SeaEdgePixels : public TestSupport::ShippedCafeTest {
protected:
    static void SetUpTestSuite() {
        if (!TestSupport::VirtualDisplay::XvfbInstalled()) return;
        display = new TestSupport::VirtualDisplay();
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
        if (!TestSupport::VirtualDisplay::XvfbInstalled()) GTEST_SKIP() << "Xvfb is not installed (apt-get install xvfb)";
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
    // The colour drawn where the world point `p` lands on the picture.
    Pixel At(const Engine::Vector3& p) const {
        const Engine::Vector3 s = camera->WorldToScreenPoint(p);
        const int x = static_cast<int>(s.x), y = static_cast<int>(s.y);
        // Clear of the stick at the bottom; the points stay near the middle, below the counters.
        if (s.z <= 0.0f || x < W / 4 || x >= W * 3 / 4 || y < H / 5 || y >= H * 93 / 100) {
            ADD_FAILURE() << "world point " << p.x << "," << p.y << "," << p.z << " is not in the open picture (" << x
                          << "," << y << ")";
            return {-1, -1, -1};
        }
        const size_t i = (static_cast<size_t>(H - 1 - y) * W + x) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }

    static inline TestSupport::VirtualDisplay* display = nullptr;
    static inline Engine::Window* window = nullptr;
    static inline Engine::Renderer* renderer = nullptr;
    Engine::Camera* camera = nullptr;
    std::vector<uint8_t> pixels;
};

// At the sea edge beside the walkway the water beyond the rail is sea blue: blue well above red
// and green above red, out to the deep, never the sand's yellow.
TEST_F(SeaEdgePixels, BeyondTheSeaRailingIsWater) {
    const float edge = ramp->GetTransform().Position().z;
    ASSERT_NO_FATAL_FAILURE(LookFrom({0.0f, 0.0f, edge - 0.8f}));
    const Engine::Vector3 water[] = {{-1.0f, -0.35f, edge + 2.5f}, {1.5f, -0.35f, edge + 4.0f},
                                     {-0.5f, -0.35f, edge + 7.0f}, {0.8f, -0.35f, edge + 8.5f}};
    for (const Engine::Vector3& p : water) {
        SCOPED_TRACE(p.z - edge);
        const Pixel c = At(p);
        EXPECT_GT(c.b, c.r + 60) << c.r << "," << c.g << "," << c.b;
        EXPECT_GT(c.g, c.r + 40) << c.r << "," << c.g << "," << c.b;
    }
    // Further out it deepens: darker than the shallows by the shore.
    const Pixel shallows = At(water[0]), deep = At(water[3]);
    EXPECT_LT(deep.r + deep.g, shallows.r + shallows.g) << "the sea does not deepen away from the shore";
}

// On the land side the sand beyond the rail keeps its colour in the sun: warm, and no channel burnt
// out to white, so its facets still show.
TEST_F(SeaEdgePixels, TheSandBeyondTheLandRailingIsNotBurntOut) {
    const float back = -ramp->GetTransform().Position().z;  // the deck is as deep on both sides of its middle
    ASSERT_NO_FATAL_FAILURE(LookFrom({4.0f, 0.0f, back + 0.6f}));
    const Engine::Vector3 sand[] = {{3.5f, -0.25f, back - 1.0f}, {4.8f, -0.25f, back - 1.6f}};
    for (const Engine::Vector3& p : sand) {
        SCOPED_TRACE(p.x);
        const Pixel c = At(p);
        EXPECT_LT(std::max({c.r, c.g, c.b}), 252) << c.r << "," << c.g << "," << c.b;
        EXPECT_GT(c.r, c.b + 40) << c.r << "," << c.g << "," << c.b;
    }
}

}  // namespace
