#include "game/cafe/view/Billboard.h"

#include "engine/camera/Camera.h"
#include "engine/core/World.h"

namespace Content::Scripts::Cafe::View {

void Billboard::SetCamera(Engine::Camera* camera) { mainCamera = Engine::Ref<Engine::Camera>(camera); }

void Billboard::Start() {
    lookAtTransform = Engine::Ref<Engine::GameObject>(&GetGameObject());
    if (GrabMainCameraOnStart) mainCamera = Engine::Ref<Engine::Camera>(Engine::Camera::Main());
    if (NestObject) {
        Engine::Transform& self = GetTransform();
        Engine::GameObject* parent = GetWorld().CreateGameObject("Parent" + GetGameObject().Name(), self.Parent());
        parent->GetTransform().SetPosition(self.Position());
        self.SetParent(&parent->GetTransform(), true);
        parentContainer = Engine::Ref<Engine::GameObject>(parent);
    }
}

// After the cameras and the player moved, so the sign faces where the camera is this frame.
void Billboard::LateUpdate() {
    Engine::Camera* camera = mainCamera.Get();
    Engine::GameObject* turned = NestObject ? parentContainer.Get() : lookAtTransform.Get();
    if (!camera || !turned) return;
    Engine::Transform& t = turned->GetTransform();
    const Engine::Quaternion q = camera->GetTransform().Rotation();
    t.LookAt(t.Position() + q * OffsetDirection, q * Up);
}

}  // namespace Content::Scripts::Cafe::View
