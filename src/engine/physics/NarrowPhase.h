#pragma once

#include "engine/physics/ColliderProxy.h"

#include <btBulletCollisionCommon.h>

#include <vector>

namespace Engine {

class Collider;

namespace PhysicsInternal {

// Bullet's collision world, used only as the narrow phase: colliders are never added to it, the
// query trees find the candidates and this tests them one pair at a time.
struct NarrowPhase {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btNullPairCache pairCache;
    btDbvtBroadphase broadphase{&pairCache};
    btCollisionWorld collisionWorld{&dispatcher, &broadphase, &configuration};

    // Bullet's contact test of `self` against each candidate in turn.
    void ContactTests(btCollisionObject& self, const std::vector<ColliderProxy*>& list,
                      btCollisionWorld::ContactResultCallback& cb) {
        for (ColliderProxy* p : list) collisionWorld.contactPairTest(&self, &p->object, cb);
    }
};

// Collects the distinct colliders touching (distance <= 0) the tested object: what a sphere
// overlap finds and what a trigger holds.
struct OverlapCallback final : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* self = nullptr;
    std::vector<Collider*>* out = nullptr;

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        if (cp.getDistance() > 0.0f) return 0;
        const btCollisionObject* o = w0->getCollisionObject() == self ? w1->getCollisionObject() : w0->getCollisionObject();
        Collider* c = ProxyOf(o)->collider;
        // Points of one object arrive together.
        if (out->empty() || out->back() != c) out->push_back(c);
        return 0;
    }
};

}  // namespace PhysicsInternal
}  // namespace Engine
