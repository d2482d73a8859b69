/*
 * Makes the diver's camera live or idle through its priority and can detach it from the diver. The
 * brain and the camera are checked separately, so one still gets its setting when the other is
 * gone.
 */
#include "game/sea/camera/CameraService.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"

namespace Content::Scripts::Services::Sea {

CameraService::CameraService(const CameraVirtualControl& control, Engine::GameObject* follow)
    : brain(control.brain), playerCamera(control.playerCamera), playerFollow(follow) {}

void CameraService::Construct() {
    if (!playerCamera) Engine::Log::Error("Sea CameraService: no diver camera set; the view stays put");
    SetVirtualCamera(ECameraState::Player, 0.0f);
}

void CameraService::SetVirtualCamera(ECameraState state, float duration) {
    // Set before the priority, so the switch that the priority causes already has this blend time.
    if (auto* b = brain.Get()) b->SetDefaultBlend(duration);
    if (auto* cam = playerCamera.Get()) cam->SetPriority(state == ECameraState::Player ? ActivePriority : IdlePriority);
}

void CameraService::CameraPlayerFree() {
    if (auto* cam = playerCamera.Get()) cam->SetFollow(static_cast<Engine::GameObject*>(nullptr));
}

}  // namespace Content::Scripts::Services::Sea
