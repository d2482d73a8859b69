#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "support/TestWorld.h"

#include <cmath>

#include <gtest/gtest.h>

using namespace Engine;
using TestSupport::TestWorld;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float tol, const char* what) {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

// The cafe rig: a rendering camera with a brain and two follow cameras (main and ramp).
class CameraBrainTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* camGo = tw.Create("Main Camera");
        camera = camGo->AddComponent<Camera>();
        brain = camGo->AddComponent<CameraBrain>();
        brain->SetDefaultBlend(1.0f);
        main = MakeVcam("CM Main", {0, 10, -10}, 1000, 40.0f);
        ramp = MakeVcam("CM Ramp", {20, 5, 0}, -1, 70.0f);
    }
    VirtualCamera* MakeVcam(const char* name, Vector3 pos, int priority, float fov) {
        GameObject* go = tw.Create(name);
        go->GetTransform().SetPosition(pos);
        auto* v = go->AddComponent<VirtualCamera>();
        v->SetPriority(priority);
        LensSettings lens;
        lens.fieldOfView = fov;
        v->SetLens(lens);
        return v;
    }
    Vector3 CamPos() const { return camera->GetTransform().Position(); }

    TestWorld tw;
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
    VirtualCamera* main = nullptr;
    VirtualCamera* ramp = nullptr;
};

}  // namespace

TEST_F(CameraBrainTest, HighestPriorityIsLiveAndTheFirstOneCuts) {
    tw.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), main);
    EXPECT_FALSE(brain->IsBlending());
    ExpectNear(CamPos(), {0, 10, -10}, 1e-5f, "cut to the first live camera");
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f);
}

// Blend over the default time with an ease-in-out: smoothstep(0.25) = 0.15625, (0.5) = 0.5.
TEST_F(CameraBrainTest, SwitchBlendsPositionAndLensOverTheBlendTimeWithEaseInOut) {
    tw.Step();
    ramp->SetPriority(1000 + 1);
    main->SetPriority(-1);
    tw.Step();  // the switch frame: still where the old camera was
    EXPECT_EQ(brain->ActiveVirtualCamera(), ramp);
    EXPECT_TRUE(brain->IsBlending());
    ExpectNear(CamPos(), {0, 10, -10}, 1e-4f, "blend start");

    struct Check {
        int frames;
        float eased;
    };
    const Vector3 from{0, 10, -10}, to{20, 5, 0};
    int done = 0;
    for (Check c : {Check{15, 0.15625f}, Check{30, 0.5f}, Check{45, 0.84375f}}) {
        tw.Step(c.frames - done);
        done = c.frames;
        ExpectNear(CamPos(), from + (to - from) * c.eased, 2e-3f, "mid blend");
        EXPECT_NEAR(camera->fieldOfView, 40.0f + 30.0f * c.eased, 1e-2f);
    }
    tw.Step(60 - done);
    EXPECT_FALSE(brain->IsBlending());
    ExpectNear(CamPos(), to, 1e-5f, "blend end");
    EXPECT_FLOAT_EQ(camera->fieldOfView, 70.0f);
}

TEST_F(CameraBrainTest, RotationSlerpsAndFixedEulerIsHonoured) {
    ramp->SetFixedRotation({0, 90, 0});
    tw.Step();
    ramp->SetPriority(2000);
    tw.Step();
    tw.Step(30);
    EXPECT_NEAR(Math::Angle(camera->GetTransform().Rotation(), Math::Euler(0, 45, 0)), 0.0f, 0.1f);
    tw.Step(30);
    EXPECT_NEAR(Math::Angle(camera->GetTransform().Rotation(), Math::Euler(0, 90, 0)), 0.0f, 0.01f);
}

TEST_F(CameraBrainTest, BlendTimeChangesAtRunTime) {
    tw.Step();
    brain->SetDefaultBlend(0.0f);
    ramp->SetPriority(5000);
    tw.Step();
    ExpectNear(CamPos(), {20, 5, 0}, 1e-5f, "zero blend cuts");

    brain->SetDefaultBlend(0.5f);
    main->SetPriority(6000);
    tw.Step();
    tw.Step(30);
    EXPECT_FALSE(brain->IsBlending()) << "a half-second blend is over after 30 frames";
    ExpectNear(CamPos(), {0, 10, -10}, 1e-5f, "back on main");
    brain->SetDefaultBlend(-3.0f);
    EXPECT_EQ(brain->DefaultBlend(), 0.0f);
}

// The guided tasks lower the main camera, show a target, then give main back the same priority
// the task camera still has: the camera raised last wins the tie.
TEST_F(CameraBrainTest, TiesGoToTheMostRecentlyActivatedCamera) {
    VirtualCamera* task = MakeVcam("Task", {5, 5, 5}, 1000, 50.0f);
    tw.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), task) << "created after main with the same priority";
    main->SetPriority(1000);
    tw.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), main);

    // A disabled camera never goes live; the next best takes over.
    main->SetEnabled(false);
    tw.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), task);
    task->GetGameObject().SetActive(false);
    tw.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), ramp);
}

TEST_F(CameraBrainTest, FollowTracksTheTargetAndKeepsItsPlaceWhenItStops) {
    GameObject* player = tw.Create("Player");
    player->GetTransform().SetPosition({1, 0, 1});
    main->SetFollowOffset({0, 10, -8});
    main->SetFollow(&player->GetTransform());
    tw.Step();
    ExpectNear(CamPos(), {1, 10, -7}, 1e-5f, "target plus offset");

    player->GetTransform().SetPosition({4, 0, 2});
    tw.Step();
    ExpectNear(CamPos(), {4, 10, -6}, 1e-5f, "follows the move in the same frame");

    main->SetFollow(static_cast<Transform*>(nullptr));
    player->GetTransform().SetPosition({40, 0, 40});
    tw.Step();
    ExpectNear(main->GetTransform().Position(), {4, 10, -6}, 1e-5f, "stopped following: stays");

    main->SetFollow(player);
    tw.Step();
    tw.World().Destroy(player);
    tw.Step(2);
    EXPECT_EQ(main->Follow(), nullptr);
    ExpectNear(CamPos(), {40, 10, 32}, 1e-5f, "destroyed target: stays where it was");
}

// The follow camera leads a walking target by its velocity times the look-ahead time, never more
// than the cap, eases into a new lead, and settles back on the target when it stops.
TEST_F(CameraBrainTest, LookAheadLeadsAWalkingTargetAndSettlesWhenItStops) {
    GameObject* player = tw.Create("Player");
    main->SetFollowOffset({0, 10, -8});
    main->SetFollow(player);
    tw.Step();
    auto walk = [&](const Vector3& velocity, int frames) {
        for (int i = 0; i < frames; ++i) {
            player->GetTransform().SetPosition(player->GetTransform().Position() + velocity * TestWorld::Dt);
            tw.Step();
        }
    };
    auto leadNow = [&] { return CamPos() - player->GetTransform().Position() - Vector3{0, 10, -8}; };
    struct Case {
        Vector3 velocity;
        Vector3 lead;
        const char* what;
    };
    main->SetLookAhead({0.5f, 1.0f, 0.0f});
    for (const Case& c : {Case{{1, 0, 0}, {0.5f, 0, 0}, "walking slowly: half a second ahead"},
                          Case{{0, 0, 4}, {0, 0, 1.0f}, "running: capped at the most lead"},
                          Case{{3, 2, 0}, {1.0f, 0, 0}, "a climb does not lift the view"},
                          Case{{0, 0, 0}, {0, 0, 0}, "standing: back on the target"}}) {
        walk(c.velocity, 10);
        ExpectNear(leadNow(), c.lead, 1e-3f, c.what);
    }

    // With damping the lead builds up over time instead of snapping.
    main->SetLookAhead({0.5f, 1.0f, 0.6f});
    walk({1, 0, 0}, 1);
    EXPECT_GT(leadNow().x, 0.0f);
    EXPECT_LT(leadNow().x, 0.25f) << "one frame in: well short of the full lead";
    walk({1, 0, 0}, 120);
    EXPECT_NEAR(leadNow().x, 0.5f, 1e-2f);

    // A new target starts without the old one's lead; a cut does not leap the camera.
    GameObject* other = tw.Create("Other");
    other->GetTransform().SetPosition({20, 0, 0});
    main->SetFollow(other);
    tw.Step();
    ExpectNear(CamPos(), {20, 10, -8}, 1e-4f, "teleport of the target is no walk");

    // Nonsense settings switch the lead off.
    main->SetLookAhead({-1.0f, std::nanf(""), 0.0f});
    EXPECT_EQ(main->LookAhead().time, 0.0f);
    EXPECT_EQ(main->LookAhead().maxDistance, 0.0f);
}

TEST_F(CameraBrainTest, BadLensValuesKeepAUsableLens) {
    LensSettings bad;
    bad.fieldOfView = 0.0f;
    bad.nearClipPlane = -1.0f;
    bad.farClipPlane = 0.1f;
    main->SetLens(bad);
    EXPECT_FLOAT_EQ(main->Lens().fieldOfView, 40.0f);
    EXPECT_GT(main->Lens().nearClipPlane, 0.0f);
    EXPECT_GT(main->Lens().farClipPlane, main->Lens().nearClipPlane);
}

// A screen turned sideways takes the lens's landscape angle when it has one; upright, or without
// one, the usual angle; switching to such a camera blends towards the angle the screen will show.
TEST_F(CameraBrainTest, ASidewaysScreenTakesTheLandscapeAngle) {
    struct Case {
        const char* name;
        int width, height;
        float landscape;
        float shown;
    };
    for (const Case& c : {Case{"upright", 720, 1280, 65.0f, 40.0f}, Case{"sideways", 1280, 720, 65.0f, 65.0f},
                          Case{"sideways without one", 1280, 720, 0.0f, 40.0f}}) {
        SCOPED_TRACE(c.name);
        camera->SetPixelSize(c.width, c.height);
        LensSettings lens = main->Lens();
        lens.landscapeFieldOfView = c.landscape;
        main->SetLens(lens);
        tw.Step();
        EXPECT_FLOAT_EQ(camera->fieldOfView, c.shown);
    }
    // Halfway through a blend from the ramp (70) to a sideways 65: the eased middle, 67.5.
    ramp->SetPriority(2000);
    tw.Step();
    tw.StepSeconds(1.1);
    ASSERT_FLOAT_EQ(camera->fieldOfView, 70.0f);
    LensSettings lens = main->Lens();
    lens.landscapeFieldOfView = 65.0f;
    main->SetLens(lens);
    ramp->SetPriority(-1);
    tw.Step();
    tw.StepSeconds(0.5 - 1.0 / 60.0);
    EXPECT_NEAR(camera->fieldOfView, 67.5f, 0.3f);
}
