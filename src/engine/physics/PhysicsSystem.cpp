#include "engine/physics/PhysicsSystem.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystemImpl.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

namespace Engine {

using PhysicsInternal::ColliderProxy;

PhysicsSystem::PhysicsSystem(World& w) : world(w), impl(std::make_unique<Impl>()) {}

PhysicsSystem::~PhysicsSystem() {
    for (Rigidbody* b : impl->bodies) b->system = nullptr;
    for (auto& p : impl->proxies) p->collider->system = nullptr;
}

size_t PhysicsSystem::ColliderCount() const { return impl->proxies.size(); }

size_t PhysicsSystem::ContactCount() const { return impl->contacts.Count(); }

void PhysicsSystem::Add(Collider& collider) {
    if (collider.proxy) return;
    auto p = std::make_unique<ColliderProxy>();
    p->collider = &collider;
    p->body = collider.AttachedRigidbody();
    if (p->body && !p->body->listed) p->body = nullptr;
    if (p->body) ++p->body->attachedProxies;
    p->object.setUserPointer(p.get());
    p->serial = collider.Serial();
    p->transform = &collider.GetTransform();
    collider.proxy = p.get();
    // Watched before the first read of its pose, so no change after it goes unheard.
    p->alone = ++impl->watchers[p->transform] == 1;
    if (!p->alone) impl->ForEachProxyOn(*p->transform, [](ColliderProxy& q) { q.alone = false; });
    p->transform->WatchChanges(&impl->moved);
    impl->Sync(*p);
    impl->trees.Join(*p, impl->step);
    auto it = std::upper_bound(impl->proxies.begin(), impl->proxies.end(), collider.Serial(),
                               [](uint64_t s, const std::unique_ptr<ColliderProxy>& q) { return s < q->collider->Serial(); });
    ColliderProxy& added = **impl->proxies.insert(it, std::move(p));
    impl->RefreshTrigger(added);
    ++impl->membership;
}

void PhysicsSystem::Remove(Collider& collider, bool raiseExits) {
    ColliderProxy* p = collider.proxy ? impl->Find(collider) : nullptr;
    if (!p) return;
    // Out of the world first, so callbacks below no longer find it.
    impl->trees.Leave(*p);
    collider.proxy = nullptr;
    if (p->body) --p->body->attachedProxies;
    if (p->trigger) std::erase(impl->triggers, p);
    Transform* t = p->transform;
    if (auto w = impl->watchers.find(t); w != impl->watchers.end() && --w->second == 0) {
        // No collider of this system is left on the object: it may go away, so forget it.
        impl->watchers.erase(w);
        t->WatchChanges(nullptr);
        std::erase(impl->moved, t);
    }
    impl->proxies.erase(impl->proxies.begin() + static_cast<std::ptrdiff_t>(impl->IndexOf(*p)));
    ++impl->membership;
    impl->contacts.Drop(collider, raiseExits);
}

void PhysicsSystem::ShapeChanged(Collider& collider) {
    if (ColliderProxy* p = impl->Find(collider)) {
        p->shapeDirty = true;
        impl->Sync(*p);
        impl->RefreshTrigger(*p);
        ++impl->membership;
    }
}

void PhysicsSystem::Impl::RefreshTrigger(ColliderProxy& p) {
    const bool trigger = p.collider->IsTrigger();
    if (trigger == p.trigger) return;
    p.trigger = trigger;
    if (!trigger) {
        std::erase(triggers, &p);
        return;
    }
    auto at = std::upper_bound(triggers.begin(), triggers.end(), p.serial,
                               [](uint64_t s, const ColliderProxy* q) { return s < q->serial; });
    triggers.insert(at, &p);
}

void PhysicsSystem::Add(Rigidbody& body) {
    if (body.listed) return;
    body.listed = true;
    impl->bodies.push_back(&body);
    impl->stepOrderStale = true;
    // Only colliders on the body's object and below it can move with it.
    impl->walk.clear();
    impl->walk.push_back(&body.GetTransform());
    while (!impl->walk.empty()) {
        Transform* t = impl->walk.back();
        impl->walk.pop_back();
        for (const auto& comp : t->GetGameObject().Components()) {
            auto* c = dynamic_cast<Collider*>(comp.get());
            ColliderProxy* p = c ? c->proxy : nullptr;
            if (!p) continue;
            Rigidbody* nearest = c->AttachedRigidbody();
            if (nearest != p->body) {
                if (p->body) --p->body->attachedProxies;
                p->body = nearest;
                if (nearest) ++nearest->attachedProxies;
            }
            // A collider that gained a body will move: keep it out of the still tree from now on.
            if (p->body) impl->trees.StartsMoving(*p);
        }
        for (Transform* child : t->Children()) impl->walk.push_back(child);
    }
}

void PhysicsSystem::Remove(Rigidbody& body) {
    if (!body.listed) return;
    body.listed = false;
    std::erase(impl->bodies, &body);
    impl->stepOrderStale = true;
    // Colliders may have been moved away from under the body since; look at all of them, but
    // only while some still move with it (none, once its own colliders went first).
    if (body.attachedProxies == 0) return;
    for (auto& p : impl->proxies)
        if (p->body == &body) p->body = nullptr;
    body.attachedProxies = 0;
}

void PhysicsSystem::BeginFrame() { ++phase; }

void PhysicsSystem::PostUpdate() {
    ++phase;
    impl->contacts.RaiseStays();
}

void PhysicsSystem::FixedStep(float dt) {
    ++phase;
    ++impl->step;
    SyncTransforms();
    impl->trees.Settle(impl->step);
    StepBodies(dt);
    impl->contacts.Step(impl->triggers, impl->trees, impl->narrow, impl->changes);
    ++phase;
}

}  // namespace Engine
