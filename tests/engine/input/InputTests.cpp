/*
 * Checks that key, gamepad and pointer events turn into per-frame input state. Events are pushed
 * directly, played by ScriptedInput or translated from SDL events, and the tests read the result
 * back from Input after the next tw.Step(). Edge queries such as GetKeyDown hold for the one frame
 * in which the change arrived, so the number of steps between an event and a check matters.
 */
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/SdlInput.h"
#include "support/TestWorld.h"

#include <SDL.h>
#include <gtest/gtest.h>

using namespace Engine;

class InputFixture : public ::testing::Test {
protected:
    TestSupport::TestWorld tw;
    // Initialised from tw, so tw has to stay declared above both references.
    Input& input = tw.World().GetSystem<Input>();
    ScriptedInput& script = tw.World().GetSystem<ScriptedInput>();
};

TEST_F(InputFixture, KeyPressLastsOneFrameAndHoldLastsUntilRelease) {
    script.PressKey(KeyCode::F11);
    EXPECT_FALSE(input.GetKeyDown(KeyCode::F11)) << "not before the frame";
    tw.Step();
    EXPECT_TRUE(input.GetKeyDown(KeyCode::F11));
    EXPECT_TRUE(input.GetKey(KeyCode::F11));
    // PressKey needs no release call: the key goes up by itself on the frame after the press.
    tw.Step();
    EXPECT_FALSE(input.GetKeyDown(KeyCode::F11));
    EXPECT_FALSE(input.GetKey(KeyCode::F11));
    EXPECT_TRUE(input.GetKeyUp(KeyCode::F11));
    tw.Step();
    EXPECT_FALSE(input.GetKeyUp(KeyCode::F11));

    // Down and up between two frames: seen as pressed and released in the same frame.
    input.Push(InputEvent::KeyDown(KeyCode::Space));
    // No Step between the two pushes, so the frame ends with the key up and yet reports both
    // edges.
    input.Push(InputEvent::KeyUp(KeyCode::Space));
    tw.Step();
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(input.GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(input.GetKey(KeyCode::Space));

    // Held keys stay held; lost focus releases them so nothing sticks.
    script.HoldKey(KeyCode::Escape);
    tw.Step(3);
    EXPECT_TRUE(input.GetKey(KeyCode::Escape));
    EXPECT_FALSE(input.GetKeyDown(KeyCode::Escape));
    input.ReleaseAll();
    tw.Step();
    EXPECT_FALSE(input.GetKey(KeyCode::Escape));
    EXPECT_TRUE(input.GetKeyUp(KeyCode::Escape));
    // Out-of-range codes are ignored, not read past the table.
    input.Push(InputEvent::KeyDown(static_cast<KeyCode>(5000)));
    tw.Step();
    EXPECT_FALSE(input.GetKey(static_cast<KeyCode>(5000)));
}

struct AxisCase {
    const char* name;
    std::vector<KeyCode> keys;
    bool debugKeys;
    float horizontal, vertical;
};
class AxisTest : public InputFixture, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(AxisTest, KeysDriveTheAxes) {
    const AxisCase& c = GetParam();
    input.SetDebugKeysEnabled(c.debugKeys);
    for (KeyCode k : c.keys) script.HoldKey(k);
    // Exactly one step: GetDebugKeyDown below is true just for the frame in which the keys go
    // down.
    tw.Step();
    EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), c.horizontal);
    EXPECT_FLOAT_EQ(input.GetAxis("Vertical"), c.vertical);
    for (KeyCode k : c.keys) EXPECT_EQ(input.GetDebugKeyDown(k), c.debugKeys);
}

// Opposites adds -1 and 1 to get 0, while D with RightArrow would add up to 2 and is clamped to 1.
// With debug keys on, letters stop steering but arrows still do. The case names become test name
// suffixes, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, AxisTest,
    ::testing::Values(AxisCase{"Arrows", {KeyCode::RightArrow, KeyCode::UpArrow}, false, 1, 1},
                      AxisCase{"Opposites", {KeyCode::LeftArrow, KeyCode::RightArrow}, false, 0, 0},
                      AxisCase{"Wasd", {KeyCode::A, KeyCode::S}, false, -1, -1},
                      AxisCase{"ArrowAndLetterClamp", {KeyCode::D, KeyCode::RightArrow}, false, 1, 0},
                      AxisCase{"LettersAreDebugKeys", {KeyCode::A, KeyCode::W}, true, 0, 0},
                      AxisCase{"ArrowsStillSteerWithDebugKeys", {KeyCode::DownArrow}, true, 0, -1}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(InputFixture, GamepadStickHasADeadZoneAndDisconnectZeroesIt) {
    script.SetGamepadStick({0.1f, 0.05f});
    tw.Step();
    EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f);
    script.SetGamepadStick({1.0f, 0.0f});
    tw.Step();
    EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 1.0f);
    script.SetGamepadStick({-0.575f, 0.0f});  // halfway between the dead zone and the edge
    tw.Step();
    // The range past the dead zone of 0.15 is stretched to 0..1: (0.575 - 0.15) / (1 - 0.15) =
    // 0.5, with the sign kept.
    EXPECT_NEAR(input.GetAxis("Horizontal"), -0.5f, 1e-5f);
    EXPECT_NEAR(input.GetGamepadAxis(0, GamepadAxis::LeftX), -0.5f, 1e-5f);
    input.Push(InputEvent::GamepadDisconnected(0));
    tw.Step();
    EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f);
    EXPECT_FALSE(input.IsGamepadConnected(0));
    // Bad values and pads are ignored.
    input.Push(InputEvent::GamepadAxisMoved(9, GamepadAxis::LeftX, 1.0f));
    input.Push(InputEvent::GamepadAxisMoved(0, GamepadAxis::LeftX, std::nanf("")));
    tw.Step();
    EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f);
}

TEST_F(InputFixture, UnknownAxisReadsZeroWithOneWarning) {
    // Must exist before the first GetAxis call, which is the one that logs.
    LogCapture log;
    EXPECT_EQ(input.GetAxis("Jump"), 0.0f);
    EXPECT_EQ(input.GetAxis("Jump"), 0.0f);
    EXPECT_EQ(log.CountAtLevel(LogLevel::Warning), 1);
}

TEST_F(InputFixture, PointersReportPressMoveAndReleaseInOrder) {
    // Pointer 3 goes down in the first step, reaches the end point in the next two, goes up in the
    // fourth and is gone in the fifth. It is looked up again after each group of steps because the
    // entry can vanish.
    script.Drag({10, 10}, {30, 50}, 2, 3);
    tw.Step();
    const PointerState* p = input.FindPointer(3);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->downThisFrame);
    EXPECT_EQ(p->pressPosition, Vector2(10, 10));
    tw.Step(2);
    p = input.FindPointer(3);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->position, Vector2(30, 50));
    EXPECT_FALSE(p->downThisFrame);
    tw.Step();
    p = input.FindPointer(3);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->upThisFrame);
    EXPECT_FALSE(p->pressed);
    ASSERT_EQ(input.PointerEvents().size(), 1u);
    EXPECT_EQ(input.PointerEvents()[0].type, PointerEvent::Type::Up);
    tw.Step();
    EXPECT_EQ(input.FindPointer(3), nullptr);
    EXPECT_TRUE(script.Idle());
}

TEST_F(InputFixture, SdlEventsBecomeEngineEvents) {
    SdlInput sdl(input);
    sdl.SetViewport(360, 640, 720, 1280);  // a high-density screen: 2 pixels per window point
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_F11;
    EXPECT_TRUE(sdl.HandleEvent(e));
    // The same event with another key, so a repeat that slipped through would show as LeftArrow
    // held rather than hide behind F11.
    e.key.repeat = 1;
    e.key.keysym.sym = SDLK_LEFT;  // a repeat is not a new press
    sdl.HandleEvent(e);

    SDL_Event m{};
    m.type = SDL_MOUSEBUTTONDOWN;
    m.button.button = SDL_BUTTON_LEFT;
    m.button.x = 10;
    m.button.y = 40;  // 40 points from the top
    sdl.HandleEvent(m);

    SDL_Event synthetic = m;
    synthetic.button.which = SDL_TOUCH_MOUSEID;
    synthetic.button.x = 300;
    sdl.HandleEvent(synthetic);

    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    f.tfinger.fingerId = 77;
    f.tfinger.x = 0.25f;
    f.tfinger.y = 0.75f;
    sdl.HandleEvent(f);

    SDL_Event other{};
    other.type = SDL_QUIT;
    EXPECT_FALSE(sdl.HandleEvent(other));
    tw.Step();

    EXPECT_TRUE(input.GetKeyDown(KeyCode::F11));
    EXPECT_FALSE(input.GetKey(KeyCode::LeftArrow));
    const PointerState* mouse = input.FindPointer(0);
    ASSERT_NE(mouse, nullptr);
    // SDL counts y from the top in points, the engine from the bottom in pixels: x = 10 * 2 = 20
    // and y = 1280 - 40 * 2 = 1200.
    EXPECT_EQ(mouse->position, Vector2(20, 1280 - 80));
    const PointerState* finger = input.FindPointer(1);
    ASSERT_NE(finger, nullptr);
    // Finger positions are fractions of the screen: 0.25 * 720 = 180 and 1280 - 0.75 * 1280 = 320.
    // SDL's id 77 has become pointer 1.
    EXPECT_EQ(finger->position, Vector2(180, 320));
    EXPECT_EQ(input.Pointers().size(), 2u) << "the mouse event made up from the touch is dropped";

    f.type = SDL_FINGERUP;
    sdl.HandleEvent(f);
    tw.Step();
    EXPECT_TRUE(input.FindPointer(1)->upThisFrame);
    EXPECT_EQ(SdlInput::TranslateKey(SDLK_w), KeyCode::W);
    EXPECT_EQ(SdlInput::TranslateKey(SDLK_CAPSLOCK), KeyCode::None);
}
