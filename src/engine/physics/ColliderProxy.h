#pragma once

#include "engine/core/Math.h"
#include "engine/physics/AabbTree.h"
#include "engine/physics/ColliderShape.h"

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <memory>

namespace Engine {

class Collider;
class Rigidbody;
class Transform;

namespace PhysicsInternal {

// The Bullet side of one enabled collider.
struct alignas(64) ColliderProxy {
    // What the broad phase and its filters read of every candidate comes first, in one cache
    // line, so that looking at a collider it does not test costs one line instead of several.
    Collider* collider = nullptr;
    // A component never changes objects, so its transform is looked up once.
    Transform* transform = nullptr;
    // The rigid body the collider moves with, refreshed when bodies come and go.
    Rigidbody* body = nullptr;
    uint64_t serial = 0;
    // When its Bullet object last changed place or shape, on the system's count of such changes:
    // a pair of proxies both unchanged since a test meets exactly as it did then.
    uint64_t changeStamp = 0;
    // Slot in the tree of its set; moving proxies are those with a body or that moved lately.
    uint32_t slot = 0;
    // Its place in the system's list of proxies, so that leaving it costs no search and no shift.
    uint32_t listed = 0;
    bool moving = false;
    // Carried by a dynamic body the system steps: other bodies' sweeps pass through it, so it
    // sits in a tree of its own that they need not walk.
    bool swimmer = false;
    // Listed among the system's triggers.
    bool trigger = false;
    bool synced = false;
    bool shapeDirty = true;
    // The only collider of the system on its object, as far as it knows.
    bool alone = false;
    // The shape's bounds at the last sync, as the query trees hold them.
    Aabb box;
    // The physics step in which the proxy last moved or changed shape.
    uint64_t changedStep = 0;
    Matrix4 matrix{0.0f};
    btCollisionObject object;
    std::unique_ptr<btConvexShape> shape;
    ColliderShape dims;
};

inline ColliderProxy* ProxyOf(const btCollisionObject* object) {
    return object ? static_cast<ColliderProxy*>(object->getUserPointer()) : nullptr;
}

}  // namespace PhysicsInternal
}  // namespace Engine
