/*
 * Moves an upright capsule on request and remembers the outcome. Move hands the displacement to
 * the physics system, which returns the touched sides and fills in the distance covered; velocity
 * and the grounded state come from that result.
 */
#include "engine/physics/CharacterController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsSystem.h"

namespace Engine {

void CharacterController::SetRadius(float value) {
    value = std::fabs(value);
    if (value == radius) return;
    radius = value;
    ShapeChanged();
}

void CharacterController::SetHeight(float value) {
    value = std::fabs(value);
    if (value == height) return;
    height = value;
    ShapeChanged();
}

// Leaves the base class's trigger flag untouched, so asking for false is silently accepted.
void CharacterController::SetIsTrigger(bool value) {
    if (value) Log::Warning("Character controller of \"{}\" is always solid", GetGameObject().Name());
}

ColliderShape CharacterController::WorldShape(const Vector3& lossyScale) const {
    return CapsuleCollider::CapsuleShape(radius, height, 1, lossyScale);
}

CollisionFlags CharacterController::Move(const Vector3& delta) {
    if (!IsActiveAndEnabled() || !System()) {
        Log::Warning("Move called on the inactive character controller of \"{}\"", GetGameObject().Name());
        return CollisionFlags::None;
    }
    // Rejected moves return before any state is written, so the flags and velocity of the last
    // accepted move remain readable.
    if (!std::isfinite(delta.x) || !std::isfinite(delta.y) || !std::isfinite(delta.z)) {
        Log::Warning("Character controller of \"{}\": non-finite move ignored", GetGameObject().Name());
        return CollisionFlags::None;
    }
    Vector3 moved{0.0f};
    lastFlags = System()->Move(*this, delta, moved);
    float dt = Time::DeltaTime();
    // A zero frame time yields zero velocity instead of a division by zero.
    velocity = dt > 0.0f ? moved / dt : Vector3{0.0f};
    return lastFlags;
}

}  // namespace Engine
