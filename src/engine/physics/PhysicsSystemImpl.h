#pragma once

// The private state of PhysicsSystem, shared by the files that do its jobs: membership and the
// frame (PhysicsSystem.cpp), following the transforms (PhysicsSync.cpp), queries
// (PhysicsQueries.cpp) and moving bodies and controllers (PhysicsMotion.cpp).

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/ColliderTrees.h"
#include "engine/physics/NarrowPhase.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeSweep.h"
#include "engine/physics/TriggerContacts.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Engine {

struct PhysicsSystem::Impl {
    using ColliderProxy = PhysicsInternal::ColliderProxy;

    PhysicsInternal::NarrowPhase narrow;
    // The probe of sphere overlaps.
    btSphereShape querySphere{1.0f};
    btCollisionObject queryObject;

    // Enabled colliders, in no particular order: one leaves by swapping the last into its place
    // (a scene torn down would otherwise shift the whole list once per collider). Everything
    // that reports colliders orders them by creation itself.
    std::vector<std::unique_ptr<ColliderProxy>> proxies;
    // The triggers among them, in creation order: a step looks at what each one holds. One that
    // leaves leaves a hole, closed before the next step looks, and its
    // creation stamp stays beside it so the list can still be searched.
    std::vector<ColliderProxy*> triggers;
    std::vector<uint64_t> triggerSerials;
    size_t triggerHoles = 0;
    void CloseTriggerHoles();
    // Transforms of colliders that changed since the last sync: most of a sea stands still, and
    // finding that out should not wander through every object each step.
    std::vector<Transform*> moved;
    std::vector<Transform*> movedScratch;
    // Transforms no collider watches any more that may still be in `moved` (their objects may be
    // gone): a long log is filtered once at the next sync instead of searched per leaving object.
    std::unordered_set<const Transform*> forgotten;
    // How many proxies watch each transform: the last one to leave stops the watch.
    std::unordered_map<const Transform*, uint32_t> watchers;
    // Bodies in creation order; one that leaves leaves a hole until the next sorting.
    std::vector<Rigidbody*> bodies;
    size_t bodyHoles = 0;
    void CloseBodyHoles();
    // The order bodies are stepped in: near ones one after the other, so that their sweeps walk the
    // same parts of the trees while those are in the cache. Bodies of one hierarchy keep their
    // creation order among themselves (a parent carries its children before they move), and
    // bodies of different hierarchies never meet, so the order changes no outcome.
    struct Stepping {
        Rigidbody* body;
        const GameObject* object;
        const Transform* transform;
        const Transform* root;
        uint64_t key;
    };
    std::vector<Stepping> stepOrder;
    uint64_t stepOrderAt = 0;
    bool stepOrderStale = true;
    void OrderBodies();
    PhysicsInternal::ColliderTrees trees{proxies};
    PhysicsInternal::ShapeSweep sweep{trees, narrow};
    PhysicsInternal::TriggerContacts contacts;
    uint64_t step = 0;
    // Changes of place or shape so far (see ColliderProxy::changeStamp).
    uint64_t changes = 0;
    // Bumped whenever a collider comes, goes or turns trigger: a body's own solid collider,
    // looked up once, stays right until then.
    uint64_t membership = 1;

    Impl() { queryObject.setCollisionShape(&querySphere); }
    ~Impl() {
        for (auto& p : proxies) {
            p->collider->proxy = nullptr;
            p->transform->WatchChanges(nullptr);
        }
    }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    // Scratch of walks over an object tree.
    std::vector<Transform*> walk;

    // The collider's proxy when it is one of ours.
    ColliderProxy* Find(const Collider& c) {
        ColliderProxy* p = c.proxy;
        return p && p->listed < proxies.size() && proxies[p->listed].get() == p ? p : nullptr;
    }

    // Brings the proxy's Bullet object (shape and place) and its tree box up to date with its
    // collider and transform.
    void Sync(ColliderProxy& p);
    // Every proxy on the transform's object; returns how many there are.
    template <class Visit>
    size_t ForEachProxyOn(Transform& t, Visit&& visit);
    // Keeps `triggers` in step with the proxy's collider.
    void RefreshTrigger(ColliderProxy& p);
    // Keeps the proxy's tree in step with its body: carried by a dynamic body the system steps, or not.
    void RefreshSwimmer(ColliderProxy& p) {
        trees.SetSwimmer(p, p.body && p.body->listed && !p.body->isKinematic);
    }
    // Calls visit(proxy) for every proxy whose body is `body`: those on and below its object
    // first, and all of them only while some are still unaccounted for (moved away from under it).
    template <class Visit>
    void ForEachProxyOf(Rigidbody& body, Visit&& visit);
    // Takes the proxy off `triggers`.
    void DropTrigger(ColliderProxy& p);
};

template <class Visit>
void PhysicsSystem::Impl::ForEachProxyOf(Rigidbody& body, Visit&& visit) {
    int left = body.attachedProxies;
    walk.clear();
    if (left > 0) walk.push_back(&body.GetTransform());
    while (!walk.empty() && left > 0) {
        Transform* t = walk.back();
        walk.pop_back();
        ForEachProxyOn(*t, [&](ColliderProxy& p) {
            if (p.body != &body) return;
            --left;
            visit(p);
        });
        for (Transform* child : t->Children()) walk.push_back(child);
    }
    if (left <= 0) return;
    for (auto& p : proxies)
        if (p->body == &body) visit(*p);
}

template <class Visit>
size_t PhysicsSystem::Impl::ForEachProxyOn(Transform& t, Visit&& visit) {
    size_t count = 0;
    for (const auto& comp : t.GetGameObject().Components()) {
        auto* c = dynamic_cast<Collider*>(comp.get());
        if (!c || !c->proxy) continue;
        ++count;
        visit(*c->proxy);
    }
    return count;
}

}  // namespace Engine
