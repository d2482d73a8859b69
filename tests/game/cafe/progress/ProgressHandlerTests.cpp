/*
 * Checks a repeating timer by writing its five events to a journal and comparing their order,
 * frames and values with what each test expects. The fixture subscribes before a test adds
 * handlers of its own, so an event is journaled before a test reacts to it. Tests set the cycle
 * length, start the timer, step the world, and then read the journal along with the timer's own
 * state. The last two attach a fill image and a needle to the same timer and check that they
 * follow it and let go of it.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/cafe/progress/ProgressArrowPointer.h"
#include "game/cafe/progress/ProgressHandler.h"
#include "game/cafe/progress/ProgressHandlerView.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Content::Scripts::Cafe::Progress::ProgressArrowPointer;
using Content::Scripts::Cafe::Progress::ProgressHandler;
using Content::Scripts::Cafe::Progress::ProgressHandlerView;
using TestSupport::TestWorld;

namespace {

// The frame number shows which events were raised together. The value carries meaning for
// "progress" entries only and is zero for the others.
struct Entry {
    std::string name;
    uint64_t frame;
    double time;
    float value;
};

// A timer on its own object with every event written to one journal.
struct TimerFixture : ::testing::Test {
    TestWorld tw;
    ProgressHandler* timer = nullptr;
    std::vector<Entry> journal;
    // Declared last and so destroyed first, before the journal its handlers write to and the world
    // that holds the timer.
    std::vector<Engine::Subscription> listening;

    void SetUp() override {
        timer = tw.Create("Timer")->AddComponent<ProgressHandler>();
        auto log = [this](const char* name, float v = 0.0f) {
            journal.push_back({name, Engine::Time::FrameCount(), Engine::Time::TimeSinceStart(), v});
        };
        listening.push_back(timer->OnProcessingStarted.Add([log] { log("started"); }));
        listening.push_back(timer->OnProcessing.Add([log] { log("processing"); }));
        listening.push_back(timer->OnProgressChanged.Add([log](float v) { log("progress", v); }));
        listening.push_back(timer->OnProcessingDone.Add([log] { log("done"); }));
        listening.push_back(timer->OnProcessingStopped.Add([log] { log("stopped"); }));
        tw.Step();  // a frame has run, so the timer sees a real frame time from its first step
    }

    std::vector<Entry> Named(const std::string& name) const {
        std::vector<Entry> out;
        for (auto& e : journal)
            if (e.name == name) out.push_back(e);
        return out;
    }
};

TEST_F(TimerFixture, TwoSecondCyclesEndAtTwoFourSixEachFollowedByTheNextStartInTheSameFrame) {
    // In 6.5 s, cycles of 2 s end three times and leave 0.5 s of the fourth, so its progress is
    // 0.5 / 2 = 0.25.
    timer->Init(2.0f);
    const double t0 = Engine::Time::TimeSinceStart();
    timer->StartProgress();
    EXPECT_TRUE(timer->IsStarted());
    tw.StepSeconds(6.5);

    auto done = Named("done");
    ASSERT_EQ(done.size(), 3u);
    for (size_t i = 0; i < done.size(); ++i) {
        // A cycle can end only on a frame, so its end may come slightly after the exact multiple
        // of two seconds.
        EXPECT_NEAR(done[i].time - t0, 2.0 * (i + 1), 1.5 * TestWorld::Dt) << "cycle " << i;
        // The very next event is the next cycle's start, in the same frame.
        auto it = std::find_if(journal.begin(), journal.end(),
                               [&](const Entry& e) { return e.name == "done" && e.frame == done[i].frame; });
        ASSERT_NE(it + 1, journal.end());
        EXPECT_EQ((it + 1)->name, "started");
        EXPECT_EQ((it + 1)->frame, done[i].frame);
    }
    // Gaps between ends are exactly one cycle (to the frame).
    EXPECT_NEAR(done[2].time - done[1].time, 2.0, 0.5 * TestWorld::Dt);
    // One start comes from the call and one follows each of the three ends.
    EXPECT_EQ(Named("started").size(), 4u);
    // Every reported fraction is of the running cycle; the last of a cycle may pass 1 only slightly.
    for (auto& p : Named("progress")) {
        EXPECT_GT(p.value, 0.0f);
        // The last frame may overshoot the end by up to one frame time, which is half of Dt as a
        // fraction of a 2 s cycle.
        EXPECT_LT(p.value, 1.0f + TestWorld::Dt);
    }
    EXPECT_NEAR(timer->CurrentProgress(), 0.25f, 0.01f);
}

// Stopping does not depend on the timer running: the reset value goes out first, then the stopped
// event, so listeners can rely on seeing zero before the stop.
TEST_F(TimerFixture, StopOnAnIdleTimerStillReportsZeroThenStopped) {
    timer->StopProgress();
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_EQ(journal[0].name, "progress");
    EXPECT_EQ(journal[0].value, 0.0f);
    EXPECT_EQ(journal[1].name, "stopped");
    EXPECT_FALSE(timer->IsStarted());
}

TEST_F(TimerFixture, StopWhileRunningEndsTheCycleAndResetsTheProgress) {
    timer->Init(1.0f);
    timer->StartProgress();
    tw.StepSeconds(0.5);
    EXPECT_GT(timer->CurrentProgress(), 0.4f);
    timer->StopProgress();
    // Cleared after the stop, to drop the events the stop itself raised. The next two seconds are
    // twice the cycle length, so a routine still alive would show up in the journal.
    journal.clear();
    tw.StepSeconds(2.0);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(timer->CurrentProgress(), 0.0f);
    EXPECT_FALSE(timer->IsStarted());
}

TEST_F(TimerFixture, SwitchedOffMidCycleEndsAtTheNextBoundaryAfterItsDoneEvent) {
    timer->Init(1.0f);
    timer->StartProgress();
    tw.StepSeconds(0.5);
    // Switching off does not cut the cycle short. At 0.9 s it is still running, at 1.0 s it raises
    // its done event, and the remaining time brings no new start and no stopped event.
    timer->SetEnabled(false);
    tw.StepSeconds(0.4);
    EXPECT_TRUE(timer->IsStarted()) << "the running cycle goes on to its end";
    EXPECT_TRUE(Named("done").empty());
    tw.StepSeconds(2.0);
    ASSERT_EQ(Named("done").size(), 1u);
    EXPECT_EQ(Named("started").size(), 1u) << "no cycle starts past the boundary";
    EXPECT_EQ(journal.back().name, "done");
    EXPECT_FALSE(timer->IsStarted());
}

TEST_F(TimerFixture, StartedWhileSwitchedOffEndsAtOnceAndRaisesNothing) {
    timer->SetEnabled(false);
    timer->StartProgress();
    EXPECT_FALSE(timer->IsStarted());
    tw.StepSeconds(1.0);
    EXPECT_TRUE(journal.empty());

    // An inactive object blocks the start just as a switched-off component does.
    auto* inactive = tw.Create("Inactive");
    auto* other = inactive->AddComponent<ProgressHandler>();
    inactive->SetActive(false);
    other->StartProgress();
    EXPECT_FALSE(other->IsStarted());
}

TEST_F(TimerFixture, StoppingFromTheDoneEventLetsTheStepRunToItsWaitAndNoFurther) {
    timer->Init(0.5f);
    // The journal's handler was added first, so "done" is written before this one stops the timer.
    // The stop then raises "progress" and "stopped" from inside the done event, and the routine
    // carries on with the next start until its next wait. The subscription is held in a local so
    // that it lasts through the steps below.
    Engine::Subscription stop = timer->OnProcessingDone.Add([this] { timer->StopProgress(); });
    timer->StartProgress();
    tw.StepSeconds(0.55);
    auto done = Named("done");
    ASSERT_EQ(done.size(), 1u);
    // After the stop in the same frame: the next start, one more progress value and one processing.
    std::vector<std::string> tail;
    for (auto& e : journal)
        if (e.frame == done[0].frame) tail.push_back(e.name);
    EXPECT_EQ(tail, (std::vector<std::string>{"done", "progress", "stopped", "started", "progress", "processing"}));
    const size_t before = journal.size();
    tw.StepSeconds(2.0);
    EXPECT_EQ(journal.size(), before) << "the routine does not resume after the stop";
    EXPECT_FALSE(timer->IsStarted());
}

TEST_F(TimerFixture, StartWhileRunningRestartsFromZeroWithoutDone) {
    timer->Init(1.0f);
    timer->StartProgress();
    tw.StepSeconds(0.8);
    // Had the first cycle gone on, it would have ended 0.2 s after this call and written a done
    // event. The restart leaves 0.8 s of a new cycle at the end.
    timer->StartProgress();
    tw.StepSeconds(0.8);
    EXPECT_TRUE(Named("done").empty());
    EXPECT_EQ(Named("started").size(), 2u);
    EXPECT_NEAR(timer->CurrentProgress(), 0.8f, 0.03f);
}

// Zero and negative lengths are both ignored, so a cycle length stays above zero and can be
// divided by.
TEST_F(TimerFixture, InvalidCycleLengthIsRefusedAndTheLastGoodOneKept) {
    timer->Init(3.0f);
    timer->Init(0.0f);
    timer->Init(-1.0f);
    EXPECT_EQ(timer->ProcessTime(), 3.0f);
}

TEST_F(TimerFixture, FillViewAndNeedleFollowTheTimerAndShowZeroAfterStop) {
    auto* ui = tw.Create("Fill");
    auto* image = ui->AddComponent<Engine::Image>();
    ui->AddComponent<ProgressHandlerView>(image, timer);
    auto* needle = tw.Create("Needle");
    // The x and y angles are set to values other than zero to show that the pointer changes z
    // alone.
    needle->GetTransform().SetEulerAngles({10.0f, 20.0f, 0.0f});
    tw.Create("Pointer")->AddComponent<ProgressArrowPointer>(&needle->GetTransform(), timer);

    timer->Init(2.0f);
    timer->StartProgress();
    tw.StepSeconds(0.5);
    EXPECT_NEAR(image->FillAmount(), 0.25f, 0.02f);
    // A quarter of the cycle is a quarter turn, 90 degrees. One frame moves the needle 3 degrees,
    // so the tolerance of 4 allows for about one frame, and DeltaAngle() keeps the comparison
    // right across the 360 degree wrap.
    EXPECT_NEAR(Engine::Math::DeltaAngle(needle->GetTransform().EulerAngles().z, 90.0f), 0.0f, 4.0f);

    timer->StopProgress();
    tw.Step();
    EXPECT_EQ(image->FillAmount(), 0.0f);
    const Engine::Vector3 e = needle->GetTransform().EulerAngles();
    EXPECT_NEAR(Engine::Math::DeltaAngle(e.z, 0.0f), 0.0f, 0.01f);
    EXPECT_NEAR(Engine::Math::DeltaAngle(e.x, 10.0f), 0.0f, 0.01f);
    EXPECT_NEAR(Engine::Math::DeltaAngle(e.y, 20.0f), 0.0f, 0.01f);
}

TEST_F(TimerFixture, DestroyedFillViewUnsubscribes) {
    auto* ui = tw.Create("Fill");
    auto* image = ui->AddComponent<Engine::Image>();
    ui->AddComponent<ProgressHandlerView>(image, timer);
    // The count includes the fixture's own journal handler, so the test compares before and after
    // rather than expecting zero.
    const size_t subscribers = timer->OnProgressChanged.Count();
    tw.World().Destroy(ui);
    tw.Step();
    EXPECT_EQ(timer->OnProgressChanged.Count(), subscribers - 1);
    timer->StopProgress();  // must not touch the destroyed image
}

}  // namespace
