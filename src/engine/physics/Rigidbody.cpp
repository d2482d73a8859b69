/*
 * Takes in velocities, forces and torques for one body and holds them until the physics system, a
 * friend of the class, uses them. Non-finite vectors are turned away at the door, so one bad value
 * cannot spread through the sums. Calls that change motion finish in ApplyConstraints, which keeps
 * frozen axes at zero. Enabling must come first for the system to be told of kinematic changes, as
 * it sets the pointer.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"

namespace Engine {

namespace {
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

void Rigidbody::OnEnable() {
    system = &GetWorld().GetSystem<PhysicsSystem>();
    system->Add(*this);
}

void Rigidbody::OnDisable() {
    if (system) system->Remove(*this);
}

void Rigidbody::SetVelocity(const Vector3& value) {
    if (!Finite(value)) {
        Log::Warning("Rigidbody of \"{}\": non-finite velocity ignored", GetGameObject().Name());
        return;
    }
    velocity = value;
    ApplyConstraints();
}

void Rigidbody::SetAngularVelocity(const Vector3& value) {
    if (!Finite(value)) {
        Log::Warning("Rigidbody of \"{}\": non-finite angular velocity ignored", GetGameObject().Name());
        return;
    }
    angularVelocity = value;
    ApplyConstraints();
}

// Force and Acceleration add up in the pending sum, while the other modes change the velocity at
// once. With mass 2, an Impulse of 10 adds 5 to the velocity, and a VelocityChange of 10 adds the
// full 10.
void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (!Finite(force)) {
        Log::Warning("Rigidbody of \"{}\": non-finite force ignored", GetGameObject().Name());
        return;
    }
    switch (mode) {
        case ForceMode::Force: pendingAcceleration += force / mass; break;
        case ForceMode::Acceleration: pendingAcceleration += force; break;
        case ForceMode::Impulse: velocity += force / mass; break;
        case ForceMode::VelocityChange: velocity += force; break;
    }
    ApplyConstraints();
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (!Finite(torque)) {
        Log::Warning("Rigidbody of \"{}\": non-finite torque ignored", GetGameObject().Name());
        return;
    }
    // Unit inertia: torque acts like a force on the angular velocity.
    switch (mode) {
        case ForceMode::Force: pendingAngularAcceleration += torque / mass; break;
        case ForceMode::Acceleration: pendingAngularAcceleration += torque; break;
        case ForceMode::Impulse: angularVelocity += torque / mass; break;
        case ForceMode::VelocityChange: angularVelocity += torque; break;
    }
    ApplyConstraints();
}

void Rigidbody::SetMass(float value) {
    // Written as a negated comparison so that NaN fails too. The mass is a divisor in AddForce and
    // AddTorque, so zero must never get in.
    if (!(value > 0.0f) || !std::isfinite(value)) {
        Log::Warning("Rigidbody of \"{}\": mass {} must be positive; kept {}", GetGameObject().Name(), value, mass);
        return;
    }
    mass = value;
}

void Rigidbody::SetIsKinematic(bool value) {
    // Compared before the assignment, so setting the same value again does not notify the system.
    const bool changed = isKinematic != value;
    isKinematic = value;
    // A kinematic body stops other bodies, a dynamic one lets them through.
    if (changed && system) system->KinematicChanged(*this);
    // Acceleration still waiting for a step is dropped, while the velocities are kept.
    if (value) {
        pendingAcceleration = Vector3{0.0f};
        pendingAngularAcceleration = Vector3{0.0f};
    }
}

void Rigidbody::SetConstraints(RigidbodyConstraints value) {
    constraints = value;
    ApplyConstraints();
}

// Clears the pending sums along with the velocities, or the next step could bring motion back on a
// frozen axis. The cleared values are lost: lifting a constraint later does not restore them.
void Rigidbody::ApplyConstraints() {
    using C = RigidbodyConstraints;
    if (HasConstraint(constraints, C::FreezePositionX)) velocity.x = pendingAcceleration.x = 0.0f;
    if (HasConstraint(constraints, C::FreezePositionY)) velocity.y = pendingAcceleration.y = 0.0f;
    if (HasConstraint(constraints, C::FreezePositionZ)) velocity.z = pendingAcceleration.z = 0.0f;
    if (HasConstraint(constraints, C::FreezeRotationX)) angularVelocity.x = pendingAngularAcceleration.x = 0.0f;
    if (HasConstraint(constraints, C::FreezeRotationY)) angularVelocity.y = pendingAngularAcceleration.y = 0.0f;
    if (HasConstraint(constraints, C::FreezeRotationZ)) angularVelocity.z = pendingAngularAcceleration.z = 0.0f;
}

}  // namespace Engine
