/*
 * Holds the pose, lens and priority one virtual camera asks for, and moves its object onto a
 * follow target. Enabling registers it with VirtualCameraSystem, whose UpdateFollow call each
 * frame sets the transform that Position and Rotation then read. Activation stamps drawn from that
 * system break ties between equal priorities.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/VirtualCameraSystem.h"
#include "engine/core/World.h"

#include <cmath>

namespace Engine {

void VirtualCamera::SetPriority(int value) {
    priority = value;
    if (auto* sys = GetWorld().FindSystem<VirtualCameraSystem>()) activationStamp = sys->NextActivationStamp();
}

void VirtualCamera::SetLens(const LensSettings& value) {
    // Keep a lens the projection can use: a bad value keeps the previous setting for that field.
    if (value.fieldOfView > 0.0f && value.fieldOfView < 180.0f) lens.fieldOfView = value.fieldOfView;
    if (value.landscapeFieldOfView == 0.0f || (value.landscapeFieldOfView > 0.0f && value.landscapeFieldOfView < 180.0f))
        lens.landscapeFieldOfView = value.landscapeFieldOfView;
    if (value.nearClipPlane > 0.0f && std::isfinite(value.nearClipPlane)) lens.nearClipPlane = value.nearClipPlane;
    // Compared with the near plane just stored, not the one passed in, so near has to be handled
    // first.
    if (value.farClipPlane > lens.nearClipPlane && std::isfinite(value.farClipPlane)) lens.farClipPlane = value.farClipPlane;
}

Vector3 VirtualCamera::Position() const { return GetTransform().Position(); }

Quaternion VirtualCamera::Rotation() const {
    return rotationMode == RotationMode::FixedEuler ? Math::Euler(fixedEuler) : GetTransform().Rotation();
}

void VirtualCamera::SetFollow(GameObject* target) {
    follow = Ref<GameObject>(target);
    // A new target starts without a lead: no leap from the old one's motion.
    lead = Vector3{0.0f};
    hasLastTarget = false;
}

void VirtualCamera::SetLookAhead(const LookAheadSettings& value) {
    auto sane = [](float v) { return std::isfinite(v) && v > 0.0f ? v : 0.0f; };
    lookAhead = {sane(value.time), sane(value.maxDistance), sane(value.damping)};
    if (lookAhead.time <= 0.0f || lookAhead.maxDistance <= 0.0f) lead = Vector3{0.0f};
}

void VirtualCamera::UpdateFollow(float deltaTime) {
    Transform* t = Follow();
    if (!t) {
        hasLastTarget = false;
        return;
    }
    const Vector3 at = t->Position();
    // A zero step, as in a paused game, would divide by zero below; it holds the lead while the
    // object still follows.
    if (lookAhead.time > 0.0f && lookAhead.maxDistance > 0.0f && deltaTime > 0.0f && std::isfinite(deltaTime)) {
        Vector3 wanted{0.0f};
        if (hasLastTarget) {
            Vector3 velocity = (at - lastTargetPosition) / deltaTime;
            velocity.y = 0.0f;
            // With time 0.35 and maxDistance 2, a target moving at 4 units/s wants a lead of 1.4;
            // at 10 units/s the 3.5 is cut to 2.
            wanted = Math::ClampMagnitude(velocity * lookAhead.time, lookAhead.maxDistance);
        }
        // Exponential easing keeps the pace independent of frame rate: about 95% of the gap (1 -
        // e^-3) closes in `damping` seconds. For damping 0.6 and a 0.02 s step, k is 1 - e^-0.1,
        // about 0.095.
        const float k = lookAhead.damping > 0.0f ? 1.0f - std::exp(-deltaTime * 3.0f / lookAhead.damping) : 1.0f;
        lead += (wanted - lead) * k;
    }
    lastTargetPosition = at;
    hasLastTarget = true;
    GetTransform().SetPosition(at + followOffset + lead);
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
