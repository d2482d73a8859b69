/*
 * Keeps unscaled capsule dimensions, with setters that report only real changes, and derives the
 * scaled shape through one static function that needs no collider instance.
 */
#include "engine/physics/CapsuleCollider.h"

namespace Engine {

void CapsuleCollider::SetRadius(float value) {
    value = std::fabs(value);
    if (value == radius) return;
    radius = value;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float value) {
    value = std::fabs(value);
    if (value == height) return;
    height = value;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(Direction value) {
    if (value == direction) return;
    direction = value;
    ShapeChanged();
}

ColliderShape CapsuleCollider::CapsuleShape(float radius, float height, int axis, const Vector3& lossyScale) {
    Vector3 s = glm::abs(lossyScale);
    float along = s[axis];
    // The caps stay round, so the larger cross-axis scale sets the radius: scale (1, 2, 3) on axis
    // 1 gives across 3, turning radius 0.5 and height 2 into 1.5 and 4.
    float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Capsule;
    shape.axis = axis;
    shape.radius = radius * across;
    // A capsule is never shorter than its two caps.
    shape.height = std::max(height * along, 2.0f * shape.radius);
    return shape;
}

ColliderShape CapsuleCollider::WorldShape(const Vector3& lossyScale) const {
    return CapsuleShape(radius, height, static_cast<int>(direction), lossyScale);
}

}  // namespace Engine
