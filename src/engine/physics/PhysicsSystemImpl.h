#pragma once

// The private state of PhysicsSystem, shared by the files that do its jobs: membership and the
// frame (PhysicsSystem.cpp), following the transforms (PhysicsSync.cpp), queries
// (PhysicsQueries.cpp) and moving bodies and controllers (PhysicsMotion.cpp).

#include "engine/physics/Collider.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/ColliderTrees.h"
#include "engine/physics/NarrowPhase.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/ShapeSweep.h"
#include "engine/physics/TriggerContacts.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace Engine {

struct PhysicsSystem::Impl {
    using ColliderProxy = PhysicsInternal::ColliderProxy;

    PhysicsInternal::NarrowPhase narrow;
    // The probe of sphere overlaps.
    btSphereShape querySphere{1.0f};
    btCollisionObject queryObject;

    // Enabled colliders in creation order.
    std::vector<std::unique_ptr<ColliderProxy>> proxies;
    // What a sync pass compares, side by side in the order of `proxies`: most colliders have not
    // moved, and finding that out should not wander through every proxy.
    struct SyncRecord {
        const Transform* transform;
        ColliderProxy* proxy;
        Matrix4 matrix;
    };
    std::vector<SyncRecord> records;
    std::vector<Rigidbody*> bodies;
    PhysicsInternal::ColliderTrees trees{proxies};
    PhysicsInternal::ShapeSweep sweep{trees, narrow};
    PhysicsInternal::TriggerContacts contacts;
    uint64_t step = 0;
    // Changes of place or shape so far (see ColliderProxy::changeStamp).
    uint64_t changes = 0;

    Impl() { queryObject.setCollisionShape(&querySphere); }
    ~Impl() {
        for (auto& p : proxies) p->collider->proxy = nullptr;
    }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    // Scratch of walks over an object tree.
    std::vector<Transform*> walk;

    // The place of a listed proxy in `proxies` and `records`.
    size_t IndexOf(const ColliderProxy& p) const {
        auto it = std::lower_bound(proxies.begin(), proxies.end(), p.serial,
                                   [](const std::unique_ptr<ColliderProxy>& q, uint64_t s) { return q->serial < s; });
        return static_cast<size_t>(it - proxies.begin());
    }

    ColliderProxy* Find(const Collider& c) {
        auto it = std::lower_bound(proxies.begin(), proxies.end(), c.Serial(),
                                   [](const std::unique_ptr<ColliderProxy>& p, uint64_t s) { return p->collider->Serial() < s; });
        return it != proxies.end() && (*it)->collider == &c ? it->get() : nullptr;
    }

    // Brings the proxy's Bullet object (shape and place) and its tree box up to date with its
    // collider and transform.
    void Sync(ColliderProxy& p);
};

}  // namespace Engine
