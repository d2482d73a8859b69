/*
 * Keeps registered billboards aligned with the camera. Enabling one adds it to the world's
 * BillboardSystem and disabling removes it; the system calls Face on each after late update, and
 * Face does nothing until Start has run.
 */
#include "game/cafe/view/Billboard.h"

#include "engine/camera/Camera.h"
#include "engine/core/World.h"

#include <algorithm>

namespace Content::Scripts::Cafe::View {

void Billboard::SetCamera(Engine::Camera* camera) { mainCamera = Engine::Ref<Engine::Camera>(camera); }

void Billboard::Start() {
    lookAtTransform = Engine::Ref<Engine::GameObject>(&GetGameObject());
    if (GrabMainCameraOnStart) mainCamera = Engine::Ref<Engine::Camera>(Engine::Camera::Main());
    // The container takes the element's place under its old parent and at its position. Face then
    // turns the container, leaving the element's own rotation free for other uses.
    if (NestObject) {
        Engine::Transform& self = GetTransform();
        Engine::GameObject* parent = GetWorld().CreateGameObject("Parent" + GetGameObject().Name(), self.Parent());
        parent->GetTransform().SetPosition(self.Position());
        self.SetParent(&parent->GetTransform(), true);
        parentContainer = Engine::Ref<Engine::GameObject>(parent);
    }
    started = true;
}

void Billboard::OnEnable() { GetWorld().GetSystem<BillboardSystem>().Add(this); }

void Billboard::OnDisable() {
    if (auto* system = GetWorld().FindSystem<BillboardSystem>()) system->Remove(this);
}

void Billboard::Face() {
    if (!started) return;  // the camera and the nesting are set up on the first frame
    Engine::Camera* camera = mainCamera.Get();
    Engine::GameObject* turned = NestObject ? parentContainer.Get() : lookAtTransform.Get();
    if (!camera || !turned) return;
    Engine::Transform& t = turned->GetTransform();
    const Engine::Quaternion q = camera->GetTransform().Rotation();
    // Uses the camera's rotation, not its position, so signs with the same settings stand
    // parallel. With an unrotated camera and the default offset, a sign at (2, 1, 5) looks at (2,
    // 1, 4).
    t.LookAt(t.Position() + q * OffsetDirection, q * Up);
}

// A second Add of the same billboard is ignored, so it is turned once per frame.
void BillboardSystem::Add(Billboard* billboard) {
    if (std::find(billboards.begin(), billboards.end(), billboard) == billboards.end()) billboards.push_back(billboard);
}

void BillboardSystem::Remove(Billboard* billboard) {
    billboards.erase(std::remove(billboards.begin(), billboards.end(), billboard), billboards.end());
}

void BillboardSystem::PostLateUpdate() {
    // Index loop: turning a sign may switch another one on or off.
    for (size_t i = 0; i < billboards.size(); ++i) billboards[i]->Face();
}

}  // namespace Content::Scripts::Cafe::View
