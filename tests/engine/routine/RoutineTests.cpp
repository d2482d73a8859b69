/*
 * Runs routines on a component in a test world and checks when they resume, what ends them and
 * what a stop leaves to finish. A test typically starts a coroutine on the shared host, steps the
 * world by whole frames and reads counters or lists that the coroutine wrote through pointers or
 * references. The expected numbers assume 60 frames a second, so 60 steps are one second of
 * unscaled time.
 */
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;

namespace {

struct Host : Component {};

// Waits before it records, so the first entry comes one full interval after the start. It has no
// end of its own, and the vector must outlive its last resume.
Routine Every(float seconds, std::vector<uint64_t>* frames) {
    for (;;) {
        co_await WaitForSeconds(seconds);
        frames->push_back(Time::FrameCount());
    }
}

// Counts before it waits: the start itself gives 1 and each later frame adds 1, which is where the
// expected counts come from.
Routine CountFrames(int* n) {
    for (;;) {
        ++*n;
        co_await NextFrame();
    }
}

class RoutineTest : public ::testing::Test {
protected:
    TestSupport::TestWorld tw;
    // Its initialiser uses tw, so it has to stay declared after it.
    Host* host = tw.Create("host")->AddComponent<Host>();
};

}  // namespace

TEST_F(RoutineTest, QuarterSecondLoopFiresFourTimesASecondAtSixtyFps) {
    std::vector<uint64_t> frames;
    host->StartRoutine(Every(0.25f, &frames));
    tw.Step(60);
    EXPECT_EQ(frames, (std::vector<uint64_t>{15, 30, 45, 60}));
}

TEST_F(RoutineTest, RunsAtOnceUpToTheFirstWait) {
    int n = 0;
    host->StartRoutine(CountFrames(&n));
    EXPECT_EQ(n, 1);
    tw.Step(3);
    EXPECT_EQ(n, 4);
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButDisablingTheComponentDoesNot) {
    int n = 0;
    host->StartRoutine(CountFrames(&n));
    host->SetEnabled(false);
    tw.Step(2);
    // 1 from the start plus 2 frames, although the component is disabled.
    EXPECT_EQ(n, 3);
    host->GetGameObject().SetActive(false);
    tw.Step(2);
    host->GetGameObject().SetActive(true);
    tw.Step(2);
    // Still 3: making the object active again does not revive a routine that its deactivation
    // ended.
    EXPECT_EQ(n, 3);
}

TEST_F(RoutineTest, DeactivatingAParentStopsChildRoutines) {
    GameObject* child = tw.Create("child", &host->GetTransform());
    int n = 0;
    RoutineHandle h = child->AddComponent<Host>()->StartRoutine(CountFrames(&n));
    host->GetGameObject().SetActive(false);
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, WaitUntilIsCheckedOncePerFrame) {
    int checks = 0;
    bool go = false, passed = false;
    // A lambda coroutine reads its captures from the lambda object, not from its own frame, so the
    // lambda has to be a named local that lives while the world steps.
    auto r = [&]() -> Routine {
        co_await WaitUntil([&] {
            ++checks;
            return go;
        });
        passed = true;
    };
    host->StartRoutine(r());
    EXPECT_EQ(checks, 1);  // checked once when the wait begins
    tw.Step(5);
    EXPECT_EQ(checks, 6);
    go = true;
    tw.Step();
    EXPECT_TRUE(passed);
    EXPECT_EQ(checks, 7);
}

TEST_F(RoutineTest, StopFromInsideRunsToTheNextWait) {
    int after = 0;
    RoutineHandle h;
    auto r = [&]() -> Routine {
        // The body runs up to here inside StartRoutine, before h is assigned. Without this wait,
        // Stop would be called on a handle that does not yet refer to this routine.
        co_await NextFrame();
        h.Stop();
        ++after;  // still runs: the step finishes
        co_await NextFrame();
        ++after;  // never reached
    };
    h = host->StartRoutine(r());
    tw.Step(3);
    EXPECT_EQ(after, 1);
}

TEST_F(RoutineTest, StopAllAndHandleState) {
    int a = 0, b = 0;
    RoutineHandle ha = host->StartRoutine(CountFrames(&a));
    RoutineHandle hb = host->StartRoutine(CountFrames(&b));
    EXPECT_TRUE(ha.IsRunning());
    host->StopAllRoutines();
    EXPECT_FALSE(ha.IsRunning());
    EXPECT_FALSE(hb.IsRunning());
    tw.Step(2);
    EXPECT_EQ(a + b, 2);
}

TEST_F(RoutineTest, ChildRoutineRunsToItsEndBeforeTheParentGoesOn) {
    std::vector<int> order;
    auto child = [&]() -> Routine {
        order.push_back(1);
        co_await WaitForSeconds(0.5f);
        order.push_back(2);
    };
    auto parent = [&]() -> Routine {
        co_await child();
        order.push_back(3);
    };
    host->StartRoutine(parent());
    // Half a second is 30 frames, so after 29 the child still waits. On frame 30 it finishes and
    // the parent goes on in that same frame.
    tw.Step(29);
    EXPECT_EQ(order, (std::vector<int>{1}));
    tw.Step(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(RoutineTest, ScaledAndRealTimeWaitsAndDelayedCalls) {
    Time::SetTimeScale(0.5f);
    bool scaled = false, real = false;
    host->Invoke(1.0f, [&] { scaled = true; });
    host->Invoke(1.0f, [&] { real = true; }, true);
    // At half speed 60 frames are 1 s of real time but 0.5 s of scaled time, so the scaled call
    // needs 120 frames.
    tw.Step(60);
    EXPECT_TRUE(real);
    EXPECT_FALSE(scaled);
    tw.Step(60);
    EXPECT_TRUE(scaled);
}

TEST_F(RoutineTest, FixedStepWaitResumesAfterEachPhysicsStep) {
    // With a physics step as long as a frame, 10 frames give 10 resumes.
    Time::SetFixedDeltaTime(1.0f / 60.0f);
    int steps = 0;
    auto r = [&]() -> Routine {
        for (;;) {
            co_await WaitForFixedUpdate();
            ++steps;
        }
    };
    host->StartRoutine(r());
    tw.Step(10);
    EXPECT_EQ(steps, 10);
}

TEST_F(RoutineTest, DestroyingTheObjectEndsItsRoutines) {
    int n = 0;
    RoutineHandle h = host->StartRoutine(CountFrames(&n));
    tw.World().Destroy(&host->GetGameObject());
    tw.Step();
    EXPECT_FALSE(h.IsRunning());
    tw.Step(2);
    // 1 at the start and 1 in the frame of the Destroy, which does not cut that frame's resume
    // short; the two later steps add nothing.
    EXPECT_EQ(n, 2);
}
