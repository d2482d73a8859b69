/*
 * Checks that agents walk, stop, turn, warp and join or leave the crowd on a navigation mesh. A
 * test lays out floors and obstacles, calls nav.Build() and then creates agents, since the mesh
 * comes from the layout present at the build. SetDestination starts a walk, tw.Step() moves it on,
 * and the tests watch position, velocity and HasPath() until the walk ends. Distances are in world
 * units, and time limits count 60 steps a second.
 */
#include "NavFixture.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace NavTests {
namespace {

using AgentTest = NavFixture;

// A 20 x 20 floor with a wall across the middle (x = 0, from z = -6 to z = 6) that a straight walk
// from the left half to the right half would cross.
class WallTest : public NavFixture {
protected:
    // The wall covers x from -0.5 to 0.5 and leaves a gap of 4 units to the floor edge at either
    // end. The layout has to be finished before Build(), and a failed build ends the test here.
    void SetUp() override {
        Floor({0, 0, 0}, 20, 20);
        Box({0, 1, 0}, {1, 2, 12});
        ASSERT_TRUE(nav.Build());
    }
    const Vector3 start{-5, 0, 0};
    const Vector3 goal{5, 0, 0};
};

TEST_F(WallTest, WalksAroundTheWallAndStopsCleanlyAtTheDestination) {
    NavMeshAgent* a = Agent(start);
    ASSERT_TRUE(a->IsOnNavMesh());
    ASSERT_TRUE(a->SetDestination(goal));
    EXPECT_TRUE(a->HasPath());
    EXPECT_FALSE(Reached(a));
    tw.Step();
    const float straight = Math::Distance(start, goal);
    // The straight line is 10 long. Even a route that touched the wall's corners would be about
    // 7.5 + 1 + 7.5 = 16, so the bound of 11 tells the two apart.
    EXPECT_GT(a->RemainingDistance(), straight + 1.0f) << "the path bends around the wall";

    float widest = 0.0f;
    bool crossedWall = false;
    const int frames = tw.StepUntil([&] {
        const Vector3 p = Pos(a);
        widest = std::max(widest, std::fabs(p.z));
        // Sampled on each frame, since the end position alone would not show a shortcut. The wall
        // is widened by the agent's radius, so the body as well as the centre has to stay out.
        crossedWall |= std::fabs(p.x) < 0.5f + a->Radius() && std::fabs(p.z) < 6.0f;
        return !a->HasPath();
    }, 60 * 30);
    ASSERT_GE(frames, 0) << "never arrived";
    EXPECT_FALSE(crossedWall);
    EXPECT_GT(widest, 6.0f);
    EXPECT_LE(Math::Distance(Pos(a), goal), 0.1f);
    EXPECT_EQ(a->Velocity(), Vector3(0.0f));
    EXPECT_TRUE(Reached(a));

    // No creeping or jitter afterwards.
    const Vector3 rest = Pos(a);
    // Compares exactly for a full second, so even a tiny drift or leftover velocity fails.
    for (int i = 0; i < 60; ++i) {
        tw.Step();
        ASSERT_EQ(Pos(a), rest);
        ASSERT_EQ(a->Velocity(), Vector3(0.0f));
    }
}

TEST_F(WallTest, VelocityAndSpeedDuringTheWalk) {
    NavMeshAgent* a = Agent(start);
    a->SetSpeed(2.0f);
    a->SetAcceleration(100.0f);
    ASSERT_TRUE(a->SetDestination(goal));
    // At an acceleration of 100 the speed of 2 is reached after about 0.02 seconds; half a second
    // leaves a steady walk that is still far from the wall.
    tw.Step(30);
    const Vector3 v = a->Velocity();
    EXPECT_NEAR(glm::length(v), 2.0f, 0.05f);
    EXPECT_NEAR(v.y, 0.0f, 1e-4f);
    // The velocity is what moved the object this frame.
    const Vector3 before = Pos(a);
    tw.Step();
    EXPECT_NEAR(Math::Distance(before, Pos(a)), glm::length(a->Velocity()) * TestSupport::TestWorld::Dt, 0.01f);
}

TEST_F(WallTest, TurnsTowardItsMotionAtTheAngularSpeed) {
    NavMeshAgent* a = Agent({-5, 0, 8});  // north of the wall: a straight walk along +x
    a->SetAngularSpeed(90.0f);
    a->SetAcceleration(100.0f);
    ASSERT_TRUE(a->SetDestination({5, 0, 8}));
    float lastYaw = 0.0f;
    for (int i = 0; i < 10; ++i) {
        tw.Step();
        const float yaw = a->GetTransform().EulerAngles().y;
        // 90 degrees a second allows 1.5 degrees per step, so after these ten steps the agent has
        // turned by 15 at most.
        EXPECT_LE(yaw - lastYaw, 90.0f * TestSupport::TestWorld::Dt + 1e-3f);
        lastYaw = yaw;
    }
    EXPECT_GT(lastYaw, 0.0f);
    // The quarter turn needs one second. At the default speed of 3.5 the walk of 10 units lasts
    // nearly three, so the agent is still moving when the angle is read.
    tw.StepSeconds(2.0);
    EXPECT_NEAR(a->GetTransform().EulerAngles().y, 90.0f, 0.5f) << "forward turned to +x";
    EXPECT_NEAR(a->GetTransform().Forward().y, 0.0f, 1e-5f) << "turned about Y only";

    a->SetUpdateRotation(false);
    a->GetTransform().SetRotation(Math::Identity);
    ASSERT_TRUE(a->SetDestination({-5, 0, 8}));
    tw.StepSeconds(1.0);
    EXPECT_EQ(a->GetTransform().Rotation(), Math::Identity);
}

TEST_F(WallTest, StoppingDistanceEndsTheWalkShortOfTheDestination) {
    NavMeshAgent* a = Agent({-8, 0, 8});
    a->SetStoppingDistance(2.0f);
    ASSERT_TRUE(a->SetDestination({-2, 0, 8}));
    ASSERT_GE(WalkUntilDone(a), 0);
    const float d = Math::Distance(Pos(a), {-2, 0, 8});
    EXPECT_LE(d, 2.0f);
    EXPECT_GT(d, 1.5f);
    EXPECT_EQ(a->Velocity(), Vector3(0.0f));
    EXPECT_TRUE(Reached(a));
}

TEST_F(WallTest, StoppedAgentHoldsItsWalkAndResumes) {
    NavMeshAgent* a = Agent(start);
    ASSERT_TRUE(a->SetDestination(goal));
    tw.Step(30);
    a->SetStopped(true);
    EXPECT_EQ(a->Velocity(), Vector3(0.0f));
    const Vector3 held = Pos(a);
    tw.Step(30);
    EXPECT_LT(Math::Distance(Pos(a), held), 1e-3f);
    EXPECT_TRUE(a->HasPath());
    a->SetStopped(false);
    ASSERT_GE(WalkUntilDone(a), 0);
    EXPECT_LE(Math::Distance(Pos(a), goal), 0.1f);
}

TEST_F(WallTest, OffMeshDestinationsAreClampedToTheNearestMeshPoint) {
    struct Case {
        Vector3 asked;
        Vector3 expected;  // nearest walkable point (clearance 0.5 from floor edges and the wall)
    };
    // The wall's face is at x = -0.5, and 0.5 of clearance puts the nearest walkable point at -1.
    // The floor ends at z = 10, so about 9.5 is the limit there; the tolerance of 0.15 covers that
    // and the listed 9.4.
    const Case cases[] = {
        {{5, 0, 30}, {5, 0, 9.4f}},    // beyond the floor edge
        {{-0.2f, 0, 0}, {-1.0f, 0, 0}},  // inside the wall
        {{5, 3, 0}, {5, 0, 0}},        // above the floor
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "asked " << c.asked.x << ", " << c.asked.y << ", " << c.asked.z);
        NavMeshAgent* a = Agent(start);
        ASSERT_TRUE(a->SetDestination(c.asked));
        EXPECT_LT(Math::Distance(a->Destination(), c.expected), 0.15f);
        ASSERT_GE(WalkUntilDone(a), 0);
        EXPECT_LE(Math::Distance(Pos(a), a->Destination()), 0.1f);
        // The cases share one world, so the agent is removed before the next one is placed on the
        // same spot.
        tw.World().DestroyImmediate(&a->GetGameObject());
    }
}

// Destinations no path leads to: a separate floor, and a pocket walled off on the same floor.
struct Unreachable {
    const char* name;
    std::function<void(NavFixture&)> layout;
    Vector3 goal;
};

class UnreachableTest : public NavFixture, public ::testing::WithParamInterface<Unreachable> {};

TEST_P(UnreachableTest, GivesNoPathAndTheAgentStays) {
    Floor({0, 0, 0}, 20, 20);
    GetParam().layout(*this);
    ASSERT_TRUE(nav.Build());
    NavMeshAgent* a = Agent({-5, 0, -5});
    // The goal is on the mesh but not connected to the agent's area, so it is refused instead of
    // being clamped like a point off the mesh.
    EXPECT_FALSE(a->SetDestination(GetParam().goal));
    EXPECT_FALSE(a->HasPath());
    EXPECT_FALSE(a->PathPending());
    EXPECT_FALSE(Reached(a)) << "a failed walk never reads as arrived";
    const Vector3 stay = Pos(a);
    tw.Step(60);
    EXPECT_EQ(Pos(a), stay);
    EXPECT_EQ(a->Velocity(), Vector3(0.0f));
    // A reachable destination afterwards still works.
    EXPECT_TRUE(a->SetDestination({-5, 0, 5}));
    ASSERT_GE(WalkUntilDone(a), 0);
    EXPECT_LE(Math::Distance(Pos(a), {-5, 0, 5}), 0.1f);
}

// The island spans x from 25 to 35, 15 units beyond the main floor. The pocket's four boxes run
// from 1.5 to 8.5 and overlap at the corners, which closes a ring around (5, 0, 5).
INSTANTIATE_TEST_SUITE_P(
    Layouts, UnreachableTest,
    ::testing::Values(Unreachable{"island", [](NavFixture& f) { f.Floor({30, 0, 0}, 10, 10); }, {30, 0, 0}},
                      Unreachable{"walled_pocket",
                                  [](NavFixture& f) {
                                      f.Box({5, 1, 2}, {7, 2, 0.5f});
                                      f.Box({5, 1, 8}, {7, 2, 0.5f});
                                      f.Box({2, 1, 5}, {0.5f, 2, 7});
                                      f.Box({8, 1, 5}, {0.5f, 2, 7});
                                  },
                                  {5, 0, 5}}),
    [](const ::testing::TestParamInfo<Unreachable>& param) { return std::string(param.param.name); });

TEST_F(WallTest, DisablingLeavesTheCrowdAndEnablingRejoinsWhereItStands) {
    NavMeshAgent* a = Agent(start);
    ASSERT_TRUE(a->SetDestination(goal));
    tw.Step(20);
    a->SetEnabled(false);
    EXPECT_FALSE(a->IsOnNavMesh());
    EXPECT_FALSE(a->HasPath());
    EXPECT_EQ(a->Velocity(), Vector3(0.0f));
    const Vector3 kept = Pos(a);
    tw.Step(30);
    EXPECT_EQ(Pos(a), kept) << "the object keeps its place";
    EXPECT_EQ(nav.AgentCount(), 0);

    // Seated somewhere else by the game, then switched back on.
    a->GetTransform().SetPosition({-7, 0, -7});
    a->SetEnabled(true);
    EXPECT_TRUE(a->IsOnNavMesh());
    EXPECT_FALSE(a->HasPath());
    EXPECT_LT(Math::Distance(Pos(a), {-7, 0, -7}), 1e-3f);
    tw.Step(10);
    EXPECT_LT(Math::Distance(Pos(a), {-7, 0, -7}), 1e-3f);

    // Deactivating the object does the same.
    a->GetGameObject().SetActive(false);
    EXPECT_EQ(nav.AgentCount(), 0);
    a->GetGameObject().SetActive(true);
    EXPECT_EQ(nav.AgentCount(), 1);
}

TEST_F(WallTest, MovingTheObjectFromOutsideReplacesTheAgentAndKeepsTheWalk) {
    NavMeshAgent* a = Agent(start);
    ASSERT_TRUE(a->SetDestination({-5, 0, 8}));
    tw.Step(5);
    a->GetTransform().SetPosition({-8, 0, 0});
    // The new position is noticed by the end of this step. The 0.2 leaves room for the bit the
    // agent may walk in that same step, about 0.06 at its default speed.
    tw.Step();
    EXPECT_LT(Flat(Pos(a), {-8, 0, 0}), 0.2f);
    EXPECT_TRUE(a->HasPath());
    ASSERT_GE(WalkUntilDone(a), 0);
    EXPECT_LE(Math::Distance(Pos(a), {-5, 0, 8}), 0.1f);
}

TEST_F(WallTest, WarpMovesAtOnceAndDropsTheWalk) {
    NavMeshAgent* a = Agent(start);
    ASSERT_TRUE(a->SetDestination(goal));
    tw.Step(10);
    ASSERT_TRUE(a->Warp({6, 0, -6}));
    // Checked before any step, since a warp crosses the wall at once; the steps below show it is
    // not pulled back.
    EXPECT_LT(Math::Distance(Pos(a), {6, 0, -6}), 1e-3f);
    EXPECT_FALSE(a->HasPath());
    EXPECT_EQ(a->Velocity(), Vector3(0.0f));
    tw.Step(10);
    EXPECT_LT(Math::Distance(Pos(a), {6, 0, -6}), 1e-3f);

    LogCapture log;
    EXPECT_FALSE(a->Warp({100, 0, 100}));
    EXPECT_TRUE(log.ContainsPrefix("NavMeshAgent on \"Walker\": cannot warp"));
    EXPECT_LT(Math::Distance(Pos(a), {6, 0, -6}), 1e-3f);
    EXPECT_TRUE(a->IsOnNavMesh());
}

TEST_F(AgentTest, AgentsSurviveARebuildAndReachNewlyOpenedAreas) {
    Floor({0, 0, 0}, 20, 20);
    GameObject* annex = Floor({20, 0, 0}, 20, 6);  // a new room, joined along x = 10
    // Inactive during the first build, so the room is left out of the mesh; activating it takes
    // effect with the second build.
    annex->SetActive(false);
    ASSERT_TRUE(nav.Build());
    NavMeshAgent* walker = Agent({-8, 0, -8}, "Walker");
    NavMeshAgent* waiter = Agent({-8, 0, 8}, "Waiter");
    ASSERT_TRUE(walker->SetDestination({8, 0, 8}));
    ASSERT_TRUE(waiter->SetDestination({25, 0, 0}));
    EXPECT_LT(waiter->Destination().x, 10.0f) << "the room is not open yet: clamped to the old edge";
    tw.Step(60);

    annex->SetActive(true);
    // Taken directly before Build() with no step in between, so any difference afterwards comes
    // from the rebuild.
    const Vector3 walkerAt = Pos(walker);
    const Vector3 walkerVelocity = walker->Velocity();
    ASSERT_TRUE(nav.Build());
    EXPECT_EQ(nav.AgentCount(), 2);
    EXPECT_LT(Math::Distance(Pos(walker), walkerAt), 1e-3f) << "kept its place";
    EXPECT_TRUE(walker->HasPath()) << "kept its walk";
    EXPECT_LT(glm::length(walker->Velocity() - walkerVelocity), 1e-4f) << "kept its pace";

    // Asked again because the first destination was clamped to the old edge.
    ASSERT_TRUE(waiter->SetDestination({25, 0, 0}));
    EXPECT_LT(Math::Distance(waiter->Destination(), {25, 0, 0}), 0.05f);
    ASSERT_GE(WalkUntilDone(walker), 0);
    EXPECT_LE(Math::Distance(Pos(walker), {8, 0, 8}), 0.1f);
    ASSERT_GE(WalkUntilDone(waiter), 0);
    EXPECT_LE(Math::Distance(Pos(waiter), {25, 0, 0}), 0.1f);
}

// Visitors crossing a cafe in both directions, run twice: the same inputs give the same walk.
std::vector<Vector3> CrossingRun() {
    // GoogleTest's Test class is abstract, so an empty TestBody is needed to create the fixture by
    // hand. Each call of CrossingRun thus gets a world of its own, destroyed on return.
    struct Run : NavFixture {
        void TestBody() override {}
    };
    auto f = std::make_unique<Run>();
    f->Floor({0, 0, 0}, 20, 20);
    f->Box({0, 1, 0}, {2, 2, 2});
    f->nav.Build();
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 6; ++i) {
        const float z = -5.0f + 2.0f * static_cast<float>(i);
        const float side = i % 2 ? 1.0f : -1.0f;
        agents.push_back(f->Agent({7.0f * side, 0, z}));
        // Each goal is the start mirrored through the origin: agent 0 goes from (-7, 0, -5) to (7,
        // 0, 5). The straight routes all meet at the box, so the agents get in each other's way.
        agents.back()->SetDestination({-7.0f * side, 0, -z});
    }
    std::vector<Vector3> trace;
    for (int frame = 0; frame < 240; ++frame) {
        f->tw.Step();
        for (NavMeshAgent* a : agents) trace.push_back(NavFixture::Pos(a));
    }
    return trace;
}

TEST(NavDeterminism, SameInputsGiveTheSameWalk) {
    const std::vector<Vector3> first = CrossingRun();
    const std::vector<Vector3> second = CrossingRun();
    ASSERT_EQ(first.size(), second.size());
    // Exact equality over 240 frames of 6 agents, 1440 positions, recorded in the same order in
    // both runs.
    EXPECT_TRUE(first == second);
    EXPECT_NE(first.front(), first.back()) << "they did walk";
}

TEST_F(AgentTest, CrowdGrowsPastItsReservedSlots) {
    Floor({0, 0, 0}, 20, 20);
    NavMeshBuildSettings s;
    s.maxAgents = 2;
    nav.SetSettings(s);
    ASSERT_TRUE(nav.Build());
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 5; ++i) {
        agents.push_back(Agent({-8.0f, 0, -8.0f + 3.0f * static_cast<float>(i)}));
        ASSERT_TRUE(agents.back()->SetDestination({8.0f, 0, -8.0f + 3.0f * static_cast<float>(i)}));
    }
    EXPECT_EQ(nav.AgentCount(), 5);
    for (NavMeshAgent* a : agents) {
        // Waiting for one agent steps the whole world, so the others walk on meanwhile and later
        // waits may be short.
        ASSERT_GE(WalkUntilDone(a), 0);
        EXPECT_LE(Math::Distance(Pos(a), a->Destination()), 0.1f);
    }
}

TEST_F(AgentTest, BadValuesAndImpossibleCallsAreRefusedWithWarnings) {
    Floor({0, 0, 0}, 20, 20);
    ASSERT_TRUE(nav.Build());
    NavMeshAgent* a = Agent({0, 0, 0});
    LogCapture log;
    a->SetSpeed(-1.0f);
    a->SetAcceleration(std::nanf(""));
    a->SetHeight(0.0f);
    EXPECT_EQ(a->Speed(), 3.5f);
    EXPECT_EQ(a->Acceleration(), 8.0f);
    EXPECT_EQ(a->Height(), 2.0f);
    EXPECT_FALSE(a->SetDestination({std::nanf(""), 0, 0}));
    // One warning each for the speed, the acceleration, the height and the NaN destination; the
    // three values keep their defaults.
    EXPECT_EQ(log.CountAtLevel(LogLevel::Warning), 4);

    a->SetEnabled(false);
    EXPECT_FALSE(a->SetDestination({1, 0, 1}));
    EXPECT_EQ(log.CountAtLevel(LogLevel::Warning), 5);

    // Standing far from any floor: warned once, not on the mesh, nothing moves.
    NavMeshAgent* lost = Agent({100, 0, 100}, "Lost");
    EXPECT_FALSE(lost->IsOnNavMesh());
    EXPECT_TRUE(log.Contains("NavMeshAgent on \"Lost\" is not on the navigation mesh at (100.00, 0.00, 100.00)"));
    tw.Step(5);
    EXPECT_EQ(Pos(lost), Vector3(100, 0, 100));
    // Brought onto the floor by the game, it joins.
    lost->GetTransform().SetPosition({1, 0, 1});
    tw.Step();
    EXPECT_TRUE(lost->IsOnNavMesh());
}

TEST_F(AgentTest, DestroyedAgentLeavesTheCrowd) {
    Floor({0, 0, 0}, 20, 20);
    ASSERT_TRUE(nav.Build());
    NavMeshAgent* a = Agent({0, 0, 0});
    NavMeshAgent* b = Agent({2, 0, 0});
    ASSERT_TRUE(a->SetDestination({5, 0, 5}));
    tw.World().Destroy(&a->GetGameObject());
    tw.Step();
    EXPECT_EQ(nav.AgentCount(), 1);
    ASSERT_TRUE(b->SetDestination({-5, 0, -5}));
    // The remaining agent must still be able to walk after its neighbour has left the crowd.
    ASSERT_GE(WalkUntilDone(b), 0);
}

}  // namespace
}  // namespace NavTests
