#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

// A capsule along one local axis; `height` is the full length, caps included (at least 2 × radius).
class CapsuleCollider : public Collider {
public:
    enum class Direction { X = 0, Y = 1, Z = 2 };

    float Radius() const { return radius; }
    void SetRadius(float value);
    float Height() const { return height; }
    void SetHeight(float value);
    Direction GetDirection() const { return direction; }
    void SetDirection(Direction value);

    ColliderShape WorldShape(const Vector3& lossyScale) const override;

    // Shared with the character controller, which is a Y capsule.
    static ColliderShape CapsuleShape(float radius, float height, int axis, const Vector3& lossyScale);

private:
    float radius = 0.5f;
    float height = 2.0f;
    Direction direction = Direction::Y;
};

}  // namespace Engine
