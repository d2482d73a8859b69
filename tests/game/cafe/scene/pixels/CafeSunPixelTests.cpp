// The shipped cafe drawn on a private virtual display through its own camera, judged at world
// points projected onto the picture: the broad surfaces the midday sun lies on keep their colour
// instead of burning out to one flat orange or red.

#include "../../../../engine/render/VirtualDisplay.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "support/ShippedGameTest.h"

#include <SDL2/SDL.h>

#include <algorithm>

// A program of its own: Mesa and SDL's D-Bus helper keep a few allocations until exit, which are
// not ours.
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }

namespace {

using namespace Content::Scripts;

constexpr int W = 270, H = 480;  // the portrait window at half size

struct Pixel {
    int r, g, b;
};

class CafeSunPixels : public TestSupport::ShippedCafeTest {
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
        camera->SetPixelSize(W, H);
        renderer->RenderFrame(tw.World(), W, H);
        pixels = Engine::Renderer::ReadPixels(W, H);
        window->Swap();
    }
    // The colour drawn where the world point `p` lands on the picture.
    Pixel At(const Engine::Vector3& p) const {
        const Engine::Vector3 s = camera->WorldToScreenPoint(p);
        const int x = static_cast<int>(s.x), y = static_cast<int>(s.y);
        // Clear of the HUD at the top and the stick at the bottom.
        if (s.z <= 0.0f || x < 0 || x >= W || y < H / 5 || y >= H * 80 / 100) {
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

// The open deck around the player, between the first kitchen's spot and the serving counter, where
// nothing stands: each plank's top in the sun is a warm wood with no channel burnt out, so the
// planks still part from each other and the shadows on them still show.
TEST_F(CafeSunPixels, TheDeckPlanksKeepTheirWoodInTheSun) {
    const Engine::Vector3 at{3.5f, 0.0f, -1.0f};
    ASSERT_NO_FATAL_FAILURE(LookFrom(at));
    const float top = 0.01f;  // the planks' top
    const Engine::Vector3 deck[] = {{at.x - 1.4f, top, at.z - 0.4f}, {at.x + 1.4f, top, at.z - 0.4f},
                                    {at.x - 1.6f, top, at.z + 1.9f}, {at.x + 1.6f, top, at.z + 1.9f},
                                    {at.x, top, at.z - 1.6f}};
    for (const Engine::Vector3& p : deck) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.z);
        const Pixel c = At(p);
        EXPECT_LT(std::max({c.r, c.g, c.b}), 250) << c.r << "," << c.g << "," << c.b;
        EXPECT_GT(c.r, c.g + 20) << "wood, not sand: " << c.r << "," << c.g << "," << c.b;
        EXPECT_GT(c.g, c.b + 30) << "warm, not grey: " << c.r << "," << c.g << "," << c.b;
    }
}

// The first dining area's red rug, seen past its tables: red in the sun, not orange, not clipped.
TEST_F(CafeSunPixels, TheDiningRugStaysRedInTheSun) {
    const Engine::Vector3 rug{1.5f, 0.03f, -10.0f};  // the first dining area's middle
    // The player stands just off its front edge; the points lie between that edge and the chairs.
    ASSERT_NO_FATAL_FAILURE(LookFrom({rug.x + 1.0f, 0.0f, rug.z - 2.2f}));
    const Engine::Vector3 spots[] = {{rug.x - 1.5f, rug.y, rug.z - 1.2f}, {rug.x, rug.y, rug.z - 1.2f},
                                     {rug.x + 2.5f, rug.y, rug.z - 1.2f}};
    for (const Engine::Vector3& p : spots) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.z);
        const Pixel c = At(p);
        EXPECT_LT(c.r, 250) << c.r << "," << c.g << "," << c.b;
        EXPECT_GT(c.r, c.g + 80) << "red: " << c.r << "," << c.g << "," << c.b;
        EXPECT_GT(c.r, c.b + 80) << "red: " << c.r << "," << c.g << "," << c.b;
    }
}

}  // namespace
