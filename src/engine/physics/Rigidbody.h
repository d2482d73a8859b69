#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>

namespace Engine {

class PhysicsSystem;
namespace PhysicsInternal {
struct ColliderProxy;
}

// Axes a rigid body may not move along or turn about (world axes), combinable with |.
enum class RigidbodyConstraints : uint32_t {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
    FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
    FreezeAll = FreezePosition | FreezeRotation,
};
inline RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
inline bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flag)) != 0;
}

// How AddForce changes the velocity: Force and Acceleration act over the next physics step
// (Force divided by mass), Impulse and VelocityChange at once (Impulse divided by mass).
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// A body moved by the physics step: each step its object moves by velocity × step and turns by
// angular velocity × step (radians per second, world axes), sliding along solid colliders that
// have no moving body of their own. Kinematic bodies are moved by their transform only.
// Bodies do not push each other; there is no gravity unless UseGravity is set.
class Rigidbody : public Component {
public:
    const Vector3& Velocity() const { return velocity; }
    void SetVelocity(const Vector3& value);
    const Vector3& AngularVelocity() const { return angularVelocity; }
    void SetAngularVelocity(const Vector3& value);
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

    float Mass() const { return mass; }
    // Mass must be positive; other values keep the old mass with a warning.
    void SetMass(float value);
    bool IsKinematic() const { return isKinematic; }
    void SetIsKinematic(bool value);
    bool UseGravity() const { return useGravity; }
    void SetUseGravity(bool value) { useGravity = value; }
    RigidbodyConstraints Constraints() const { return constraints; }
    void SetConstraints(RigidbodyConstraints value);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSystem;
    void ApplyConstraints();

    Vector3 velocity{0.0f};
    Vector3 angularVelocity{0.0f};
    Vector3 pendingAcceleration{0.0f};
    Vector3 pendingAngularAcceleration{0.0f};
    float mass = 1.0f;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    PhysicsSystem* system = nullptr;
    // Kept by the system: whether it steps this body, and how many colliders move with it.
    int attachedProxies = 0;
    // Its own solid collider as the system last found it, and the system's membership count then.
    PhysicsInternal::ColliderProxy* solid = nullptr;
    uint64_t solidAt = 0;
    // Its place in the system's list of bodies while listed.
    uint32_t bodyIndex = 0;
    bool listed = false;
    bool isKinematic = false;
    bool useGravity = false;
};

}  // namespace Engine
