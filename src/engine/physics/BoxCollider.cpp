/*
 * Stores a box's unscaled edge lengths as magnitudes and derives scaled half extents from them,
 * reporting a resize only when they differ.
 */
#include "engine/physics/BoxCollider.h"

namespace Engine {

void BoxCollider::SetSize(const Vector3& value) {
    Vector3 v = glm::abs(value);
    if (v == size) return;
    size = v;
    ShapeChanged();
}

ColliderShape BoxCollider::WorldShape(const Vector3& lossyScale) const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.halfExtents = 0.5f * size * glm::abs(lossyScale);
    return s;
}

}  // namespace Engine
