/*
 * Checks how tweens, intervals and callbacks are laid out on a sequence's timeline and in which
 * frame each one runs. Probe tweens write the fixture's frame counter into maps when they start
 * and complete, and append their names to an event list, so a test can compare whole schedules at
 * once. A sequence is built up before its first step; from then on it drives its children, and
 * both new tweens and direct control of a child are refused.
 */
#include "engine/tween/Tweens.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace Engine;

namespace {

class SequenceTest : public ::testing::Test {
protected:
    TestSupport::TestWorld tw;
    GameObject* go = tw.Create("coin");
    // Initialised from go, which in turn needs tw, so these three members must stay in this order.
    Transform& tr = go->GetTransform();
    int frame = 0;
    std::map<std::string, int> started, completed;
    std::vector<std::string> events;

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // Counted up before the world steps, so a callback sees the number of the frame it
            // runs in, starting at 1.
            ++frame;
            tw.Step();
        }
    }
    // A linear tween of a private value that records when it starts and ends.
    Tween Probe(const std::string& name, float duration) {
        // Map nodes do not move when further names are added, so the pointer held by the two
        // lambdas stays valid.
        auto* slot = &values[name];
        return Tweens::To([slot] { return *slot; }, [slot](float v) { *slot = v; }, 1.0f, duration)
            .SetEase(Ease::Linear)
            .OnStart([this, name] { started[name] = frame; })
            .OnComplete([this, name] {
                completed[name] = frame;
                events.push_back(name);
            });
    }
    std::map<std::string, float> values;
};

}  // namespace

// Before the prepend, A covers 0 to 0.5 s, B 0.5 to 1, C joins B at 0.5 and D sits at 0.25 to
// 0.75. The prepended half second shifts all of them by 30 frames, so D starts at 15 + 30 = 45 and
// the total grows from 1 to 1.5 s.
TEST_F(SequenceTest, AppendJoinInsertAndPrependPlaceTweensOnTheTimeline) {
    Sequence s = Tweens::CreateSequence();
    s.Append(Probe("A", 0.5f));
    s.Append(Probe("B", 0.5f));
    s.Join(Probe("C", 0.25f));
    s.Insert(0.25f, Probe("D", 0.5f));
    s.AppendCallback([this] { events.push_back("callback"); });
    s.PrependInterval(0.5f);
    s.OnComplete([this] {
        completed["sequence"] = frame;
        events.push_back("sequence");
    });
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    Step(100);
    EXPECT_EQ(started, (std::map<std::string, int>{{"A", 30}, {"B", 60}, {"C", 60}, {"D", 45}}));
    EXPECT_EQ(completed, (std::map<std::string, int>{{"A", 60}, {"B", 90}, {"C", 75}, {"D", 75}, {"sequence", 90}}));
    // C and D both end on frame 75. D is reported first although it was added later, as it starts
    // earlier on the timeline.
    EXPECT_EQ(events, (std::vector<std::string>{"A", "D", "C", "B", "callback", "sequence"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, LaterTweensStartFromWhereEarlierOnesLeftTheValue) {
    tr.SetPosition(Math::Zero);
    Sequence s = Tweens::CreateSequence();
    s.Append(Tweens::Move(tr, {1.0f, 0.0f, 0.0f}, 0.5f).SetEase(Ease::Linear));
    s.Append(Tweens::Move(tr, {3.0f, 0.0f, 0.0f}, 0.5f).SetEase(Ease::Linear));
    s.AppendInterval(0.5f);
    int done = 0;
    s.OnComplete([&] { ++done; });
    Step(45);
    // The second move reads its start when its turn comes: from 1, halfway to 3 is 2. Reading it
    // while the sequence was built would give 1.5.
    EXPECT_NEAR(tr.Position().x, 2.0f, 1e-4f);
    Step(44);
    EXPECT_EQ(done, 0);  // the trailing interval still runs
    EXPECT_NEAR(tr.Position().x, 3.0f, 1e-5f);
    Step();
    EXPECT_EQ(done, 1);
}

TEST_F(SequenceTest, ParallelCoinThrowEndsOnceEverythingEnded) {
    tr.SetPosition(Math::Zero);
    tr.SetLocalScale(Math::Zero);
    Sequence s = Tweens::CreateSequence();
    s.Append(Tweens::Jump(tr, {2.0f, 0.0f, 4.0f}, 1.5f, 1, 0.5f));
    s.Join(Tweens::Scale(tr, 1.0f, 0.25f));
    s.Join(Tweens::Rotate(tr, {0.0f, 300.0f, 0.0f}, 0.75f));
    int back = 0;
    s.OnComplete([&] { ++back; });
    Step(15);
    EXPECT_EQ(tr.LocalScale(), Math::One);
    Step(15);
    EXPECT_LT(Math::Distance(tr.Position(), {2.0f, 0.0f, 4.0f}), 1e-5f);
    EXPECT_EQ(back, 0);
    // Jump and scale are done by frame 30, but the joined rotation lasts 0.75 s, so the sequence
    // ends with its longest member on frame 45.
    Step(15);
    EXPECT_EQ(back, 1);
    EXPECT_LT(Math::Angle(tr.Rotation(), Math::Euler(0.0f, 300.0f, 0.0f)), 0.05f);
}

TEST_F(SequenceTest, RestartLoopsReplayTheTimelineFromItsStartValues) {
    tr.SetLocalPosition(Math::Zero);
    Sequence s = Tweens::CreateSequence();
    int moves = 0, callbacks = 0;
    s.Append(Tweens::LocalMove(tr, {1.0f, 0.0f, 0.0f}, 0.25f).SetEase(Ease::Linear).OnComplete([&] { ++moves; }));
    s.Append(Tweens::LocalMove(tr, {1.0f, 2.0f, 0.0f}, 0.25f).SetEase(Ease::Linear));
    s.AppendCallback([&] { ++callbacks; });
    s.SetLoops(2);
    Step(30);
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(callbacks, 1);  // the boundary frame ends the first loop and starts the next
    // The second loop begins from the values of the first start, not from where the first loop
    // ended; x is back at 0 instead of staying at 1.
    EXPECT_NEAR(tr.LocalPosition().x, 0.0f, 1e-5f);
    Step(8);
    // 8 of the 15 frames of the first leg have passed, and y must stay at 0 until the second leg.
    EXPECT_NEAR(tr.LocalPosition().x, 8 / 15.0f, 1e-4f);
    EXPECT_NEAR(tr.LocalPosition().y, 0.0f, 1e-5f);
    Step(22);
    EXPECT_EQ(moves, 2);
    EXPECT_EQ(callbacks, 2);
    EXPECT_LT(Math::Distance(tr.LocalPosition(), {1.0f, 2.0f, 0.0f}), 1e-5f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, CompleteRunsEverythingLeftToItsEndAndFiresEachCompletionOnce) {
    Sequence s = Tweens::CreateSequence();
    s.Append(Probe("A", 0.5f));
    s.Append(Probe("B", 0.5f));
    s.AppendCallback([this] { events.push_back("callback"); });
    s.Append(Probe("C", 0.5f));
    int done = 0;
    s.OnComplete([&] { ++done; });
    // By frame 40 A has ended and B is 10 frames in. Completing must finish B, run the callback
    // and play C through, in timeline order and without reporting A again.
    Step(40);
    s.Complete();
    EXPECT_EQ(events, (std::vector<std::string>{"A", "B", "callback", "C"}));
    EXPECT_EQ(values, (std::map<std::string, float>{{"A", 1.0f}, {"B", 1.0f}, {"C", 1.0f}}));
    EXPECT_EQ(done, 1);
    s.Complete();
    Step(60);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(events.size(), 4u);
}

TEST_F(SequenceTest, SequencesNestAndADelayedSequenceWaits) {
    Sequence inner = Tweens::CreateSequence();
    inner.Append(Probe("A", 0.25f));
    inner.Append(Probe("B", 0.25f));
    Sequence outer = Tweens::CreateSequence();
    outer.Append(Probe("first", 0.25f));
    outer.Append(inner);
    outer.SetDelay(0.5f);
    Step(120);
    // The outer delay takes 30 frames and each tween 15, so the inner sequence starts at 45 and
    // its second tween at 60.
    EXPECT_EQ(started, (std::map<std::string, int>{{"first", 30}, {"A", 45}, {"B", 60}}));
    EXPECT_EQ(completed["B"], 75);
}

TEST_F(SequenceTest, TweensInASequenceAreDrivenByItOnly) {
    Tween child = Probe("A", 0.5f);
    Sequence s = Tweens::CreateSequence();
    s.Append(child);
    EXPECT_TRUE(child.IsInSequence());
    LogCapture log;
    child.Kill();
    child.Complete();
    child.Pause();
    EXPECT_EQ(log.CountAtLevel(LogLevel::Error), 3);
    Step(30);
    // The refused calls left no trace: the child still ends on its regular frame.
    EXPECT_EQ(completed["A"], 30);
}

TEST_F(SequenceTest, TweensThatCannotBePlacedAreRefusedWithAnError) {
    Tween running = Probe("running", 1.0f);
    // One frame is enough to make the first tween a running one, which can no longer be placed.
    Step();
    Tween taken = Probe("taken", 0.5f);
    Sequence other = Tweens::CreateSequence();
    other.Append(taken);
    Tween killed = Probe("killed", 0.5f);
    killed.Kill();

    Sequence s = Tweens::CreateSequence();
    LogCapture log;
    s.Append(running);
    s.Append(taken);
    s.Append(killed);
    s.Append(s);
    s.Append(Tween{});
    // One error each for a running tween, one owned by another sequence, a killed one, the
    // sequence itself and an empty handle. None of them adds to the duration.
    EXPECT_EQ(log.CountAtLevel(LogLevel::Error), 5);
    EXPECT_FLOAT_EQ(s.Duration(), 0.0f);
    // Gives the sequence a second of length, so it is still playing when the late append is tried.
    s.AppendInterval(1.0f);
    Step();
    s.Append(Probe("late", 0.5f));  // the sequence already plays
    EXPECT_EQ(log.CountAtLevel(LogLevel::Error), 6);
    // The refused tweens go on as they were.
    Step(60);
    EXPECT_EQ(completed["running"], 60);
    // Its own sequence was created after frame 1, so the tween plays on frames 2 to 31.
    EXPECT_EQ(completed["taken"], 31);
}

TEST_F(SequenceTest, AnEmptySequenceWithACallbackCompletesInItsFirstFrame) {
    Sequence s = Tweens::CreateSequence();
    int calls = 0, done = 0;
    s.AppendCallback([&] { ++calls; });
    s.OnComplete([&] { ++done; });
    // Nothing on the timeline takes time, so a single step must run both the callback and the
    // completion.
    Step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(done, 1);
}
