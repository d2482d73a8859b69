#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Engine {
class Camera;
class CameraBrain;
class VirtualCamera;
}  // namespace Engine

namespace Content::Scripts::Services::Caffe {

// The cafe's two follow cameras (the main one and the ramp's transition camera) over the rendering
// camera; the live one is the one with the highest priority, blended to over the default blend time.
class CameraService : public Engine::Component {
public:
    CameraService(Engine::VirtualCamera* mainVirtualCamera, Engine::VirtualCamera* rampTransitionCamera,
                  Engine::Camera* mainCamera);

    // Finds the blending component on the rendering camera and remembers its blend time.
    void Awake() override;

    void SetFollowTarget(Engine::Transform* target);
    void SetPriority(int priority);
    void SetBlendTime(float seconds);

    Engine::VirtualCamera* MainVirtualCamera() const { return mainVirtualCamera.Get(); }
    Engine::VirtualCamera* RampTransitionCamera() const { return rampTransitionCamera.Get(); }
    Engine::Camera* MainCamera() const { return mainCamera.Get(); }
    void SetMainCamera(Engine::Camera* camera);
    Engine::Transform* PlayerTarget() const { return target ? &target->GetTransform() : nullptr; }
    float DefaultBlendTime() const { return defaultBlendTime; }

private:
    Engine::Ref<Engine::VirtualCamera> mainVirtualCamera;
    Engine::Ref<Engine::VirtualCamera> rampTransitionCamera;
    Engine::Ref<Engine::Camera> mainCamera;
    Engine::Ref<Engine::CameraBrain> brain;
    Engine::Ref<Engine::GameObject> target;
    float defaultBlendTime = 0.0f;
};

}  // namespace Content::Scripts::Services::Caffe
