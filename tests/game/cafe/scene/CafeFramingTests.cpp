// How the cafe reads on screen: the real game started headless, its camera and HUD measured on a
// portrait and a landscape screen.

#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/cafe/tasks/TaskStep.h"
#include "game/cafe/ui/MainScreenView.h"
#include "support/ShippedGameTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using namespace Content::Scripts;

constexpr float PlayerHeight = 1.7f;  // metres, the player's capsule

struct Screen {
    int width, height;
    const char* name;
};

class CafeFramingTest : public TestSupport::ShippedCafeTest, public ::testing::WithParamInterface<Screen> {
protected:
    void BeforeFirstFrame() override {
        // A player past the guided steps: no task camera swings away from the player.
        Save().TasksData.currentStepID = std::string(Cafe::Tasks::TaskStep::EmptyId);
        const Screen s = GetParam();
        tw.World().GetSystem<Engine::UiSystem>().SetScreenSize({static_cast<float>(s.width), static_cast<float>(s.height)});
    }
    void SetUp() override {
        ShippedCafeTest::SetUp();
        if (HasFatalFailure()) return;
        camera = Engine::Camera::Main();
        ASSERT_NE(camera, nullptr);
        camera->SetPixelSize(GetParam().width, GetParam().height);
        // Settle the camera's blend onto the player.
        tw.Step(120);
    }
    // The player's height on screen as a fraction of the screen's height.
    float PlayerShare() const {
        const Engine::Vector3 feet = player->GetTransform().Position();
        const Engine::Vector3 a = camera->WorldToScreenPoint(feet);
        const Engine::Vector3 b = camera->WorldToScreenPoint(feet + Engine::Vector3{0.0f, PlayerHeight, 0.0f});
        return (b.y - a.y) / static_cast<float>(GetParam().height);
    }

    Engine::Camera* camera = nullptr;
};

TEST_P(CafeFramingTest, ThePlayerStandsAboutATenthOfTheScreenTallNearTheMiddle) {
    const float share = PlayerShare();
    EXPECT_GT(share, 0.08f) << GetParam().name;
    EXPECT_LT(share, 0.14f) << GetParam().name;
    // In view, a little below the middle so more of the cafe ahead shows than behind.
    const Engine::Vector3 at = camera->WorldToViewportPoint(player->GetTransform().Position());
    EXPECT_GT(at.x, 0.35f);
    EXPECT_LT(at.x, 0.65f);
    EXPECT_GT(at.y, 0.3f);
    EXPECT_LT(at.y, 0.6f);
    EXPECT_GT(at.z, 0.0f);
}

TEST_P(CafeFramingTest, TheTopBarPillsKeepTheirSizeWhicheverWayTheScreenIsTurned) {
    auto* hud = tw.World().FindObjectOfType<UI::MainScreenView>();
    ASSERT_NE(hud, nullptr);
    Engine::Transform* money = hud->GetTransform().Find("Money");
    ASSERT_NE(money, nullptr);
    auto* rect = money->GetGameObject().GetComponent<Engine::RectTransform>();
    ASSERT_NE(rect, nullptr);
    tw.World().GetSystem<Engine::UiSystem>().UpdateLayout();
    // A pill is 44 canvas units tall on a reference 540 wide: about 8% of the screen's shorter side
    // (matching a landscape screen's width would make it 1.8 times that).
    const float shorter = static_cast<float>(std::min(GetParam().width, GetParam().height));
    const float share = rect->TargetRect().Size().y / shorter;
    EXPECT_GT(share, 0.065f) << GetParam().name;
    EXPECT_LT(share, 0.1f) << GetParam().name;
    // The pill stays on screen.
    EXPECT_GE(rect->TargetRect().min.x, 0.0f);
    EXPECT_LE(rect->TargetRect().max.y, static_cast<float>(GetParam().height) + 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Screens, CafeFramingTest,
                         ::testing::Values(Screen{540, 960, "portrait window"}, Screen{960, 540, "landscape window"},
                                           Screen{720, 1280, "headless"}),
                         [](const ::testing::TestParamInfo<Screen>& p) {
                             return std::to_string(p.param.width) + "x" + std::to_string(p.param.height);
                         });

}  // namespace
