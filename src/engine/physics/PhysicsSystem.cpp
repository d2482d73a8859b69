#include "engine/physics/PhysicsSystem.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystemImpl.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

namespace Engine {

using PhysicsInternal::ColliderProxy;

PhysicsSystem::PhysicsSystem(World& w) : world(w), impl(std::make_unique<Impl>()) {}

PhysicsSystem::~PhysicsSystem() {
    for (Rigidbody* b : impl->bodies)
        if (b) b->system = nullptr;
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
    p->swimmer = p->body && !p->body->isKinematic;
    p->object.setUserPointer(p.get());
    p->serial = collider.Serial();
    p->transform = &collider.GetTransform();
    collider.proxy = p.get();
    // Watched before the first read of its pose, so no change after it goes unheard.
    p->alone = ++impl->watchers[p->transform] == 1;
    // A new object may live where a forgotten one did; an old entry for it in the log only
    // syncs it once more.
    if (p->alone && !impl->forgotten.empty()) impl->forgotten.erase(p->transform);
    if (!p->alone) impl->ForEachProxyOn(*p->transform, [](ColliderProxy& q) { q.alone = false; });
    p->transform->WatchChanges(&impl->moved);
    impl->Sync(*p);
    impl->trees.Join(*p, impl->step);
    p->listed = static_cast<uint32_t>(impl->proxies.size());
    ColliderProxy& added = *impl->proxies.emplace_back(std::move(p));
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
    if (p->trigger) impl->DropTrigger(*p);
    Transform* t = p->transform;
    if (auto w = impl->watchers.find(t); w != impl->watchers.end() && --w->second == 0) {
        // No collider of this system is left on the object: it may go away, so forget it.
        impl->watchers.erase(w);
        t->WatchChanges(nullptr);
        if (impl->moved.size() <= 16) std::erase(impl->moved, t);
        else impl->forgotten.insert(t);
    }
    // The last proxy takes its place; the unique_ptr assignment frees this one.
    const size_t at = p->listed;
    if (at + 1 != impl->proxies.size()) {
        impl->proxies[at] = std::move(impl->proxies.back());
        impl->proxies[at]->listed = static_cast<uint32_t>(at);
    }
    impl->proxies.pop_back();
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
    if (!trigger) {
        DropTrigger(p);
        return;
    }
    p.trigger = true;
    const auto at = static_cast<size_t>(std::lower_bound(triggerSerials.begin(), triggerSerials.end(), p.serial) -
                                        triggerSerials.begin());
    // Switched off and on again before the next step: back into the hole it left.
    if (at < triggers.size() && triggerSerials[at] == p.serial && !triggers[at]) {
        triggers[at] = &p;
        --triggerHoles;
        return;
    }
    triggers.insert(triggers.begin() + static_cast<std::ptrdiff_t>(at), &p);
    triggerSerials.insert(triggerSerials.begin() + static_cast<std::ptrdiff_t>(at), p.serial);
}

void PhysicsSystem::Impl::DropTrigger(ColliderProxy& p) {
    p.trigger = false;
    // A serial has one place in the list, which may be a hole it left before.
    const auto at = static_cast<size_t>(std::lower_bound(triggerSerials.begin(), triggerSerials.end(), p.serial) -
                                        triggerSerials.begin());
    if (at >= triggers.size() || triggers[at] != &p) return;
    triggers[at] = nullptr;
    ++triggerHoles;
}

void PhysicsSystem::Impl::CloseTriggerHoles() {
    if (triggerHoles == 0) return;
    size_t kept = 0;
    for (size_t i = 0; i < triggers.size(); ++i) {
        if (!triggers[i]) continue;
        triggers[kept] = triggers[i];
        triggerSerials[kept] = triggerSerials[i];
        ++kept;
    }
    triggers.resize(kept);
    triggerSerials.resize(kept);
    triggerHoles = 0;
}

void PhysicsSystem::Impl::CloseBodyHoles() {
    if (bodyHoles == 0) return;
    size_t kept = 0;
    for (Rigidbody* b : bodies) {
        if (!b) continue;
        b->bodyIndex = static_cast<uint32_t>(kept);
        bodies[kept++] = b;
    }
    bodies.resize(kept);
    bodyHoles = 0;
}

void PhysicsSystem::Add(Rigidbody& body) {
    if (body.listed) return;
    body.listed = true;
    body.bodyIndex = static_cast<uint32_t>(impl->bodies.size());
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
            impl->RefreshSwimmer(*p);
            // A collider that gained a body will move: keep it out of the still tree from now on.
            if (p->body) impl->trees.StartsMoving(*p);
        }
        for (Transform* child : t->Children()) impl->walk.push_back(child);
    }
}

void PhysicsSystem::Remove(Rigidbody& body) {
    if (!body.listed) return;
    body.listed = false;
    if (body.bodyIndex < impl->bodies.size() && impl->bodies[body.bodyIndex] == &body) {
        impl->bodies[body.bodyIndex] = nullptr;
        ++impl->bodyHoles;
    }
    impl->stepOrderStale = true;
    // Its colliders are on its object or below it, unless they were moved away from under it
    // since: look there first, and at all colliders only while some are still unaccounted for.
    impl->ForEachProxyOf(body, [&](ColliderProxy& p) {
        p.body = nullptr;
        impl->RefreshSwimmer(p);
    });
    body.attachedProxies = 0;
}

void PhysicsSystem::KinematicChanged(Rigidbody& body) {
    if (!body.listed) return;
    impl->ForEachProxyOf(body, [&](ColliderProxy& p) { impl->RefreshSwimmer(p); });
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
    impl->CloseTriggerHoles();
    impl->trees.Settle(impl->step);
    StepBodies(dt);
    impl->contacts.Step(impl->triggers, impl->trees, impl->narrow, impl->changes);
    ++phase;
}

}  // namespace Engine
