#pragma once

#include "engine/physics/Collider.h"

#include <cstdint>

namespace Engine {

// Which sides of the controller touched something during the last Move.
enum class CollisionFlags : uint32_t { None = 0, Sides = 1, Above = 2, Below = 4 };
inline CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
inline bool HasFlag(CollisionFlags set, CollisionFlags flag) {
    return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flag)) != 0;
}

// An upright capsule moved only by Move: it goes as far as the solid colliders let it and slides
// along what it meets. No gravity is applied. It is a solid collider itself, so triggers notice it.
class CharacterController : public Collider {
public:
    float Radius() const { return radius; }
    void SetRadius(float value);
    float Height() const { return height; }
    void SetHeight(float value);
    // Layers this controller collides with (all by default).
    uint32_t CollisionMask() const { return collisionMask; }
    void SetCollisionMask(uint32_t mask) { collisionMask = mask; }

    // Moves the object by up to `delta` (world space), at once. Returns the sides that touched.
    CollisionFlags Move(const Vector3& delta);
    // The displacement of the last Move divided by the frame time.
    const Vector3& Velocity() const { return velocity; }
    bool IsGrounded() const { return HasFlag(lastFlags, CollisionFlags::Below); }
    CollisionFlags LastCollisionFlags() const { return lastFlags; }

    // A controller is always solid.
    void SetIsTrigger(bool value) override;
    ColliderShape WorldShape(const Vector3& lossyScale) const override;

private:
    float radius = 0.5f;
    float height = 2.0f;
    uint32_t collisionMask = LayerMask::All;
    Vector3 velocity{0.0f};
    CollisionFlags lastFlags = CollisionFlags::None;
};

}  // namespace Engine
