/*
 * Runs the sea camera service against a real camera brain and two virtual cameras, and checks
 * which camera is live, the blend time handed to the brain, and what happens once the follow
 * target is let go. The service works by changing the priority of the diver's camera, and the
 * brain picks the live one on a step. The order matters: Construct first, then the state changes,
 * and the release last, because it takes away the follow target.
 */
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "game/sea/camera/CameraService.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using Content::Scripts::Services::Sea::CameraService;
using Content::Scripts::Services::Sea::ECameraState;

TEST(SeaCameraServiceTest, TheDiversCameraIsLiveAtTwelveAndAnyOtherStateGivesTen) {
    TestSupport::TestWorld w;
    Engine::GameObject* cameraObject = w.Create("Main Camera");
    cameraObject->AddComponent<Engine::Camera>();
    auto* brain = cameraObject->AddComponent<Engine::CameraBrain>();
    auto* other = w.Create("Other")->AddComponent<Engine::VirtualCamera>();
    // Sits between the service's two values, so the diver's camera wins at 12 and would lose at
    // 10.
    other->SetPriority(11);
    auto* diverCamera = w.Create("DiverCamera")->AddComponent<Engine::VirtualCamera>();
    // Starts at 0, so the 12 read after Construct must have been set by the service.
    diverCamera->SetPriority(0);
    Engine::GameObject* follow = w.Create("Follow");
    diverCamera->SetFollow(follow);
    auto* service = w.Create("CameraService")->AddComponent<CameraService>(
        CameraService::CameraVirtualControl{brain, diverCamera}, follow);

    service->Construct();
    EXPECT_EQ(diverCamera->Priority(), 12);
    EXPECT_FLOAT_EQ(brain->DefaultBlend(), 0.0f);  // the first view is a cut
    w.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), diverCamera);
    EXPECT_EQ(service->PlayerFollowPoint(), &follow->GetTransform());

    struct Case {
        ECameraState state;
        float blend;
        int priority;
    };
    // Two numbers other than Player, one of them negative, must both lower the camera to 10.
    // Player comes last and shows that the way back to 12 works too.
    const Case cases[] = {{static_cast<ECameraState>(1), 0.5f, 10}, {static_cast<ECameraState>(-3), 0.2f, 10},
                          {ECameraState::Player, 1.5f, 12}};
    for (const Case& c : cases) {
        service->SetVirtualCamera(c.state, c.blend);
        EXPECT_EQ(diverCamera->Priority(), c.priority) << static_cast<int>(c.state);
        EXPECT_FLOAT_EQ(brain->DefaultBlend(), c.blend);
    }
    // Let go: the camera stays where the diver last had it.
    follow->GetTransform().SetPosition({1.0f, 2.0f, 0.0f});
    // Lets the camera take up the moved target before its position is noted.
    w.Step();
    const Engine::Vector3 kept = diverCamera->Position();
    service->CameraPlayerFree();
    EXPECT_EQ(diverCamera->Follow(), nullptr);
    // A jump of 10 units, which would show in the camera's position if it still followed.
    follow->GetTransform().SetPosition({1.0f, 12.0f, 0.0f});
    w.Step();
    EXPECT_EQ(diverCamera->Position(), kept);
}

}  // namespace
