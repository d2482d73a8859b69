/*
 * Checks how Billboard turns an object in answer to the camera, using small worlds that are
 * stepped frame by frame. The pattern is to place the camera and the sign, step the world so that
 * the component can run, and then compare world axes, or angles between rotations where a turn
 * must be kept. Beyond the plain facing, the tests pin down the timing within a frame, the extra
 * parent made for nested signs, and what happens when there is no camera to follow. Setup order
 * matters: fields such as NestObject are set before the first step, and some objects are created
 * in a chosen order.
 */
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/cafe/view/Billboard.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Content::Scripts::Cafe::View::Billboard;
using Engine::Quaternion;
using Engine::Vector3;
using TestSupport::TestWorld;

// Compares component by component with an absolute tolerance, which suits unit axes and small
// positions. The checks are non-fatal, so one call can report several wrong components.
void ExpectNear(const Vector3& actual, const Vector3& expected, float eps = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

// Turns its own object (the camera) in Update, as a follow rig driven from game code would.
class Turner : public Engine::Component {
public:
    Quaternion target = Engine::Math::Identity;
    // One-shot: Update clears it, so the turn happens inside exactly one step and later frames
    // leave the object alone.
    bool armed = false;
    void Update() override {
        if (armed) GetTransform().SetRotation(target);
        armed = false;
    }
};

struct FacingCase {
    const char* name;
    Vector3 signPosition;
    Vector3 firstCameraAngles;
    Vector3 secondCameraAngles;
    Vector3 cameraMove;  // where the camera goes together with its second turn
};

class BillboardFacing : public ::testing::TestWithParam<FacingCase> {};

// The sign is parallel to the screen, wherever it stands: it faces back along the camera's view
// and shares the camera's up, so moving the camera alone does not turn it.
TEST_P(BillboardFacing, FacesBackAlongTheCameraAfterEveryTurn) {
    const FacingCase& c = GetParam();
    TestWorld tw;
    auto* cameraObject = tw.Create("MainCamera");
    cameraObject->GetTransform().SetPositionAndRotation({0.0f, 8.0f, -6.0f}, Engine::Math::Euler(c.firstCameraAngles));
    cameraObject->AddComponent<Engine::Camera>();
    auto* sign = tw.Create("Sign");
    sign->GetTransform().SetPosition(c.signPosition);
    sign->AddComponent<Billboard>();
    tw.Step();
    // A reference to the live transform, not a copy: the checks after the second turn read the new
    // axes through it.
    const Engine::Transform& cam = cameraObject->GetTransform();
    ExpectNear(sign->GetTransform().Forward(), -cam.Forward());
    ExpectNear(sign->GetTransform().Up(), cam.Up());

    // The move is added to where the camera stands now: {0, 8, -6} plus {40, 0, 40} gives {40, 8,
    // 34}.
    cameraObject->GetTransform().SetPositionAndRotation(cam.Position() + c.cameraMove,
                                                        Engine::Math::Euler(c.secondCameraAngles));
    tw.Step();
    ExpectNear(sign->GetTransform().Forward(), -cam.Forward());
    ExpectNear(sign->GetTransform().Up(), cam.Up());
    ExpectNear(sign->GetTransform().Position(), c.signPosition);  // turned in place
}

// The last case keeps the angles and moves the camera alone; a sign that aimed at the camera's
// position would turn there and fail. The names become part of the test names, so they must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, BillboardFacing,
    ::testing::Values(FacingCase{"TopDownToSide", {0, 0, 0}, {50, 0, 0}, {30, 90, 0}, {0, 0, 0}},
                      FacingCase{"RolledCamera", {5, 1, -3}, {0, 0, 30}, {20, -45, 10}, {0, 0, 0}},
                      FacingCase{"BehindTheSign", {100, 0, 100}, {45, 180, 0}, {60, 30, 0}, {0, 0, 0}},
                      FacingCase{"CameraSlidesWithoutTurning", {2, 0, 3}, {50, 0, 0}, {50, 0, 0}, {40, 0, 40}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

struct AxesCase {
    const char* name;
    Vector3 offsetDirection;
    Vector3 up;
    Vector3 expectedForwardInCamera;  // in the camera's own axes
    Vector3 expectedUpInCamera;
};

class BillboardAxes : public ::testing::TestWithParam<AxesCase> {};

TEST_P(BillboardAxes, OffsetAndUpAreTakenInTheCamerasAxes) {
    const AxesCase& c = GetParam();
    TestWorld tw;
    auto* cameraObject = tw.Create("MainCamera");
    // The camera is turned away from the world axes on purpose; with an identity rotation,
    // directions taken in world space would pass as well.
    cameraObject->GetTransform().SetRotation(Engine::Math::Euler(35.0f, 120.0f, 0.0f));
    cameraObject->AddComponent<Engine::Camera>();
    auto* board = tw.Create("Board")->AddComponent<Billboard>();
    board->OffsetDirection = c.offsetDirection;
    board->Up = c.up;
    tw.Step();
    // Multiplying by q carries a direction from the camera's axes into the world. For "Sideways",
    // {1, 0, 0} becomes the camera's own right, and the board's forward must match it.
    const Quaternion q = cameraObject->GetTransform().Rotation();
    ExpectNear(board->GetTransform().Forward(), q * c.expectedForwardInCamera);
    ExpectNear(board->GetTransform().Up(), q * c.expectedUpInCamera);
}

// In these cases the up is perpendicular to the offset direction, so both can be met exactly and
// the expected axes equal the inputs.
INSTANTIATE_TEST_SUITE_P(Cases, BillboardAxes,
                         ::testing::Values(AxesCase{"Defaults", {0, 0, -1}, {0, 1, 0}, {0, 0, -1}, {0, 1, 0}},
                                           AxesCase{"SameWayAsTheCamera", {0, 0, 1}, {0, 1, 0}, {0, 0, 1}, {0, 1, 0}},
                                           AxesCase{"UpsideDown", {0, 0, -1}, {0, -1, 0}, {0, 0, -1}, {0, -1, 0}},
                                           AxesCase{"Sideways", {1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 1, 0}}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(Billboard, FollowsACameraTurnedDuringTheSameFrame) {
    TestWorld tw;
    auto* sign = tw.Create("Sign");
    sign->AddComponent<Billboard>();
    auto* cameraObject = tw.Create("MainCamera");  // created after the sign: its Update runs later
    cameraObject->GetTransform().SetRotation(Engine::Math::Euler(50.0f, 0.0f, 0.0f));
    cameraObject->AddComponent<Engine::Camera>();
    auto* turner = cameraObject->AddComponent<Turner>();
    tw.Step();
    // The turn is only armed here; it happens within the next step, after the sign's own Update. A
    // sign that turned in Update would still face back along the 50 degree view.
    turner->target = Engine::Math::Euler(20.0f, -70.0f, 0.0f);
    turner->armed = true;
    tw.Step();
    ExpectNear(sign->GetTransform().Forward(), -cameraObject->GetTransform().Forward());
}

// The cafe's camera is placed by the camera rig after every late update; a sign must face
// where the rig put the camera in that very frame, not where it was the frame before.
TEST(Billboard, FacesTheCameraWhereTheRigPlacedItThatFrame) {
    TestWorld tw;
    auto* cameraObject = tw.Create("MainCamera");
    cameraObject->AddComponent<Engine::Camera>();
    // With a zero blend the camera takes over the rig's pose at once, so a single step is enough
    // to compare them.
    cameraObject->AddComponent<Engine::CameraBrain>()->SetDefaultBlend(0.0f);
    auto* rigObject = tw.Create("Rig");
    rigObject->GetTransform().SetRotation(Engine::Math::Euler(50.0f, 0.0f, 0.0f));
    rigObject->AddComponent<Engine::VirtualCamera>();
    auto* sign = tw.Create("Sign");
    sign->AddComponent<Billboard>();
    tw.Step(2);
    ExpectNear(sign->GetTransform().Forward(), -cameraObject->GetTransform().Forward());
    for (const Vector3& angles : {Vector3{20.0f, -70.0f, 0.0f}, Vector3{35.0f, 120.0f, 10.0f}}) {
        rigObject->GetTransform().SetRotation(Engine::Math::Euler(angles.x, angles.y, angles.z));
        tw.Step();
        // Checked first because the sign is measured against the camera: if the camera had stayed
        // put, a sign that stayed put too would pass the next line.
        ExpectNear(cameraObject->GetTransform().Forward(), rigObject->GetTransform().Forward());
        ExpectNear(sign->GetTransform().Forward(), -cameraObject->GetTransform().Forward());
    }
}

TEST(Billboard, NestedSignTurnsANewParentAndKeepsItsPlaceUnderIt) {
    TestWorld tw;
    auto* cameraObject = tw.Create("MainCamera");
    cameraObject->GetTransform().SetRotation(Engine::Math::Euler(50.0f, 20.0f, 0.0f));
    cameraObject->AddComponent<Engine::Camera>();
    auto* table = tw.Create("Table");
    table->GetTransform().SetPositionAndRotation({4.0f, 0.0f, 2.0f}, Engine::Math::Euler(0.0f, 90.0f, 0.0f));
    auto* sign = tw.Create("Counter", &table->GetTransform());
    sign->GetTransform().SetLocalPositionAndRotation({0.0f, 1.5f, 0.0f}, Engine::Math::Euler(0.0f, 0.0f, 15.0f));
    // Taken before nesting as the reference. The local offset lies along the axis the table is
    // turned about, so the sign stands at {4, 1.5, 2}.
    const Vector3 signAt = sign->GetTransform().Position();
    auto* board = sign->AddComponent<Billboard>();
    board->NestObject = true;
    tw.Step();

    Engine::Transform* parent = sign->GetTransform().Parent();
    // Fatal checks, because the parent is dereferenced from here on.
    ASSERT_NE(parent, &table->GetTransform());
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->GetGameObject().Name(), "ParentCounter");
    ExpectNear(parent->Position(), signAt);
    ExpectNear(sign->GetTransform().Position(), signAt);
    ExpectNear(parent->Forward(), -cameraObject->GetTransform().Forward());
    const Quaternion localTilt = sign->GetTransform().LocalRotation();

    cameraObject->GetTransform().SetRotation(Engine::Math::Euler(30.0f, -60.0f, 0.0f));
    tw.Step();
    ExpectNear(parent->Forward(), -cameraObject->GetTransform().Forward());
    ExpectNear(parent->Up(), cameraObject->GetTransform().Up());
    const Quaternion now = sign->GetTransform().LocalRotation();
    // Measured as an angle because a quaternion and its negative are the same rotation.
    EXPECT_NEAR(Engine::Math::Angle(now, localTilt), 0.0f, 0.1f) << "only the parent is turned";
    EXPECT_EQ(sign->GetTransform().Parent(), parent) << "nested once, not every frame";

    // The sign still belongs to its table: it moves and hides with it.
    table->GetTransform().SetPosition({6.0f, 0.0f, 2.0f});
    // The table went from x 4 to x 6, so the sign must follow by 2. This holds only if the new
    // parent was itself put under the table.
    ExpectNear(sign->GetTransform().Position(), signAt + Vector3{2.0f, 0.0f, 0.0f});
    table->SetActive(false);
    EXPECT_FALSE(sign->ActiveInHierarchy());
}

TEST(Billboard, WithoutACameraNothingTurnsAndNothingBreaks) {
    TestWorld tw;
    const Quaternion start = Engine::Math::Euler(10.0f, 20.0f, 30.0f);

    // No camera at all.
    auto* lonely = tw.Create("Lonely");
    lonely->GetTransform().SetRotation(start);
    lonely->AddComponent<Billboard>();
    // A sign told not to grab the main camera ignores the one that shows up later.
    auto* unhooked = tw.Create("Unhooked");
    unhooked->GetTransform().SetRotation(start);
    unhooked->AddComponent<Billboard>()->GrabMainCameraOnStart = false;
    // Lets both signs get past their start while no camera exists. The lonely one must not pick up
    // the camera created afterwards.
    tw.Step(3);

    auto* cameraObject = tw.Create("MainCamera");
    cameraObject->GetTransform().SetRotation(Engine::Math::Euler(50.0f, 0.0f, 0.0f));
    cameraObject->AddComponent<Engine::Camera>();
    tw.Step(3);
    for (auto* sign : {lonely, unhooked}) {
        SCOPED_TRACE(sign->Name());
        EXPECT_NEAR(Engine::Math::Angle(sign->GetTransform().Rotation(), start), 0.0f, 0.1f);
    }

    // A camera handed over explicitly is followed; once it is gone the sign keeps its last turn.
    unhooked->GetComponent<Billboard>()->SetCamera(cameraObject->GetComponent<Engine::Camera>());
    tw.Step();
    // Kept by value, since the camera object is destroyed before the last comparison.
    const Vector3 faced = -cameraObject->GetTransform().Forward();
    ExpectNear(unhooked->GetTransform().Forward(), faced);
    tw.World().Destroy(cameraObject);
    tw.Step(3);
    ExpectNear(unhooked->GetTransform().Forward(), faced);
}

}  // namespace
