#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {
class Camera;
}

namespace Content::Scripts::Cafe::View {

// Keeps a sign or counter turned to the camera.
class Billboard : public Engine::Component {
public:
    bool GrabMainCameraOnStart = true;
    bool NestObject = false;
    Engine::Vector3 OffsetDirection{0.0f, 0.0f, -1.0f};
    Engine::Vector3 Up{0.0f, 1.0f, 0.0f};

    void SetCamera(Engine::Camera* camera);
    void Start() override;
    void LateUpdate() override;

private:
    Engine::Ref<Engine::Camera> mainCamera;
    Engine::Ref<Engine::GameObject> parentContainer;
    Engine::Ref<Engine::GameObject> lookAtTransform;
};

}  // namespace Content::Scripts::Cafe::View
