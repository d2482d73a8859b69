/*
 * Scales a sphere by one factor for all axes, so it stays round under uneven scale.
 */
#include "engine/physics/SphereCollider.h"

namespace Engine {

void SphereCollider::SetRadius(float value) {
    value = std::fabs(value);
    if (value == radius) return;
    radius = value;
    ShapeChanged();
}

ColliderShape SphereCollider::WorldShape(const Vector3& lossyScale) const {
    Vector3 s = glm::abs(lossyScale);
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    // Radius 0.5 under scale (1, -3, 2) gives 1.5.
    shape.radius = radius * std::max({s.x, s.y, s.z});
    return shape;
}

}  // namespace Engine
