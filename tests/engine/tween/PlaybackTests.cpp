/*
 * Checks how a single tween plays: loops, delay, pause, completion, killing, time scale and the
 * handling of bad arguments. The fixture holds one float that its standard tween drives from its
 * current value to 1, along with counters for the callbacks. The tests step the world frame by
 * frame, where half a second is 30 frames, and compare the value and the counters at chosen
 * frames. Callbacks capture the fixture or locals by reference, so these must outlive the
 * stepping.
 */
#include "engine/tween/Tweens.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace Engine;

namespace {

class PlaybackTest : public ::testing::Test {
protected:
    TestSupport::TestWorld tw;
    float value = 0.0f;
    int updates = 0, completions = 0, kills = 0;

    // 0 -> 1 over half a second, linear, counting its callbacks.
    Tween Make(float duration = 0.5f) {
        // The start value comes from the getter, so a test that plays a second tween must first
        // set value back to 0; otherwise it would run from 1 to 1.
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, 1.0f, duration)
            .SetEase(Ease::Linear)
            .OnUpdate([this] { ++updates; })
            .OnComplete([this] { ++completions; })
            .OnKill([this] { ++kills; });
    }
};

struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    // Value after that many frames (each loop is 30 frames).
    std::map<int, float> expected;
    int completeFrame;  // 0: never
};

// GoogleTest finds this overload through the namespace of the type and prints the case name
// instead of the raw bytes of the struct.
void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }

class LoopTest : public PlaybackTest, public ::testing::WithParamInterface<LoopCase> {};

}  // namespace

TEST_P(LoopTest, LoopsPlayTheirShape) {
    const LoopCase& c = GetParam();
    Tween t = Make().SetLoops(c.loops, c.type);
    int frame = 0;
    // The map iterates in ascending frame order, so the difference to step is always positive.
    for (auto [at, v] : c.expected) {
        tw.Step(at - frame);
        frame = at;
        EXPECT_NEAR(value, v, 1e-4f) << "frame " << frame;
        EXPECT_EQ(completions, c.completeFrame && frame >= c.completeFrame ? 1 : 0) << "frame " << frame;
        EXPECT_EQ(t.IsActive(), !c.completeFrame || frame < c.completeFrame) << "frame " << frame;
    }
}

// Examples with 30 frames per loop: Yoyo at frame 50 is 20 frames into its way back, so 1 - 20/30
// = 1/3. Incremental at frame 45 has one whole loop behind it and half of the next, so 1.5. Frame
// 3015 of the endless Yoyo follows 100 loops, an even number, so it is halfway forward again.
// Restart is sampled at 29 and 31, on either side of its jump back.
INSTANTIATE_TEST_SUITE_P(
    Tweens, LoopTest,
    ::testing::Values(
        LoopCase{"RestartTwice", 2, LoopType::Restart, {{15, 0.5f}, {29, 29 / 30.0f}, {31, 1 / 30.0f}, {45, 0.5f}, {60, 1.0f}, {70, 1.0f}}, 60},
        LoopCase{"YoyoThrice", 3, LoopType::Yoyo, {{15, 0.5f}, {30, 1.0f}, {45, 0.5f}, {60, 0.0f}, {75, 0.5f}, {90, 1.0f}, {99, 1.0f}}, 90},
        LoopCase{"YoyoTwiceEndsAtTheStart", 2, LoopType::Yoyo, {{30, 1.0f}, {50, 1 / 3.0f}, {60, 0.0f}, {70, 0.0f}}, 60},
        LoopCase{"IncrementalThrice", 3, LoopType::Incremental, {{15, 0.5f}, {30, 1.0f}, {45, 1.5f}, {60, 2.0f}, {75, 2.5f}, {90, 3.0f}, {95, 3.0f}}, 90},
        LoopCase{"YoyoForever", -1, LoopType::Yoyo, {{30, 1.0f}, {60, 0.0f}, {3015, 0.5f}, {6000, 0.0f}}, 0},
        LoopCase{"IncrementalForever", -1, LoopType::Incremental, {{300, 10.0f}, {315, 10.5f}}, 0}),
    [](const ::testing::TestParamInfo<LoopCase>& p) { return std::string(p.param.name); });

TEST_F(PlaybackTest, DelayHoldsTheTweenBackThenItPlaysItsFullDuration) {
    Make().SetDelay(0.25f);
    tw.Step(14);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(value, 0.0f);
    tw.Step();  // the delay is over: it plays from its start
    EXPECT_EQ(updates, 1);
    EXPECT_NEAR(value, 0.0f, 1e-6f);
    tw.Step(15);
    EXPECT_NEAR(value, 0.5f, 1e-5f);
    tw.Step(14);
    EXPECT_EQ(completions, 0);
    tw.Step();
    EXPECT_EQ(completions, 1);
    // The delay takes 15 frames and the tween updates on frames 15 to 45, both included, which
    // makes 31.
    EXPECT_EQ(updates, 31);
}

TEST_F(PlaybackTest, CompleteJumpsToTheEndAndFiresOnCompleteExactlyOnce) {
    struct Case {
        const char* name;
        int framesFirst;
        float delay;
        int loops;
    };
    const Case cases[] = {
        {"running", 10, 0.0f, 1},
        {"aboutToEnd", 29, 0.0f, 1},
        {"waitingForItsDelay", 10, 1.0f, 1},
        {"notYetStepped", 0, 0.0f, 1},
        {"yoyoInItsBackwardLoop", 40, 0.0f, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        value = 0.0f;
        updates = completions = kills = 0;
        Tween t = Make().SetDelay(c.delay).SetLoops(c.loops, LoopType::Yoyo);
        tw.Step(c.framesFirst);
        t.Complete();
        // A yoyo with an even number of loops ends where it began, so four loops give 0; a single
        // loop ends at 1.
        EXPECT_EQ(value, c.loops % 2 == 0 ? 0.0f : 1.0f);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(kills, 1);
        EXPECT_FALSE(t.IsActive());
        // The tween is over, so neither another Complete nor a completing Kill may fire the
        // callbacks again.
        t.Complete();
        t.Kill(true);
        tw.Step(60);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(kills, 1);
    }
}

TEST_F(PlaybackTest, CompleteOfAnEndlessTweenEndsTheLoopItIsIn) {
    Tween t = Make().SetLoops(-1, LoopType::Incremental);
    // 75 frames are 2.5 loops. There is no last loop to jump to, so completing ends the third one
    // at 3.
    tw.Step(75);  // in the third loop: 2 .. 3
    t.Complete();
    EXPECT_NEAR(value, 3.0f, 1e-5f);
    EXPECT_EQ(completions, 1);
}

TEST_F(PlaybackTest, CompleteCalledFromItsOwnCallbacksDoesNotRepeatThem) {
    // Declared before it is assigned, because the callback captures it by reference and needs the
    // running tween when the first frame calls it.
    Tween t;
    t = Make().OnUpdate([&] {
        ++updates;
        t.Complete();
    });
    tw.Step();
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(kills, 1);
    // The bound rules out an update that keeps re-entering itself through Complete.
    EXPECT_LE(updates, 2);
}

TEST_F(PlaybackTest, KillStopsWhereItIsWithoutCompletingAndTheHandleGoesInert) {
    Tween t = Make();
    tw.Step(15);
    t.Kill();
    EXPECT_NEAR(value, 0.5f, 1e-5f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(kills, 1);
    // A kept handle to a gone tween is harmless.
    t.SetEase(Ease::InBack).SetDelay(1.0f).SetLoops(3).OnComplete([&] { completions += 100; });
    t.Kill();
    t.Complete();
    t.Play();
    tw.Step(60);
    EXPECT_NEAR(value, 0.5f, 1e-5f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(t.Duration(), 0.0f);
    EXPECT_FALSE(Tween().IsActive());
}

TEST_F(PlaybackTest, PauseHoldsTheTweenAndPlayResumesItWhereItWas) {
    Tween t = Make();
    tw.Step(10);
    t.Pause();
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    tw.Step(100);
    EXPECT_NEAR(value, 10 / 30.0f, 1e-5f);
    t.Play();
    // 10 frames before the pause and 20 after it make up the 30 of the tween; the 100 paused
    // frames do not count.
    tw.Step(20);
    EXPECT_EQ(completions, 1);
}

TEST_F(PlaybackTest, ScaledTweensFollowTheTimeScaleAndUnscaledOnesDoNot) {
    float real = 0.0f;
    Make();
    Tweens::Float(0.0f, 1.0f, 0.5f, [&](float v) { real = v; }).SetEase(Ease::Linear).SetUpdate(true);
    Time::SetTimeScale(0.5f);
    // At half speed 30 frames are a quarter of a second of scaled time, so the scaled tween is
    // halfway while the unscaled one is done.
    tw.Step(30);
    EXPECT_NEAR(value, 0.5f, 1e-5f);
    EXPECT_NEAR(real, 1.0f, 1e-5f);
    Time::SetTimeScale(0.0f);
    tw.Step(30);
    EXPECT_NEAR(value, 0.5f, 1e-5f);
    // The scale is set through Time and not through the fixture's world, so the test puts it back
    // itself.
    Time::SetTimeScale(1.0f);
}

TEST_F(PlaybackTest, TweensStartedByTweenCallbacksBeginInTheNextFrame) {
    float second = 0.0f;
    Make(0.25f).OnComplete([&] {
        Tweens::Float(0.0f, 1.0f, 0.25f, [&](float v) { second = v; }).SetEase(Ease::Linear);
    });
    tw.Step(15);
    // The first tween ends on frame 15. Had the new one advanced in that same frame, it would
    // already stand at 1/15.
    EXPECT_EQ(second, 0.0f);
    tw.Step(15);
    EXPECT_NEAR(second, 1.0f, 1e-5f);
}

TEST_F(PlaybackTest, BadValuesAreLoggedAndReplacedBySafeOnes) {
    LogCapture log;
    Tween zero = Make(-2.0f);  // negative duration: plays as an instant tween
    tw.Step();
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(zero.IsActive());

    value = 0.0f;
    Tween t = Make().SetDelay(-1.0f).SetLoops(0);
    tw.Step(30);
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(t.IsActive());
    // One warning each for the negative duration, the negative delay and the zero loop count. The
    // last two fall back to no delay and a single loop, which is why the tween ends after 30
    // frames.
    EXPECT_EQ(log.CountAtLevel(LogLevel::Warning), 3);

    // Without a getter there is no start value to read, so this is an error and yields an inactive
    // handle, not a corrected tween.
    Tween none = Tweens::To(std::function<float()>{}, [this](float v) { value = v; }, 5.0f, 1.0f);
    EXPECT_FALSE(none.IsActive());
    EXPECT_EQ(log.CountAtLevel(LogLevel::Error), 1);

    GameObject* go = tw.Create("coin");
    float y = go->GetTransform().Position().y;
    Tweens::Jump(go->GetTransform(), Math::Zero, 1.0f, 0, 0.5f).SetEase(Ease::Linear);
    tw.Step(15);
    EXPECT_GT(go->GetTransform().Position().y, y);  // zero jumps became one
    EXPECT_EQ(log.CountAtLevel(LogLevel::Warning), 4);
}

// A pop-in element: hiding it during its show first jumps the show to its end, then shrinks it
// from full scale and switches it off when the shrink completes.
TEST_F(PlaybackTest, HidingDuringAShowCompletesTheShowThenShrinksFromFullScale) {
    GameObject* label = tw.Create("label");
    Transform& t = label->GetTransform();
    t.SetLocalScale(Math::Zero);
    Tween current = Tweens::Scale(t, 1.0f, 0.5f).SetEase(Ease::InOutCubic);
    tw.Step(10);
    // After a third of the time the in-out cubic is at 0.5 * (2/3)^3, about 0.15. The assertion
    // makes sure the show is really unfinished before it is completed.
    ASSERT_LT(t.LocalScale().x, 0.5f);
    current.Complete();
    EXPECT_EQ(t.LocalScale(), Math::One);
    current = Tweens::Scale(t, 0.0f, 0.5f).SetEase(Ease::InOutCubic).OnComplete([label] { label->SetActive(false); });
    tw.Step(15);
    // Shrinking from the interrupted scale of about 0.15 would give roughly 0.07 here.
    EXPECT_NEAR(t.LocalScale().x, 0.5f, 1e-5f);  // in-out-cubic is halfway at half time
    EXPECT_TRUE(label->ActiveSelf());
    tw.Step(15);
    EXPECT_EQ(t.LocalScale(), Math::Zero);
    EXPECT_FALSE(label->ActiveSelf());
    EXPECT_FALSE(current.IsActive());
}
