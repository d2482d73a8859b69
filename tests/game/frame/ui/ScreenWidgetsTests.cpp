/*
 * Checks the width-tweened fill bar, the screen that shows through its canvas, the fading black
 * image and the sliding toggle. The widgets are built by hand in a TestWorld, since the tests wire
 * them through AddComponent, SetData and, for the two fills, Init. Time moves only when a test
 * steps the world, so values read right after a call show its immediate effect and values read
 * after Step show the tween. The step counts are chosen against the tween durations: a short run
 * must stop in mid-tween and a longer one must pass its end.
 */
#include "support/TestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/ui/CustomFill.h"
#include "game/frame/ui/FillScreenView.h"
#include "game/frame/ui/UIScreen.h"
#include "game/frame/ui/UIVirtualToggle.h"

#include <gtest/gtest.h>

using Content::Scripts::UI::CustomFill;

namespace {

struct Bar {
    Engine::RectTransform* rect = nullptr;
    CustomFill* fill = nullptr;
};

// The width has to be on the rect before Init runs, because Init reads it as the full size and
// then sets it to zero. The height of 20 is there so a test can see that only x changes.
Bar MakeBar(TestSupport::TestWorld& tw, float width) {
    Engine::GameObject* go = tw.Create("Bar");
    Bar b;
    b.rect = go->AddComponent<Engine::RectTransform>();
    b.rect->sizeDelta = {width, 20.0f};
    b.fill = go->AddComponent<CustomFill>();
    b.fill->SetData(b.rect);
    b.fill->Init();
    return b;
}

// Counts the running tweens of the whole world, not those of one bar, so callers compare it with a
// count taken earlier.
size_t RunningTweens(TestSupport::TestWorld& tw) { return tw.World().GetSystem<Engine::TweenSystem>().ActiveCount(); }

// Init takes the width as full and empties the bar; the same value twice is one tween; a value past
// full fills to full and is remembered as 1.
TEST(CustomFill, FillTweensTheWidthOnceAndClampsPastFull) {
    TestSupport::TestWorld tw;
    Bar bar = MakeBar(tw, 200.0f);
    EXPECT_FLOAT_EQ(bar.fill->MaxFillSize(), 200.0f);
    EXPECT_FLOAT_EQ(bar.rect->sizeDelta.x, 0.0f);
    EXPECT_FLOAT_EQ(bar.rect->sizeDelta.y, 20.0f);
    const size_t before = RunningTweens(tw);
    // Half of the full width of 200 gives a target of 100. The repeated call must not start a
    // second tween, so the count rises by one.
    bar.fill->Fill(0.5f, 0.25f);
    bar.fill->Fill(0.5f, 0.25f);
    EXPECT_EQ(RunningTweens(tw), before + 1);
    // Eight steps fall short of the 0.25 s, so the width is still between 0 and 100; the ten
    // further steps take it past the end.
    tw.Step(8);
    EXPECT_GT(bar.rect->sizeDelta.x, 0.0f);
    EXPECT_LT(bar.rect->sizeDelta.x, 100.0f);
    tw.Step(10);
    EXPECT_FLOAT_EQ(bar.rect->sizeDelta.x, 100.0f);
    bar.fill->Fill(1.7f, 0.1f);
    // Read before any step: the clamped value is remembered when Fill is called, not when the
    // tween arrives.
    EXPECT_FLOAT_EQ(bar.fill->LastValue(), 1.0f);
    tw.Step(10);
    EXPECT_FLOAT_EQ(bar.rect->sizeDelta.x, 200.0f);
    // The lower end clamps as well: -3 is remembered as 0 and empties the bar.
    bar.fill->Fill(-3.0f, 0.1f);
    tw.Step(10);
    EXPECT_FLOAT_EQ(bar.rect->sizeDelta.x, 0.0f);
    EXPECT_FLOAT_EQ(bar.fill->LastValue(), 0.0f);
}

TEST(CustomFill, ApproximatelyIsRelativeWithAFloorAtTheSmallestFloats) {
    // Floats near 0.5 are about 6e-8 apart, so adding 1e-8 rounds back to 0.5 and both arguments
    // are the same number.
    EXPECT_TRUE(CustomFill::Approximately(0.5f, 0.5f + 1e-8f));
    EXPECT_FALSE(CustomFill::Approximately(0.5f, 0.5001f));
    EXPECT_TRUE(CustomFill::Approximately(0.0f, 0.0f));
    // Near zero a relative tolerance shrinks to almost nothing, so only the floor is left, and it
    // must lie below 1e-30.
    EXPECT_FALSE(CustomFill::Approximately(0.0f, 1e-30f));
    // A gap of 0.5 passes here because it is only 5e-7 of the value, while the much smaller gap of
    // 0.0001 at 0.5 fails above, being 2e-4 of it.
    EXPECT_TRUE(CustomFill::Approximately(1e6f, 1e6f + 0.5f));
}

// A screen shows and hides by its own canvas; the black fill fades in and out.
TEST(ScreenFramework, AScreenSwitchesItsCanvasAndTheFillFades) {
    TestSupport::TestWorld tw;
    Engine::GameObject* go = tw.Create("Screen");
    auto* canvas = go->AddComponent<Engine::Canvas>();
    auto* screen = go->AddComponent<Content::Scripts::UI::Base::UIScreen>();
    screen->Hide();
    EXPECT_FALSE(canvas->Enabled());
    EXPECT_FALSE(screen->IsShown());
    screen->Show();
    EXPECT_TRUE(canvas->Enabled());
    auto* image = tw.Create("Black", &go->GetTransform())->AddComponent<Engine::Image>();
    auto* fill = go->AddComponent<Content::Scripts::UI::FillScreenView>();
    fill->SetData(image);
    fill->Init();
    // Init must already leave the image transparent, or the screen would be covered before anyone
    // asks for a fade.
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);
    EXPECT_FLOAT_EQ(image->color.r, 0.0f);
    fill->EnableFill(true, 0.5f);
    // Forty steps outlast the 0.5 s fade, so alpha is exactly 1; the fifteen steps of the fade-out
    // stop partway, so alpha lies strictly between the ends.
    tw.Step(40);
    EXPECT_FLOAT_EQ(image->color.a, 1.0f);
    fill->EnableFill(false, 0.5f);
    tw.Step(15);
    EXPECT_GT(image->color.a, 0.0f);
    EXPECT_LT(image->color.a, 1.0f);
}

struct Switch {
    UiKit::UIVirtualToggle* toggle = nullptr;
    Engine::RectTransform* handle = nullptr;
    Engine::Image* handleImage = nullptr;
    Engine::Image* background = nullptr;
    Engine::Button* button = nullptr;
};

// The handle gets its place before the toggle is added, because that x becomes the off position
// and its mirror image the on position: -24 gives 24. The y of 3 is not zero so the tests can tell
// that a slide leaves it alone.
Switch MakeSwitch(TestSupport::TestWorld& tw) {
    Switch s;
    Engine::GameObject* go = tw.Create("Toggle");
    go->AddComponent<Engine::RectTransform>();
    s.background = go->AddComponent<Engine::Image>();
    s.background->sprite = "SwitchOff";
    s.button = go->AddComponent<Engine::Button>();
    Engine::GameObject* h = tw.Create("Handle", &go->GetTransform());
    s.handle = h->AddComponent<Engine::RectTransform>();
    s.handle->anchoredPosition = {-24.0f, 3.0f};
    s.handleImage = h->AddComponent<Engine::Image>();
    s.handleImage->sprite = "Knob";
    s.toggle = go->AddComponent<UiKit::UIVirtualToggle>();
    s.toggle->SetData({s.handle, s.handleImage, "Star", "Knob", s.background, "SwitchOn", "SwitchOff", s.button, 0.2f});
    return s;
}

// A touch slides the handle to the mirrored side with a cross-fade, then reports; a touch while it
// slides does nothing.
TEST(VirtualToggle, ATouchSlidesCrossFadesAndReportsOnceItArrives) {
    TestSupport::TestWorld tw;
    Switch s = MakeSwitch(tw);
    EXPECT_FLOAT_EQ(s.toggle->PositionOff(), -24.0f);
    EXPECT_FLOAT_EQ(s.toggle->PositionOn(), 24.0f);
    std::vector<bool> reported;
    auto sub = s.toggle->OnToggle.Add([&](bool on) { reported.push_back(on); });
    s.button->Press();
    EXPECT_TRUE(s.toggle->IsAnimating());
    // Four steps are still inside the 0.2 s slide, which is what makes the next press a mid-slide
    // one.
    tw.Step(4);
    s.button->Press();  // mid-slide: ignored
    EXPECT_LT(s.handleImage->color.a, 1.0f) << "fading";
    EXPECT_GT(s.handle->anchoredPosition.x, -24.0f);
    EXPECT_TRUE(reported.empty());
    tw.Step(12);
    // Sixteen steps in all cover the slide. A single true shows that the ignored press was neither
    // queued nor turned into a slide back.
    EXPECT_EQ(reported, std::vector<bool>{true});
    EXPECT_TRUE(s.toggle->State());
    EXPECT_FALSE(s.toggle->IsAnimating());
    EXPECT_FLOAT_EQ(s.handle->anchoredPosition.x, 24.0f);
    EXPECT_FLOAT_EQ(s.handle->anchoredPosition.y, 3.0f);
    EXPECT_EQ(s.background->sprite, "SwitchOn");
    EXPECT_EQ(s.handleImage->sprite, "Star");
    EXPECT_FLOAT_EQ(s.background->color.a, 1.0f);
    // Once the toggle is at rest a press counts again, and this one goes back and reports false.
    s.button->Press();
    tw.Step(16);
    EXPECT_EQ(reported, (std::vector<bool>{true, false}));
    EXPECT_EQ(s.background->sprite, "SwitchOff");
    EXPECT_FLOAT_EQ(s.handle->anchoredPosition.x, -24.0f);
}

// SetState places at once without an event; the state it already has changes nothing.
TEST(VirtualToggle, SetStatePlacesAtOnceWithoutAnEvent) {
    TestSupport::TestWorld tw;
    Switch s = MakeSwitch(tw);
    int events = 0;
    auto sub = s.toggle->OnToggle.Add([&](bool) { ++events; });
    // A new toggle is already off, so this call is the one that must change nothing.
    s.toggle->SetState(false);
    EXPECT_FLOAT_EQ(s.handle->anchoredPosition.x, -24.0f);
    EXPECT_EQ(s.handleImage->sprite, "Knob");
    s.toggle->SetState(true);
    EXPECT_TRUE(s.toggle->State());
    // No step has run since SetState, so a handle that slid instead of jumping would still be near
    // -24 here.
    EXPECT_FLOAT_EQ(s.handle->anchoredPosition.x, 24.0f);
    EXPECT_FLOAT_EQ(s.handle->anchoredPosition.y, 3.0f);
    EXPECT_EQ(s.background->sprite, "SwitchOn");
    EXPECT_EQ(s.handleImage->sprite, "Star");
    EXPECT_FALSE(s.toggle->IsAnimating());
    EXPECT_EQ(events, 0);
}

}  // namespace
