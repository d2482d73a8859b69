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
    if (p->body && std::find(impl->bodies.begin(), impl->bodies.end(), p->body) == impl->bodies.end()) p->body = nullptr;
    p->object.setUserPointer(p.get());
    p->serial = collider.Serial();
    p->transform = &collider.GetTransform();
    collider.proxy = p.get();
    impl->Sync(*p);
    impl->trees.Join(*p, impl->step);
    auto it = std::upper_bound(impl->proxies.begin(), impl->proxies.end(), collider.Serial(),
                               [](uint64_t s, const std::unique_ptr<ColliderProxy>& q) { return s < q->collider->Serial(); });
    auto at = it - impl->proxies.begin();
    impl->records.insert(impl->records.begin() + at, Impl::SyncRecord{p->transform, p.get(), p->matrix});
    impl->proxies.insert(it, std::move(p));
}

void PhysicsSystem::Remove(Collider& collider, bool raiseExits) {
    ColliderProxy* p = collider.proxy ? impl->Find(collider) : nullptr;
    if (!p) return;
    // Out of the world first, so callbacks below no longer find it.
    impl->trees.Leave(*p);
    collider.proxy = nullptr;
    std::erase_if(impl->records, [p](const Impl::SyncRecord& r) { return r.proxy == p; });
    std::erase_if(impl->proxies, [p](const std::unique_ptr<ColliderProxy>& q) { return q.get() == p; });
    impl->contacts.Drop(collider, raiseExits);
}

void PhysicsSystem::ShapeChanged(Collider& collider) {
    if (ColliderProxy* p = impl->Find(collider)) {
        p->shapeDirty = true;
        impl->Sync(*p);
    }
}

void PhysicsSystem::Add(Rigidbody& body) {
    if (std::find(impl->bodies.begin(), impl->bodies.end(), &body) != impl->bodies.end()) return;
    impl->bodies.push_back(&body);
    const Transform& bt = body.GetTransform();
    for (auto& p : impl->proxies) {
        const Transform& ct = p->collider->GetTransform();
        if (&ct == &bt || ct.IsChildOf(bt)) p->body = p->collider->AttachedRigidbody();
        // A collider that gained a body will move: keep it out of the still tree from now on.
        if (p->body) impl->trees.StartsMoving(*p);
    }
}

void PhysicsSystem::Remove(Rigidbody& body) {
    std::erase(impl->bodies, &body);
    for (auto& p : impl->proxies)
        if (p->body == &body) p->body = nullptr;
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
    impl->contacts.Step(impl->proxies, impl->trees, impl->narrow);
    ++phase;
}

}  // namespace Engine
