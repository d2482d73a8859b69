// The scheduler on its own, with owners that are not scene components: what ends a routine is
// only what its owner says (keeps routines, still alive), so routines need nothing of the scene.
#include "engine/routine/RoutineScheduler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

using namespace Engine;

namespace {

struct Owner final : RoutineOwner {
    bool keeps = true;
    std::shared_ptr<const bool> life = std::make_shared<const bool>(true);
    bool KeepsRoutines() const override { return keeps; }
    std::weak_ptr<const bool> RoutineOwnerLife() const override { return life; }
    std::string_view RoutineOwnerName() const override { return "lamp"; }
};

Routine CountFrames(int* n) {
    for (;;) {
        ++*n;
        co_await NextFrame();
    }
}

// Three routines: one of `a`, one of `b`, one of nobody. Each counts the frames it ran.
struct Fixture {
    Owner a, b;
    RoutineScheduler scheduler;
    int ranA = 0, ranB = 0, ranWorld = 0;
    uint64_t frame = 0;
    RoutineHandle ha, hb, hw;

    Fixture() {
        ha = scheduler.Start(CountFrames(&ranA), &a);
        hb = scheduler.Start(CountFrames(&ranB), &b);
        hw = scheduler.Start(CountFrames(&ranWorld), nullptr);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            ++frame;
            scheduler.ResumeFrame(static_cast<double>(frame) / 60.0, static_cast<double>(frame) / 60.0, frame);
        }
    }
};

struct EndCase {
    const char* name;
    void (*act)(Fixture&);
    bool aRuns, bRuns, worldRuns;
};

class RoutineOwnerEnds : public ::testing::TestWithParam<EndCase> {};

TEST_P(RoutineOwnerEnds, OnlyWhatTheOwnerSaysEndsItsRoutines) {
    const EndCase& c = GetParam();
    Fixture f;
    f.Frames(2);
    ASSERT_EQ(f.ranA, 3);
    c.act(f);
    f.Frames(2);
    EXPECT_EQ(f.ha.IsRunning(), c.aRuns);
    EXPECT_EQ(f.hb.IsRunning(), c.bRuns);
    EXPECT_EQ(f.hw.IsRunning(), c.worldRuns);
    EXPECT_EQ(f.ranA, c.aRuns ? 5 : 3);
    EXPECT_EQ(f.ranB, c.bRuns ? 5 : 3);
    EXPECT_EQ(f.ranWorld, c.worldRuns ? 5 : 3);
    EXPECT_EQ(f.scheduler.RunningCount(), size_t(c.aRuns) + size_t(c.bRuns) + size_t(c.worldRuns));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoutineOwnerEnds,
    ::testing::Values(
        // Nothing changed: a check of inactive owners ends nothing.
        EndCase{"StillKept", [](Fixture& f) { f.scheduler.StopInactive(); }, true, true, true},
        EndCase{"OwnerStopsKeeping", [](Fixture& f) { f.a.keeps = false; f.scheduler.StopInactive(); }, false, true, true},
        // A destroyed owner ends its routines even if nobody asked it whether it keeps them.
        EndCase{"OwnerGone", [](Fixture& f) { f.a.life.reset(); f.scheduler.StopInactive(); }, false, true, true},
        EndCase{"StopAllOfOneOwner", [](Fixture& f) { f.scheduler.StopAll(&f.b); }, true, false, true},
        EndCase{"StopAllOwned", [](Fixture& f) { f.scheduler.StopAllOwned(); }, false, false, true},
        EndCase{"StopEverything", [](Fixture& f) { f.scheduler.StopEverything(); }, false, false, false}),
    [](const ::testing::TestParamInfo<EndCase>& p) { return std::string(p.param.name); });

TEST(RoutineOwner, AnOwnerThatKeepsNoRoutinesCannotStartOne) {
    RoutineScheduler scheduler;
    Owner owner;
    owner.keeps = false;
    int ran = 0;
    RoutineHandle h = scheduler.Start(CountFrames(&ran), &owner);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(scheduler.RunningCount(), 0u);
    // Once it keeps routines again, it can.
    owner.keeps = true;
    h = scheduler.Start(CountFrames(&ran), &owner);
    EXPECT_TRUE(h.IsRunning());
    EXPECT_EQ(ran, 1);
}

}  // namespace
