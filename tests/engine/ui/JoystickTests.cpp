/*
 * Drives a Joystick with scripted fingers and keys in a small test world and checks its direction,
 * base and handle. Input is queued on the script first, and the next Step turns it into stick
 * state, which the expectations then read. The base goes to where the finger lands, and the
 * direction is the finger's offset from there over the radius, cut to length 1 and zero near the
 * centre. Hiding or deactivating the stick is read back without a Step, so it has to take effect
 * at once.
 */
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Engine;

// A joystick of radius 100 px on a 720 x 1280 screen without UI over it.
class JoystickFixture : public ::testing::Test {
protected:
    TestSupport::TestWorld tw;
    ScriptedInput& script = tw.World().GetSystem<ScriptedInput>();
    Input& input = tw.World().GetSystem<Input>();
    Joystick* stick = nullptr;

    void SetUp() override {
        stick = tw.Create("Joystick")->AddComponent<Joystick>();
        stick->radius = 100;
    }
    // Press and Move share pointer id 1, so a move continues the press before it; a different id
    // acts as another finger.
    void Press(Vector2 p) { script.PointerDown(p, 1); }
    void Move(Vector2 p) { script.PointerMove(p, 1); }
};

// The offset is in pixels from the press point. The name becomes part of the test's name, so it
// must be unique and hold no spaces.
struct DeadZoneCase {
    const char* name;
    Vector2 offset;
    Vector2 expected;
};
class JoystickDeadZone : public JoystickFixture, public ::testing::WithParamInterface<DeadZoneCase> {};

TEST_P(JoystickDeadZone, DirectionIsOffsetOverRadius) {
    Press({300, 300});
    Move(Vector2{300, 300} + GetParam().offset);
    tw.Step();
    EXPECT_NEAR(stick->Direction().x, GetParam().expected.x, 1e-5f);
    EXPECT_NEAR(stick->Direction().y, GetParam().expected.y, 1e-5f);
    EXPECT_LE(Math::Magnitude(stick->Direction()), 1.0f + 1e-6f);
}

// With a radius of 100, (-30, 40) gives (-0.3, 0.4), while (300, 400) is 500 long and is cut to
// 100, giving (0.6, 0.8). The dead zone is not subtracted: 10 px gives 0.1, not 0.
INSTANTIATE_TEST_SUITE_P(Cases, JoystickDeadZone,
                         ::testing::Values(DeadZoneCase{"InsideTheDeadZone", {9, 0}, {0, 0}},
                                           DeadZoneCase{"DiagonalStillInside", {6, -7}, {0, 0}},  // 9.2 px
                                           DeadZoneCase{"OnItsEdgeCounts", {0, 10}, {0, 0.1f}},
                                           DeadZoneCase{"HalfwayRight", {50, 0}, {0.5f, 0}},
                                           DeadZoneCase{"UpAndLeft", {-30, 40}, {-0.3f, 0.4f}},
                                           DeadZoneCase{"ClampedToTheRadius", {0, -300}, {0, -1}},
                                           DeadZoneCase{"ClampedDiagonal", {300, 400}, {0.6f, 0.8f}}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(JoystickFixture, BaseFloatsToWherePressStartsAndReleaseResets) {
    EXPECT_FALSE(stick->IsDragging());
    EXPECT_EQ(stick->BasePosition(), stick->RestPositionPixels());
    Press({500, 200});
    tw.Step();
    EXPECT_TRUE(stick->IsDragging());
    EXPECT_EQ(stick->BasePosition(), Vector2(500, 200));
    Move({500, 900});
    tw.Step();
    // The finger is 700 px above the base, but the handle stops at the radius: 200 + 100 = 300.
    EXPECT_EQ(stick->HandlePosition(), Vector2(500, 300)) << "handle stays within the radius";
    EXPECT_EQ(stick->Direction(), Vector2(0, 1));
    // A second finger does not take over the stick.
    script.PointerDown({100, 100}, 2);
    tw.Step();
    EXPECT_EQ(stick->BasePosition(), Vector2(500, 200));
    script.PointerUp({500, 900}, 1);
    tw.Step();
    // Finger 2 is still down here, yet lifting finger 1 ends the drag.
    EXPECT_FALSE(stick->IsDragging());
    EXPECT_EQ(stick->Direction(), Vector2(0, 0));
    // The next press floats the base again.
    Press({50, 60});
    tw.Step();
    // This point is less than a radius from the screen's corner, and the base still goes exactly
    // there.
    EXPECT_EQ(stick->BasePosition(), Vector2(50, 60));
}

TEST_F(JoystickFixture, PressOnAButtonDoesNotStartTheStick) {
    auto* canvasGo = tw.Create("Hud");
    canvasGo->AddComponent<Canvas>();
    auto* go = tw.Create("Settings", &canvasGo->GetTransform());
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->sizeDelta = {100, 100};
    go->AddComponent<Image>();
    int clicks = 0;
    Subscription clicked = go->AddComponent<Button>()->OnClick.Add([&] { ++clicks; });

    Press({50, 50});
    // The finger leaves the 100 x 100 button, but who owns it was settled by the press, so the
    // stick stays still.
    Move({50, 150});
    tw.Step();
    EXPECT_FALSE(stick->IsDragging());
    EXPECT_EQ(stick->Direction(), Vector2(0, 0));
    // Released back over the button, so the click counts although the finger left it in between.
    script.PointerUp({50, 50}, 1);
    tw.Step();
    EXPECT_EQ(clicks, 1);
    Press({400, 400});
    tw.Step();
    EXPECT_TRUE(stick->IsDragging());
}

TEST_F(JoystickFixture, HidingReleasesAndKeysSteerNormalised) {
    Press({300, 300});
    Move({380, 300});
    tw.Step();
    ASSERT_FLOAT_EQ(stick->Direction().x, 0.8f);
    stick->SetShown(false);
    EXPECT_EQ(stick->Direction(), Vector2(0, 0));
    EXPECT_FALSE(stick->IsDragging());
    Move({300, 380});
    tw.Step();
    EXPECT_EQ(stick->Direction(), Vector2(0, 0)) << "a hidden stick ignores the drag";
    // Lifts the finger that was down while hidden, so that the keys below are the only input left.
    script.PointerUp({0, 0}, 1);
    stick->SetShown(true);
    tw.Step();

    script.HoldKey(KeyCode::UpArrow);
    script.HoldKey(KeyCode::D);
    tw.Step();
    // Up and right add up to (1, 1), which is scaled to length 1: about 0.707 on both axes.
    EXPECT_NEAR(stick->Direction().x, std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(stick->Direction().y, std::sqrt(0.5f), 1e-5f);
    input.SetDebugKeysEnabled(true);  // D is a debug key now
    tw.Step();
    EXPECT_EQ(stick->Direction(), Vector2(0, 1));

    // Deactivating the object (the cafe's show/hide) zeroes it too.
    stick->GetGameObject().SetActive(false);
    // The up key is still held, so the zero comes from the deactivation and not from missing
    // input.
    EXPECT_EQ(stick->Direction(), Vector2(0, 0));
}

TEST_F(JoystickFixture, ScriptedDirectionRoundTripsAndScalesWithTheCanvas) {
    script.SetJoystickDirection(*stick, {0.6f, -0.8f});
    tw.Step();
    EXPECT_NEAR(stick->Direction().x, 0.6f, 1e-5f);
    EXPECT_NEAR(stick->Direction().y, -0.8f, 1e-5f);
    script.SetJoystickDirection(*stick, {0.05f, 0.0f});  // within the dead zone
    tw.Step();
    EXPECT_EQ(stick->Direction(), Vector2(0, 0));
    // A zero direction lifts the scripted finger, unlike the small one above, which just reads as
    // zero.
    script.SetJoystickDirection(*stick, {0, 0});
    tw.Step();
    EXPECT_FALSE(stick->IsDragging());

    // Under a canvas on a screen twice the reference size, the radius doubles in pixels.
    auto* canvasGo = tw.Create("Hud");
    canvasGo->AddComponent<Canvas>();
    stick->GetTransform().SetParent(&canvasGo->GetTransform());
    tw.World().GetSystem<UiSystem>().SetScreenSize({1440, 2560});
    EXPECT_FLOAT_EQ(stick->RadiusPixels(), 200.0f);
    Press({700, 700});
    Move({800, 700});
    tw.Step();
    // The finger is 100 px out of a radius of 200, hence 0.5.
    EXPECT_FLOAT_EQ(stick->Direction().x, 0.5f);
}
