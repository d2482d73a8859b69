#pragma once

#include "engine/core/Math.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/ColliderTrees.h"
#include "engine/physics/NarrowPhase.h"

#include <cstdint>

namespace Engine {

enum class CollisionFlags : uint32_t;

namespace PhysicsInternal {

// Moves a collider's shape through the world the way bodies and character controllers move:
// swept against what blocks it, sliding along what it meets, and pushed out of anything it ended
// up inside.
class ShapeSweep {
public:
    ShapeSweep(ColliderTrees& trees, NarrowPhase& narrow) : trees(trees), narrow(narrow) {}

    // Moves the proxy by `delta` in world space and returns the displacement it got. `mask` holds
    // the layers that block it; with `skipMovingBodies` other moving bodies do not. `lastNormal`
    // gets the normal of the last surface met, `flags` the sides that touched (either may be null).
    // With `mayOverlap` false the start is known to be clear, so a sweep without hits needs no check.
    // The proxy's Bullet object ends at the new place; the trees learn it at the caller's next sync.
    // Set by the system while it steps bodies and every body it steps is awake: then a body's
    // sweep, which passes through dynamic bodies, need not look at them at all.
    bool swimmersPassable = false;
    Vector3 Move(ColliderProxy& p, const Vector3& delta, uint32_t mask, bool skipMovingBodies, Vector3* lastNormal,
                 CollisionFlags* flags, bool mayOverlap = true);

private:
    ColliderTrees& trees;
    NarrowPhase& narrow;
};

}  // namespace PhysicsInternal
}  // namespace Engine
