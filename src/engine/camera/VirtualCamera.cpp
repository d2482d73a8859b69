#include "engine/camera/VirtualCamera.h"

#include "engine/camera/VirtualCameraSystem.h"
#include "engine/core/World.h"

namespace Engine {

void VirtualCamera::SetPriority(int value) {
    priority = value;
    if (auto* sys = GetWorld().FindSystem<VirtualCameraSystem>()) activationStamp = sys->NextActivationStamp();
}

void VirtualCamera::SetLens(const LensSettings& value) {
    // Keep a lens the projection can use: a bad value keeps the previous setting for that field.
    if (value.fieldOfView > 0.0f && value.fieldOfView < 180.0f) lens.fieldOfView = value.fieldOfView;
    if (value.nearClipPlane > 0.0f && std::isfinite(value.nearClipPlane)) lens.nearClipPlane = value.nearClipPlane;
    if (value.farClipPlane > lens.nearClipPlane && std::isfinite(value.farClipPlane)) lens.farClipPlane = value.farClipPlane;
}

Vector3 VirtualCamera::Position() const { return GetTransform().Position(); }

Quaternion VirtualCamera::Rotation() const {
    return rotationMode == RotationMode::FixedEuler ? Math::Euler(fixedEuler) : GetTransform().Rotation();
}

void VirtualCamera::UpdateFollow() {
    if (Transform* t = Follow()) GetTransform().SetPosition(t->Position() + followOffset);
}

void VirtualCamera::OnEnable() {
    auto& sys = GetWorld().GetSystem<VirtualCameraSystem>();
    sys.Add(this);
    activationStamp = sys.NextActivationStamp();
    registered = true;
}

void VirtualCamera::OnDisable() {
    if (!registered) return;
    if (auto* sys = GetWorld().FindSystem<VirtualCameraSystem>()) sys->Remove(this);
    registered = false;
}

}  // namespace Engine
