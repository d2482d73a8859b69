#include "engine/physics/PhysicsSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace Engine {

namespace PhysicsInternal {

// The Bullet side of one enabled collider.
struct ColliderProxy {
    Collider* collider = nullptr;
    // The rigid body the collider moves with, refreshed when bodies come and go.
    Rigidbody* body = nullptr;
    btCollisionObject object;
    std::unique_ptr<btConvexShape> shape;
    ColliderShape dims;
    Matrix4 matrix{0.0f};
    bool synced = false;
    bool shapeDirty = true;
};

}  // namespace PhysicsInternal

using PhysicsInternal::ColliderProxy;

namespace {

// Keeps Bullet's rounded box corners out of the results: boxes are exact to a millimetre.
constexpr btScalar BoxMargin = 0.001f;
// Gap kept between a moved shape and what stopped it.
constexpr float SkinWidth = 0.001f;
constexpr float InfiniteRayLength = 1.0e4f;
constexpr int MoveIterations = 4;
constexpr int DepenetrationIterations = 4;

btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }
Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

ColliderProxy* ProxyOf(const btCollisionObject* object) {
    return object ? static_cast<ColliderProxy*>(object->getUserPointer()) : nullptr;
}
ColliderProxy* ProxyOf(const btBroadphaseProxy* proxy) {
    return ProxyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

std::unique_ptr<btConvexShape> MakeShape(const ColliderShape& s) {
    switch (s.kind) {
        case ColliderShape::Kind::Box: {
            Vector3 h = glm::max(s.halfExtents, Vector3{BoxMargin});
            auto box = std::make_unique<btBoxShape>(ToBt(h));
            box->setMargin(BoxMargin);
            return box;
        }
        case ColliderShape::Kind::Sphere: return std::make_unique<btSphereShape>(std::max(s.radius, 1e-5f));
        case ColliderShape::Kind::Capsule: {
            float r = std::max(s.radius, 1e-5f);
            float cylinder = std::max(s.height - 2.0f * r, 0.0f);
            if (s.axis == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
            if (s.axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
            return std::make_unique<btCapsuleShape>(r, cylinder);
        }
    }
    return nullptr;
}

// One object is the other, or an ancestor of it: the parts of one character never meet each other.
bool SameFamily(const GameObject& a, const GameObject& b) {
    if (&a == &b) return true;
    const Transform& ta = a.GetTransform();
    const Transform& tb = b.GetTransform();
    return ta.IsChildOf(tb) || tb.IsChildOf(ta);
}

bool InMask(uint32_t mask, const Collider& c) { return LayerMask::Contains(mask, c.GetGameObject().Layer()); }

bool IsMovingBody(const ColliderProxy& p) { return p.body && !p.body->IsKinematic() && p.body->IsActiveAndEnabled(); }

struct MaskedRayCallback final : btCollisionWorld::RayResultCallback {
    uint32_t mask = LayerMask::All;
    bool hitTriggers = true;
    btVector3 normal{0, 0, 0};
    const ColliderProxy* best = nullptr;

    bool needsCollision(btBroadphaseProxy* p) const override {
        const ColliderProxy* px = ProxyOf(p);
        return px && (hitTriggers || !px->collider->IsTrigger()) && InMask(mask, *px->collider);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const ColliderProxy* px = ProxyOf(r.m_collisionObject);
        // Equal distances go to the older collider, so results do not depend on the tree's shape.
        bool closer = r.m_hitFraction < m_closestHitFraction ||
                      (r.m_hitFraction == m_closestHitFraction && best && px->collider->Serial() < best->collider->Serial());
        if (!closer) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        best = px;
        normal = normalInWorldSpace ? r.m_hitNormalLocal
                                    : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return m_closestHitFraction;
    }
};

// Collects the distinct colliders touching (distance <= 0) the tested object.
struct OverlapCallback final : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* self = nullptr;
    uint32_t mask = LayerMask::All;
    bool hitTriggers = true;
    std::vector<Collider*>* out = nullptr;
    // Optional extra filter for trigger contacts.
    const ColliderProxy* trigger = nullptr;

    bool needsCollision(btBroadphaseProxy* p) const override {
        const ColliderProxy* px = ProxyOf(p);
        if (!px || &px->object == self) return false;
        const Collider& other = *px->collider;
        if (!trigger) return (hitTriggers || !other.IsTrigger()) && InMask(mask, other);
        const Collider& t = *trigger->collider;
        if (SameFamily(t.GetGameObject(), other.GetGameObject())) return false;
        if (other.IsTrigger()) {
            // A pair of triggers is looked at once, from the older one.
            if (other.Serial() < t.Serial()) return false;
            return InMask(t.TriggerMask(), other) || InMask(other.TriggerMask(), t);
        }
        return InMask(t.TriggerMask(), other);
    }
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

// The deepest penetration of the tested object into a blocking collider.
struct PenetrationCallback final : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* self = nullptr;
    const GameObject* owner = nullptr;
    uint32_t mask = LayerMask::All;
    bool skipMovingBodies = false;
    float deepest = 0.0f;
    btVector3 push{0, 0, 0};

    bool needsCollision(btBroadphaseProxy* p) const override {
        const ColliderProxy* px = ProxyOf(p);
        if (!px || &px->object == self) return false;
        const Collider& other = *px->collider;
        if (other.IsTrigger() || !InMask(mask, other) || SameFamily(*owner, other.GetGameObject())) return false;
        return !(skipMovingBodies && IsMovingBody(*px));
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        float d = cp.getDistance();
        if (d >= -1e-5f || d >= deepest) return 0;
        deepest = d;
        // The normal points from B to A; move ourselves out along it.
        push = (w0->getCollisionObject() == self ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB) * -d;
        return 0;
    }
};

struct SweepCallback final : btCollisionWorld::ConvexResultCallback {
    const btCollisionObject* self = nullptr;
    const GameObject* owner = nullptr;
    uint32_t mask = LayerMask::All;
    bool skipMovingBodies = false;
    btVector3 direction{0, 0, 0};
    btVector3 normal{0, 0, 0};

    bool needsCollision(btBroadphaseProxy* p) const override {
        const ColliderProxy* px = ProxyOf(p);
        if (!px || &px->object == self) return false;
        const Collider& other = *px->collider;
        if (other.IsTrigger() || !InMask(mask, other) || SameFamily(*owner, other.GetGameObject())) return false;
        return !(skipMovingBodies && IsMovingBody(*px));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Surfaces we slide along or move away from do not stop us.
        if (n.dot(direction) >= -1e-4f) return m_closestHitFraction;
        if (r.m_hitFraction < m_closestHitFraction) {
            m_closestHitFraction = r.m_hitFraction;
            normal = n;
        }
        return m_closestHitFraction;
    }
};

struct ContactEvent {
    Ref<Collider> trigger;
    Ref<Collider> other;
};

enum class TriggerCall { Enter, Stay, Exit };

// Calls the trigger callback on every active and enabled component of the object.
void RaiseOn(Ref<Collider>& self, Ref<Collider>& arg, TriggerCall call) {
    if (!self || !arg) return;
    GameObject& go = self->GetGameObject();
    if (go.IsDestroying() || !go.ActiveInHierarchy()) return;
    // Index loop: a callback may add components.
    for (size_t i = 0; i < go.Components().size(); ++i) {
        Component* c = go.Components()[i].get();
        if (!c->IsActiveAndEnabled()) continue;
        switch (call) {
            case TriggerCall::Enter: c->OnTriggerEnter(*arg); break;
            case TriggerCall::Stay: c->OnTriggerStay(*arg); break;
            case TriggerCall::Exit: c->OnTriggerExit(*arg); break;
        }
        if (!self || !arg) return;
    }
}

void Raise(Ref<Collider> trigger, Ref<Collider> other, TriggerCall call) {
    RaiseOn(trigger, other, call);
    RaiseOn(other, trigger, call);
}

}  // namespace

namespace PhysicsInternal {

struct Contact {
    Collider* trigger;
    Collider* other;
    uint64_t triggerSerial;
    uint64_t otherSerial;
    bool entered;
    bool alive;

    bool operator<(const Contact& o) const {
        return triggerSerial != o.triggerSerial ? triggerSerial < o.triggerSerial : otherSerial < o.otherSerial;
    }
};

}  // namespace PhysicsInternal

using PhysicsInternal::Contact;

struct PhysicsSystem::Impl {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    // No pair cache: we never ask the broadphase for all pairs, only for queries.
    btNullPairCache pairCache;
    btDbvtBroadphase broadphase{&pairCache};
    btCollisionWorld collisionWorld{&dispatcher, &broadphase, &configuration};
    btSphereShape querySphere{1.0f};
    btCollisionObject queryObject;

    // Enabled colliders in creation order.
    std::vector<std::unique_ptr<ColliderProxy>> proxies;
    std::vector<Rigidbody*> bodies;
    // Trigger contacts ordered by (trigger, other) creation.
    std::vector<Contact> contacts;
    std::vector<Contact> nextContacts;
    std::vector<ContactEvent> exits;
    std::vector<Collider*> found;
    int dispatchDepth = 0;
    bool contactsDirty = false;

    Impl() { queryObject.setCollisionShape(&querySphere); }
    ~Impl() {
        for (auto& p : proxies) {
            collisionWorld.removeCollisionObject(&p->object);
            p->collider->proxy = nullptr;
        }
    }

    ColliderProxy* Find(const Collider& c) {
        auto it = std::lower_bound(proxies.begin(), proxies.end(), c.Serial(),
                                   [](const std::unique_ptr<ColliderProxy>& p, uint64_t s) { return p->collider->Serial() < s; });
        return it != proxies.end() && (*it)->collider == &c ? it->get() : nullptr;
    }

    void Sync(ColliderProxy& p) {
        Transform& t = p.collider->GetTransform();
        const Matrix4& m = t.LocalToWorldMatrix();
        if (p.synced && !p.shapeDirty && m == p.matrix) return;
        p.matrix = m;
        p.synced = true;
        ColliderShape dims = p.collider->WorldShape(t.LossyScale());
        if (p.shapeDirty || !p.shape || !(dims == p.dims)) {
            p.dims = dims;
            p.shape = MakeShape(dims);
            p.object.setCollisionShape(p.shape.get());
            p.shapeDirty = false;
        }
        p.object.setCollisionFlags(p.collider->IsTrigger() ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0);
        Vector3 c{m * Vector4(p.collider->Center(), 1.0f)};
        Quaternion q = glm::normalize(t.Rotation());
        p.object.setWorldTransform(btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBt(c)));
        if (p.object.getBroadphaseHandle()) collisionWorld.updateSingleAabb(&p.object);
    }

    // Moves the proxy of a collider by `delta` in world space, sliding along what blocks it and
    // leaving it out of anything it ended up inside. Returns the world displacement.
    // With `mayOverlap` false the start is known to be clear, so a sweep without hits needs no check.
    Vector3 SweepMove(ColliderProxy& p, const Vector3& delta, uint32_t mask, bool skipMovingBodies,
                      Vector3* lastNormal, CollisionFlags* flags, bool mayOverlap = true) {
        bool hitSomething = false;
        btTransform start = p.object.getWorldTransform();
        btVector3 pos = start.getOrigin();
        btVector3 remaining = ToBt(delta);
        const GameObject& owner = p.collider->GetGameObject();
        for (int i = 0; i < MoveIterations; ++i) {
            btScalar len = remaining.length();
            if (len < 1e-6f) break;
            SweepCallback cb;
            cb.self = &p.object;
            cb.owner = &owner;
            cb.mask = mask;
            cb.skipMovingBodies = skipMovingBodies;
            cb.direction = remaining / len;
            btTransform from(start.getBasis(), pos), to(start.getBasis(), pos + remaining);
            collisionWorld.convexSweepTest(p.shape.get(), from, to, cb, 0.0f);
            if (!cb.hasHit()) {
                pos += remaining;
                break;
            }
            hitSomething = true;
            btVector3 n = cb.normal.safeNormalize();
            btVector3 travel = remaining * cb.m_closestHitFraction;
            pos += travel + n * SkinWidth;
            btVector3 rest = remaining - travel;
            btScalar into = rest.dot(n);
            if (into < 0) rest -= n * into;
            remaining = rest;
            if (lastNormal) *lastNormal = FromBt(n);
            if (flags) {
                if (n.y() > 0.7f) *flags = *flags | CollisionFlags::Below;
                else if (n.y() < -0.7f) *flags = *flags | CollisionFlags::Above;
                else *flags = *flags | CollisionFlags::Sides;
            }
        }
        for (int i = 0; i < DepenetrationIterations && (mayOverlap || hitSomething); ++i) {
            p.object.setWorldTransform(btTransform(start.getBasis(), pos));
            PenetrationCallback cb;
            cb.self = &p.object;
            cb.owner = &owner;
            cb.mask = mask;
            cb.skipMovingBodies = skipMovingBodies;
            collisionWorld.contactTest(&p.object, cb);
            if (cb.deepest >= 0.0f) break;
            pos += cb.push + cb.push.normalized() * SkinWidth;
            if (lastNormal) *lastNormal = FromBt(cb.push.normalized());
        }
        p.object.setWorldTransform(btTransform(start.getBasis(), pos));
        collisionWorld.updateSingleAabb(&p.object);
        return FromBt(pos - start.getOrigin());
    }
};

PhysicsSystem::PhysicsSystem(World& w) : world(w), impl(std::make_unique<Impl>()) {}

PhysicsSystem::~PhysicsSystem() {
    for (Rigidbody* b : impl->bodies) b->system = nullptr;
    for (auto& p : impl->proxies) p->collider->system = nullptr;
}

size_t PhysicsSystem::ColliderCount() const { return impl->proxies.size(); }

size_t PhysicsSystem::ContactCount() const {
    return static_cast<size_t>(
        std::count_if(impl->contacts.begin(), impl->contacts.end(), [](const Contact& c) { return c.alive && c.entered; }));
}

void PhysicsSystem::Add(Collider& collider) {
    if (collider.proxy) return;
    auto p = std::make_unique<ColliderProxy>();
    p->collider = &collider;
    p->body = collider.AttachedRigidbody();
    if (p->body && std::find(impl->bodies.begin(), impl->bodies.end(), p->body) == impl->bodies.end()) p->body = nullptr;
    p->object.setUserPointer(p.get());
    collider.proxy = p.get();
    impl->Sync(*p);
    impl->collisionWorld.addCollisionObject(&p->object);
    auto it = std::upper_bound(impl->proxies.begin(), impl->proxies.end(), collider.Serial(),
                               [](uint64_t s, const std::unique_ptr<ColliderProxy>& q) { return s < q->collider->Serial(); });
    impl->proxies.insert(it, std::move(p));
}

void PhysicsSystem::Remove(Collider& collider, bool raiseExits) {
    ColliderProxy* p = collider.proxy ? impl->Find(collider) : nullptr;
    if (!p) return;
    // Out of the world first, so callbacks below no longer find it.
    impl->collisionWorld.removeCollisionObject(&p->object);
    collider.proxy = nullptr;
    std::erase_if(impl->proxies, [p](const std::unique_ptr<ColliderProxy>& q) { return q.get() == p; });

    ++impl->dispatchDepth;
    for (size_t i = 0; i < impl->contacts.size(); ++i) {
        Contact& c = impl->contacts[i];
        if (!c.alive || (c.trigger != &collider && c.other != &collider)) continue;
        c.alive = false;
        impl->contactsDirty = true;
        if (c.entered && raiseExits) Raise(Ref<Collider>(c.trigger), Ref<Collider>(c.other), TriggerCall::Exit);
    }
    --impl->dispatchDepth;
    // A collider torn down without callbacks must not be reached by queued exits.
    if (!raiseExits)
        std::erase_if(impl->exits, [&](const ContactEvent& e) { return e.trigger == &collider || e.other == &collider; });
    CompactContacts();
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
    }
}

void PhysicsSystem::Remove(Rigidbody& body) {
    std::erase(impl->bodies, &body);
    for (auto& p : impl->proxies)
        if (p->body == &body) p->body = nullptr;
}

void PhysicsSystem::SyncTransforms() {
    for (auto& p : impl->proxies) impl->Sync(*p);
    syncedPhase = phase;
}

void PhysicsSystem::SyncIfStale() {
    if (autoSync || syncedPhase != phase) SyncTransforms();
}

void PhysicsSystem::BeginFrame() { ++phase; }

void PhysicsSystem::PostUpdate() {
    ++phase;
    // Stay for every contact inside, once per frame.
    ++impl->dispatchDepth;
    const size_t n = impl->contacts.size();
    for (size_t i = 0; i < n; ++i) {
        Contact c = impl->contacts[i];
        if (c.alive && c.entered) Raise(Ref<Collider>(c.trigger), Ref<Collider>(c.other), TriggerCall::Stay);
    }
    --impl->dispatchDepth;
    CompactContacts();
}

void PhysicsSystem::FixedStep(float dt) {
    ++phase;
    SyncTransforms();
    StepBodies(dt);
    UpdateContacts();
    ++phase;
}

void PhysicsSystem::StepBodies(float dt) {
    // Index loop over a list that a disabled body may leave; bodies never raise callbacks here.
    for (size_t i = 0; i < impl->bodies.size(); ++i) {
        Rigidbody& b = *impl->bodies[i];
        if (!b.IsActiveAndEnabled()) continue;
        if (b.isKinematic) continue;
        b.velocity += b.pendingAcceleration * dt;
        if (b.useGravity) b.velocity += gravity * dt;
        b.angularVelocity += b.pendingAngularAcceleration * dt;
        b.pendingAcceleration = Vector3{0.0f};
        b.pendingAngularAcceleration = Vector3{0.0f};
        b.ApplyConstraints();

        Transform& t = b.GetTransform();
        float spin = Math::Magnitude(b.angularVelocity);
        if (spin > 1e-7f) {
            Quaternion turn = glm::angleAxis(spin * dt, b.angularVelocity / spin);
            t.SetRotation(glm::normalize(turn * t.Rotation()));
        }
        Vector3 delta = b.velocity * dt;

        // The body's own solid collider decides what stops it.
        ColliderProxy* proxy = nullptr;
        for (const auto& comp : b.GetGameObject().Components()) {
            auto* c = dynamic_cast<Collider*>(comp.get());
            if (c && c->proxy && !c->IsTrigger()) {
                proxy = c->proxy;
                break;
            }
        }
        if (!proxy) {
            if (delta != Vector3{0.0f}) t.SetPosition(t.Position() + delta);
            continue;
        }
        impl->Sync(*proxy);
        Vector3 normal{0.0f};
        // Only a turn can have pushed the body into something before it moves.
        Vector3 moved = impl->SweepMove(*proxy, delta, LayerMask::All, true, &normal, nullptr, spin > 1e-7f);
        if (normal != Vector3{0.0f}) {
            float into = glm::dot(b.velocity, normal);
            if (into < 0.0f) b.velocity -= normal * into;
            b.ApplyConstraints();
        }
        if (moved != Vector3{0.0f}) t.SetPosition(t.Position() + moved);
        impl->Sync(*proxy);
    }
}

void PhysicsSystem::UpdateContacts() {
    Impl& m = *impl;
    m.nextContacts.clear();
    for (auto& up : m.proxies) {
        ColliderProxy& p = *up;
        if (!p.collider->IsTrigger()) continue;
        m.found.clear();
        OverlapCallback cb;
        cb.self = &p.object;
        cb.trigger = &p;
        cb.out = &m.found;
        m.collisionWorld.contactTest(&p.object, cb);
        std::sort(m.found.begin(), m.found.end(), [](Collider* a, Collider* b) { return a->Serial() < b->Serial(); });
        m.found.erase(std::unique(m.found.begin(), m.found.end()), m.found.end());
        for (Collider* o : m.found) m.nextContacts.push_back({p.collider, o, p.collider->Serial(), o->Serial(), false, true});
    }

    // Compare with the last step: both lists are ordered.
    m.exits.clear();
    size_t j = 0;
    for (Contact& n : m.nextContacts) {
        while (j < m.contacts.size() && m.contacts[j] < n) {
            const Contact& old = m.contacts[j++];
            if (old.alive && old.entered) m.exits.push_back({Ref<Collider>(old.trigger), Ref<Collider>(old.other)});
        }
        if (j < m.contacts.size() && !(n < m.contacts[j]) && m.contacts[j].alive) n.entered = m.contacts[j].entered;
        if (j < m.contacts.size() && !(n < m.contacts[j])) ++j;
    }
    for (; j < m.contacts.size(); ++j) {
        const Contact& old = m.contacts[j];
        if (old.alive && old.entered) m.exits.push_back({Ref<Collider>(old.trigger), Ref<Collider>(old.other)});
    }
    m.contacts.swap(m.nextContacts);
    m.contactsDirty = false;

    ++m.dispatchDepth;
    // Exits before enters, so a collider moving from one zone into another leaves first.
    for (size_t i = 0; i < m.exits.size(); ++i) {
        ContactEvent e = m.exits[i];
        Raise(e.trigger, e.other, TriggerCall::Exit);
    }
    m.exits.clear();
    const size_t n = m.contacts.size();
    for (size_t i = 0; i < n; ++i) {
        Contact& c = m.contacts[i];
        if (!c.alive || c.entered) continue;
        c.entered = true;
        Collider* t = c.trigger;
        Collider* o = c.other;
        Raise(Ref<Collider>(t), Ref<Collider>(o), TriggerCall::Enter);
    }
    --m.dispatchDepth;
    CompactContacts();
}

void PhysicsSystem::CompactContacts() {
    if (impl->dispatchDepth > 0 || !impl->contactsDirty) return;
    std::erase_if(impl->contacts, [](const Contact& c) { return !c.alive; });
    impl->contactsDirty = false;
}

CollisionFlags PhysicsSystem::Move(CharacterController& controller, const Vector3& delta, Vector3& moved) {
    moved = Vector3{0.0f};
    ColliderProxy* p = controller.proxy;
    if (!p) return CollisionFlags::None;
    SyncIfStale();
    impl->Sync(*p);
    CollisionFlags flags = CollisionFlags::None;
    moved = impl->SweepMove(*p, delta, controller.CollisionMask(), false, nullptr, &flags);
    Transform& t = controller.GetTransform();
    if (moved != Vector3{0.0f}) t.SetPosition(t.Position() + moved);
    impl->Sync(*p);
    return flags;
}

bool PhysicsSystem::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                            uint32_t mask, QueryTriggers triggers) {
    hit = RaycastHit{};
    if (!Finite(origin) || !Finite(direction) || std::isnan(maxDistance)) {
        Log::Warning("Raycast with a non-finite origin, direction or distance hits nothing");
        return false;
    }
    Vector3 dir = Math::Normalized(direction);
    if (dir == Vector3{0.0f} || !(maxDistance > 0.0f) || mask == LayerMask::None) return false;
    float length = std::min(maxDistance, InfiniteRayLength);
    SyncIfStale();
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
    MaskedRayCallback cb;
    cb.mask = mask;
    cb.hitTriggers = triggers == QueryTriggers::Collide;
    impl->collisionWorld.rayTest(from, to, cb);
    if (!cb.best) return false;
    hit.collider = cb.best->collider;
    hit.distance = cb.m_closestHitFraction * length;
    hit.point = origin + dir * hit.distance;
    hit.normal = Math::Normalized(FromBt(cb.normal));
    return true;
}

bool PhysicsSystem::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, uint32_t mask,
                            QueryTriggers triggers) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, mask, triggers);
}

size_t PhysicsSystem::OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& results, uint32_t mask,
                                    QueryTriggers triggers) {
    results.clear();
    if (!Finite(center) || !std::isfinite(radius) || radius < 0.0f) {
        Log::Warning("OverlapSphere with a non-finite centre or a bad radius ({}) finds nothing", radius);
        return 0;
    }
    if (mask == LayerMask::None) return 0;
    SyncIfStale();
    impl->querySphere.setUnscaledRadius(std::max(radius, 1e-5f));
    impl->queryObject.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    OverlapCallback cb;
    cb.self = &impl->queryObject;
    cb.mask = mask;
    cb.hitTriggers = triggers == QueryTriggers::Collide;
    cb.out = &results;
    impl->collisionWorld.contactTest(&impl->queryObject, cb);
    std::sort(results.begin(), results.end(), [](Collider* a, Collider* b) { return a->Serial() < b->Serial(); });
    results.erase(std::unique(results.begin(), results.end()), results.end());
    return results.size();
}

std::vector<Collider*> PhysicsSystem::OverlapSphere(const Vector3& center, float radius, uint32_t mask,
                                                    QueryTriggers triggers) {
    std::vector<Collider*> out;
    OverlapSphere(center, radius, out, mask, triggers);
    return out;
}

}  // namespace Engine
