#pragma once

#include "engine/core/Math.h"
#include "engine/physics/AabbTree.h"
#include "engine/physics/ColliderShape.h"

#include <btBulletCollisionCommon.h>

#include <cmath>
#include <memory>

namespace Engine::PhysicsInternal {

// Between our shapes and vectors and Bullet's.

inline btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The convex shape Bullet tests for a collider's world-space size; degenerate sizes get a tiny
// shape instead of none, so a collider scaled to zero still exists.
std::unique_ptr<btConvexShape> MakeShape(const ColliderShape& shape);

// The bounds the query trees hold for an object where it stands now.
inline Aabb BoundsOf(const btCollisionObject& object) {
    btVector3 lo, hi;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
    // The same slack as Bullet's own broadphase, so near misses still reach the narrow phase.
    const btScalar slack = gContactBreakingThreshold;
    return {FromBt(lo) - Vector3{slack}, FromBt(hi) + Vector3{slack}};
}

}  // namespace Engine::PhysicsInternal
