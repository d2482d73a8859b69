/*
 * Lays out floors and obstacles in a test world, builds a navigation mesh from them and probes it
 * with SamplePosition. A layout has to be finished before Build, because the mesh shows the scene
 * as it stood at the last successful build. Point coverage comes from one table run as a
 * parameterised test; the single tests cover failed builds, rebuilds, settings and scene changes.
 */
#include "NavFixture.h"

#include "engine/nav/NavMesh.h"

#include <functional>
#include <string>

namespace NavTests {
namespace {

using BuildTest = NavFixture;

TEST_F(BuildTest, NoFloorMeansNoMeshAndAgentsWaitOffIt) {
    NavMeshAgent* a = Agent({0, 0, 0});
    EXPECT_FALSE(nav.Build());
    EXPECT_FALSE(nav.IsBuilt());
    EXPECT_FALSE(a->IsOnNavMesh());
    LogCapture log;
    EXPECT_FALSE(a->SetDestination({1, 0, 1}));
    EXPECT_TRUE(log.ContainsPrefix("NavMeshAgent on \"Walker\": SetDestination needs"));
    tw.Step(5);
    EXPECT_EQ(Pos(a), Vector3(0, 0, 0));
}

// Which probe points the built mesh covers, for each layout. The default agent radius (0.5) is kept
// clear of every floor edge and obstacle.
struct Probe {
    const char* name;
    // Adds to the 10 x 10 floor that the test has already laid; an empty lambda leaves it bare.
    std::function<void(NavFixture&)> layout;
    Vector3 point;
    bool onMesh;
    // Read only when onMesh is true, so the 0 in the off-mesh rows carries no meaning.
    float expectedY;
};

class CoverageTest : public NavFixture, public ::testing::WithParamInterface<int> {};

const Probe probes[] = {
    {"plane centre", [](NavFixture&) {}, {0, 0, 0}, true, 0.0f},
    {"inside the clearance at the floor edge", [](NavFixture&) {}, {4.8f, 0, 0}, false, 0},
    {"just past the clearance", [](NavFixture&) {}, {4.3f, 0, 0}, true, 0.0f},
    {"inside a box obstacle", [](NavFixture& f) { f.Box({0, 1, 0}, {2, 2, 2}); }, {0.6f, 0, 0.6f}, false, 0},
    {"clearance around a box obstacle", [](NavFixture& f) { f.Box({0, 1, 0}, {2, 2, 2}); }, {1.3f, 0, 0}, false, 0},
    {"beside a box obstacle", [](NavFixture& f) { f.Box({0, 1, 0}, {2, 2, 2}); }, {1.8f, 0, 0}, true, 0.0f},
    // A box turned 45 degrees reaches 1.41 along x; unturned it would leave (1.3, 0) free.
    {"corner of a turned box", [](NavFixture& f) { f.Box({0, 1, 0}, {2, 2, 2}, 45.0f); }, {1.6f, 0, 0}, false, 0},
    {"side of a turned box", [](NavFixture& f) { f.Box({0, 1, 0}, {2, 2, 2}, 45.0f); }, {1.3f, 0, 1.3f}, true, 0.0f},
    {"inside a cylinder", [](NavFixture& f) { f.Cylinder({2, 1, 2}, 1.0f, 2.0f); }, {2.8f, 0, 2}, false, 0},
    {"beside a cylinder", [](NavFixture& f) { f.Cylinder({2, 1, 2}, 1.0f, 2.0f); }, {2, 0, 0.3f}, true, 0.0f},
    // Hanging above head height it blocks nothing; within head height it does.
    {"under a high shelf", [](NavFixture& f) { f.Box({0, 3.0f, 0}, {2, 1, 2}); }, {0, 0, 0}, true, 0.0f},
    {"under a low shelf", [](NavFixture& f) { f.Box({0, 1.5f, 0}, {2, 1, 2}); }, {0, 0, 0}, false, 0},
    {"a disabled obstacle carves nothing",
     [](NavFixture& f) { f.Box({0, 1, 0}, {2, 2, 2})->GetComponent<NavMeshObstacle>()->SetEnabled(false); },
     {0, 0, 0}, true, 0.0f},
};

TEST_P(CoverageTest, ProbeMatchesLayout) {
    const Probe& p = probes[GetParam()];
    SCOPED_TRACE(p.name);
    Floor({0, 0, 0}, 10, 10);
    p.layout(*this);
    ASSERT_TRUE(nav.Build());
    Vector3 hit;
    // The search distance stays below the 0.2 or more by which off-mesh probes miss the border, or
    // they would snap to mesh nearby.
    EXPECT_EQ(nav.SamplePosition(p.point, 0.05f, hit), p.onMesh);
    if (p.onMesh) {
        EXPECT_NEAR(hit.y, p.expectedY, 0.1f);
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, CoverageTest, ::testing::Range(0, static_cast<int>(std::size(probes))),
                         [](const ::testing::TestParamInfo<int>& param) {
                             std::string n = probes[param.param].name;
                             // GoogleTest takes only letters, digits and underscores here, so
                             // "plane centre" becomes "plane_centre". Names that differ only in
                             // punctuation would clash.
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

TEST_F(BuildTest, FloorBoxIsScaledTurnedAndWalkedOnTop) {
    // A unit box scaled to 8 x 1 x 4 and turned 90 degrees: 4 wide along x, 8 along z, top at y = 1.5.
    GameObject* go = tw.Create("Deck");
    go->GetTransform().SetPositionAndRotation({20, 1, 0}, Math::Euler(0, 90, 0));
    go->GetTransform().SetLocalScale({8, 1, 4});
    go->AddComponent<NavMeshFloor>()->SetSize({1, 1, 1});
    ASSERT_TRUE(nav.Build());
    Vector3 hit;
    // Turned, the deck reaches 4 along z and keeps 3.5 after clearance, so z = 3 is on it;
    // unturned it would end at z = 2.
    ASSERT_TRUE(nav.SamplePosition({20, 1.5f, 3.0f}, 0.1f, hit));
    EXPECT_NEAR(hit.y, 1.5f, 0.1f);
    // 3 from the centre along x is past the turned half width of 2, though an unturned deck would
    // still cover it.
    EXPECT_FALSE(nav.SamplePosition({23.0f, 1.5f, 0.0f}, 0.1f, hit));
    EXPECT_FALSE(nav.SamplePosition({20, 0.5f, 0}, 0.1f, hit)) << "the bottom face is not walked on";
}

TEST_F(BuildTest, RebuildPicksUpNewFloorAndDisabledFloorsDrop) {
    Floor({0, 0, 0}, 10, 10);
    GameObject* extra = Floor({20, 0, 0}, 10, 10);
    extra->SetActive(false);
    ASSERT_TRUE(nav.Build());
    Vector3 hit;
    EXPECT_FALSE(nav.SamplePosition({20, 0, 0}, 0.1f, hit));
    extra->SetActive(true);
    ASSERT_TRUE(nav.Build());
    EXPECT_TRUE(nav.SamplePosition({20, 0, 0}, 0.1f, hit));
    // The second build starts over from all active floors, so the old floor has to be in it beside
    // the new one.
    EXPECT_TRUE(nav.SamplePosition({0, 0, 0}, 0.1f, hit));
}

TEST_F(BuildTest, FailedRebuildKeepsThePreviousMesh) {
    Floor({0, 0, 0}, 10, 10);
    ASSERT_TRUE(nav.Build());
    // Covered entirely by an obstacle: nothing walkable would be left.
    Box({0, 1, 0}, {12, 2, 12});
    LogCapture log;
    EXPECT_FALSE(nav.Build());
    EXPECT_TRUE(log.ContainsPrefix("Navigation mesh could not be built: nothing walkable is left"));
    Vector3 hit;
    // This point lies inside the new obstacle, so only the mesh from the first build can answer
    // it.
    EXPECT_TRUE(nav.SamplePosition({0, 0, 0}, 0.1f, hit));
}

TEST_F(BuildTest, BadSettingsAndSizesFallBackWithWarnings) {
    LogCapture log;
    NavMeshBuildSettings s;
    s.cellSize = 0.0f;
    s.agentHeight = -1.0f;
    s.agentMaxSlope = 95.0f;
    nav.SetSettings(s);
    EXPECT_EQ(nav.Settings().cellSize, NavMeshBuildSettings{}.cellSize);
    EXPECT_EQ(nav.Settings().agentHeight, NavMeshBuildSettings{}.agentHeight);
    EXPECT_EQ(nav.Settings().agentMaxSlope, NavMeshBuildSettings{}.agentMaxSlope);
    EXPECT_EQ(log.CountAtLevel(LogLevel::Warning), 3);

    GameObject* f = Floor({0, 0, 0}, 10, 10);
    // One bad component rejects the whole size: the valid 4 is dropped along with the -1, for a
    // single warning.
    f->GetComponent<NavMeshFloor>()->SetSize({-1, 0, 4});
    EXPECT_EQ(f->GetComponent<NavMeshFloor>()->Size(), Vector3(10, 0, 10));
    EXPECT_EQ(log.CountAtLevel(LogLevel::Warning), 4);
    EXPECT_TRUE(nav.Build());
}

TEST_F(BuildTest, AgentRadiusSettingWidensTheClearance) {
    Floor({0, 0, 0}, 10, 10);
    NavMeshBuildSettings s;
    s.agentRadius = 1.0f;
    nav.SetSettings(s);
    ASSERT_TRUE(nav.Build());
    Vector3 hit;
    // With radius 1 the mesh ends at 5 - 1 = 4, so 4.3, which the default radius accepts, is now
    // off it.
    EXPECT_FALSE(nav.SamplePosition({4.3f, 0, 0}, 0.05f, hit));
    EXPECT_TRUE(nav.SamplePosition({3.8f, 0, 0}, 0.05f, hit));
}

TEST_F(BuildTest, SceneLoadBuildsTheMesh) {
    tw.World().RegisterScene("Cafe", [](World& w, Scene&) {
        GameObject* floor = w.CreateGameObject("Floor");
        floor->AddComponent<NavMeshFloor>()->SetSize({10, 0, 10});
        w.CreateGameObject("Visitor")->AddComponent<NavMeshAgent>();
    });
    // Nothing here calls Build: the load does it, and the visitor made by the same scene already
    // stands on the mesh afterwards.
    ASSERT_TRUE(tw.World().LoadSceneNow("Cafe"));
    EXPECT_TRUE(nav.IsBuilt());
    auto* visitor = tw.World().Find("Visitor")->GetComponent<NavMeshAgent>();
    EXPECT_TRUE(visitor->IsOnNavMesh());
    EXPECT_TRUE(visitor->SetDestination({3, 0, 3}));

    tw.World().RegisterScene("Sea", [](World&, Scene&) {});
    // Unlike a failed Build, loading a scene without floors drops the mesh, and the agent goes
    // with its scene.
    ASSERT_TRUE(tw.World().LoadSceneNow("Sea"));
    EXPECT_FALSE(nav.IsBuilt());
    EXPECT_EQ(nav.AgentCount(), 0);
}

}  // namespace
}  // namespace NavTests
