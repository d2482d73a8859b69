/*
 * Turns a collider's world-space size into the Bullet shape that sweeps and queries test, raising
 * sizes too small for Bullet to tiny positive ones.
 */
#include "engine/physics/PhysicsShapes.h"

#include <algorithm>

namespace Engine::PhysicsInternal {

namespace {
// Keeps Bullet's rounded box corners out of the results: boxes are exact to a millimetre.
constexpr btScalar BoxMargin = 0.001f;
}  // namespace

std::unique_ptr<btConvexShape> MakeShape(const ColliderShape& s) {
    switch (s.kind) {
        case ColliderShape::Kind::Box: {
            // Bullet keeps the margin inside the box, so no half extent may be smaller; a flat
            // side ends up 0.002 thick.
            Vector3 h = glm::max(s.halfExtents, Vector3{BoxMargin});
            auto box = std::make_unique<btBoxShape>(ToBt(h));
            box->setMargin(BoxMargin);
            return box;
        }
        case ColliderShape::Kind::Sphere: return std::make_unique<btSphereShape>(std::max(s.radius, 1e-5f));
        case ColliderShape::Kind::Capsule: {
            float r = std::max(s.radius, 1e-5f);
            // Bullet wants the height without the caps: height 2 and radius 0.5 give 1. Height 0.8
            // gives 0, a sphere 1 across.
            float cylinder = std::max(s.height - 2.0f * r, 0.0f);
            if (s.axis == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
            if (s.axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
            return std::make_unique<btCapsuleShape>(r, cylinder);
        }
    }
    return nullptr;
}

}  // namespace Engine::PhysicsInternal
