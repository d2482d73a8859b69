#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

#include <vector>

namespace Engine {
class Camera;
}

namespace Content::Scripts::Cafe::View {

// Keeps a sign or counter turned to the camera, every frame once the camera is placed.
class Billboard : public Engine::Component {
public:
    bool GrabMainCameraOnStart = true;
    bool NestObject = false;
    Engine::Vector3 OffsetDirection{0.0f, 0.0f, -1.0f};
    Engine::Vector3 Up{0.0f, 1.0f, 0.0f};

    void SetCamera(Engine::Camera* camera);
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    // Turns the element to the camera as it stands now (BillboardSystem calls it every frame).
    void Face();

private:
    bool started = false;
    Engine::Ref<Engine::Camera> mainCamera;
    Engine::Ref<Engine::GameObject> parentContainer;
    Engine::Ref<Engine::GameObject> lookAtTransform;
};

// Turns the enabled billboards after the camera rig has placed the camera for the frame (late
// updates may still move the camera's targets), so signs never trail a camera turned by the rig.
class BillboardSystem : public Engine::WorldSystem {
public:
    explicit BillboardSystem(Engine::World&) {}
    int Order() const override { return 1100; }  // after the virtual cameras
    void PostLateUpdate() override;

    void Add(Billboard* billboard);
    void Remove(Billboard* billboard);

private:
    std::vector<Billboard*> billboards;
};

}  // namespace Content::Scripts::Cafe::View
