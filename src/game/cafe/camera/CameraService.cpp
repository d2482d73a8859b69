/*
 * Passes a follow target, a priority and a blend time on to two virtual cameras and to the
 * blending component of the rendering camera. Awake looks that component up, so SetBlendTime does
 * nothing before it has run. Calls for a camera that is absent are skipped.
 */
#include "game/cafe/camera/CameraService.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"

namespace Content::Scripts::Services::Caffe {

CameraService::CameraService(Engine::VirtualCamera* main, Engine::VirtualCamera* ramp, Engine::Camera* camera)
    : mainVirtualCamera(main), rampTransitionCamera(ramp), mainCamera(camera) {}

void CameraService::Awake() {
    Engine::Camera* camera = mainCamera.Get();
    Engine::CameraBrain* found = camera ? camera->GetComponent<Engine::CameraBrain>() : nullptr;
    if (!found) {
        Engine::Log::Warning("CameraService: the rendering camera has no blending component");
        return;
    }
    brain = Engine::Ref<Engine::CameraBrain>(found);
    // Taken before SetBlendTime can overwrite the component's own value.
    defaultBlendTime = found->DefaultBlend();
}

void CameraService::SetMainCamera(Engine::Camera* camera) { mainCamera = Engine::Ref<Engine::Camera>(camera); }

void CameraService::SetFollowTarget(Engine::Transform* followTarget) {
    // A null target is allowed: it empties the reference and is passed on to both cameras.
    target = Engine::Ref<Engine::GameObject>(followTarget ? &followTarget->GetGameObject() : nullptr);
    if (auto* cam = mainVirtualCamera.Get()) cam->SetFollow(followTarget);
    if (auto* cam = rampTransitionCamera.Get()) cam->SetFollow(followTarget);
}

void CameraService::SetPriority(int priority) {
    // The ramp camera keeps its own priority, so this shifts the main camera's rank against it.
    if (auto* cam = mainVirtualCamera.Get()) cam->SetPriority(priority);
}

void CameraService::SetBlendTime(float seconds) {
    if (auto* b = brain.Get()) b->SetDefaultBlend(seconds);
}

}  // namespace Content::Scripts::Services::Caffe
