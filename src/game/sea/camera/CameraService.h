#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/di/Injectable.h"
#include "game/sea/camera/ECameraState.h"

namespace Engine {
class CameraBrain;
class VirtualCamera;
}  // namespace Engine

namespace Content::Scripts::Services::Sea {

// The sea's camera: the diver's follow camera over the rendering camera's blending brain, and the
// point it follows (the diver hangs it under itself and leads it ahead). At the end of a dive the
// camera lets go of the diver so the view stays while the diver is pulled out of the water.
class CameraService : public Engine::Injectable<CameraService> {
public:
    static constexpr int ActivePriority = 12;
    static constexpr int IdlePriority = 10;

    // The brain on the rendering camera and the diver's virtual camera, as the scene sets them.
    struct CameraVirtualControl {
        Engine::CameraBrain* brain = nullptr;
        Engine::VirtualCamera* playerCamera = nullptr;
    };

    CameraService(const CameraVirtualControl& cameraVirtualControl, Engine::GameObject* playerFollow);

    // Makes the diver's camera live with a cut.
    void Construct();

    Engine::Transform* PlayerFollowPoint() const { return playerFollow ? &playerFollow->GetTransform() : nullptr; }
    void SetVirtualCamera(ECameraState state, float duration);
    void CameraPlayerFree();

    Engine::VirtualCamera* PlayerCamera() const { return playerCamera.Get(); }
    Engine::CameraBrain* Brain() const { return brain.Get(); }

private:
    Engine::Ref<Engine::CameraBrain> brain;
    Engine::Ref<Engine::VirtualCamera> playerCamera;
    Engine::Ref<Engine::GameObject> playerFollow;
};

}  // namespace Content::Scripts::Services::Sea
