/*
 * Checks that world systems run by ascending Order and that one created inside a hook first runs
 * in the next frame.
 */
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

std::vector<std::string> calls;

struct Late : WorldSystem {
    explicit Late(World&) {}
    int Order() const override { return 10; }
    void PostUpdate() override { calls.push_back("late"); }
};

struct Early : WorldSystem {
    World& world;
    explicit Early(World& w) : world(w) {}
    int Order() const override { return -10; }
    void PostUpdate() override {
        calls.push_back("early");
        // The result is dropped because asking is enough to create the system; later calls find
        // the same one.
        world.GetSystem<Late>();  // created from inside a hook
    }
};

}  // namespace

TEST(SystemTest, SystemsRunByOrderAndOneCreatedInAHookJoinsAfterIt) {
    calls.clear();
    TestSupport::TestWorld tw;
    tw.World().GetSystem<Early>();
    tw.Step();
    // Late's order of 10 follows -10, yet it stays out of the pass that created it.
    EXPECT_EQ(calls, (std::vector<std::string>{"early"}));
    calls.clear();
    tw.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"early", "late"}));
    EXPECT_EQ(tw.World().FindSystem<Late>(), &tw.World().GetSystem<Late>());
}
