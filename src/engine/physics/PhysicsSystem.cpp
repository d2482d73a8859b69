#include "engine/physics/PhysicsSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/AabbTree.h"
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
    // A component never changes objects, so its transform is looked up once.
    const Transform* transform = nullptr;
    // The rigid body the collider moves with, refreshed when bodies come and go.
    Rigidbody* body = nullptr;
    btCollisionObject object;
    std::unique_ptr<btConvexShape> shape;
    ColliderShape dims;
    Matrix4 matrix{0.0f};
    // The shape's bounds at the last sync, as the query trees hold them.
    Aabb box;
    uint64_t serial = 0;
    // The physics step in which the proxy last moved or changed shape.
    uint64_t changedStep = 0;
    // Slot in the tree of its set; moving proxies are those with a body or that moved lately.
    uint32_t slot = 0;
    bool moving = false;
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

// What a ray or sphere query on `mask` reports.
bool QueryFinds(const ColliderProxy& p, uint32_t mask, bool hitTriggers) {
    return (hitTriggers || !p.collider->IsTrigger()) && InMask(mask, *p.collider);
}

// What the trigger `t` notices.
bool TriggerNotices(const ColliderProxy& t, const ColliderProxy& p) {
    const Collider& trigger = *t.collider;
    const Collider& other = *p.collider;
    if (SameFamily(trigger.GetGameObject(), other.GetGameObject())) return false;
    if (other.IsTrigger()) {
        // A pair of triggers is looked at once, from the older one.
        if (p.serial < t.serial) return false;
        return InMask(trigger.TriggerMask(), other) || InMask(other.TriggerMask(), trigger);
    }
    return InMask(trigger.TriggerMask(), other);
}

// What stops a moving shape.
bool Blocks(const ColliderProxy& p, const GameObject& owner, uint32_t mask, bool skipMovingBodies) {
    const Collider& other = *p.collider;
    if (other.IsTrigger() || !InMask(mask, other) || SameFamily(owner, other.GetGameObject())) return false;
    return !(skipMovingBodies && IsMovingBody(p));
}

struct ClosestRayCallback final : btCollisionWorld::RayResultCallback {
    Vector3 from{0.0f};
    Vector3 to{0.0f};
    btVector3 normal{0, 0, 0};
    const ColliderProxy* best = nullptr;

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // Candidates come oldest first, so equal distances go to the older collider.
        if (!(r.m_hitFraction < m_closestHitFraction)) return m_closestHitFraction;
        // Bullet's cast loses precision on very long rays and can report a point far beyond the
        // shape; a hit must lie on the collider.
        const ColliderProxy* px = ProxyOf(r.m_collisionObject);
        Vector3 point = from + (to - from) * r.m_hitFraction;
        float tolerance = 0.01f + 1e-6f * Math::Magnitude(to - from);
        if (glm::any(glm::lessThan(point, px->box.min - Vector3{tolerance})) ||
            glm::any(glm::greaterThan(point, px->box.max + Vector3{tolerance})))
            return m_closestHitFraction;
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

// The deepest penetration of the tested object into a blocking collider.
struct PenetrationCallback final : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* self = nullptr;
    float deepest = 0.0f;
    btVector3 push{0, 0, 0};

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
    btVector3 direction{0, 0, 0};
    btVector3 normal{0, 0, 0};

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
    // Bullet's world is only the narrow phase here: colliders are never added to it, the query
    // trees below find the candidates.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btNullPairCache pairCache;
    btDbvtBroadphase broadphase{&pairCache};
    btCollisionWorld collisionWorld{&dispatcher, &broadphase, &configuration};
    btSphereShape querySphere{1.0f};
    btCollisionObject queryObject;

    // Colliders that stand still (the reef, the cafe) and colliders that move (bodies, anything
    // moved lately) are kept in separate trees: the big one is rebuilt only when its members change,
    // the small one follows its members every sync.
    struct QuerySet {
        PhysicsInternal::AabbTree tree;
        std::vector<ColliderProxy*> members;  // by slot; null once removed
        std::vector<PhysicsInternal::Aabb> boxes;
        size_t removed = 0;
        size_t updates = 0;
        bool stale = true;
        // New members arrived: the next rebuild gathers them from all colliders.
        bool grown = true;
    };
    QuerySet still;
    QuerySet moving;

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
    // Trigger contacts ordered by (trigger, other) creation.
    std::vector<Contact> contacts;
    std::vector<Contact> nextContacts;
    std::vector<ContactEvent> exits;
    std::vector<Collider*> found;
    std::vector<ColliderProxy*> candidates;
    uint64_t step = 0;
    int dispatchDepth = 0;
    bool contactsDirty = false;

    Impl() { queryObject.setCollisionShape(&querySphere); }
    ~Impl() {
        for (auto& p : proxies) p->collider->proxy = nullptr;
    }

    ColliderProxy* Find(const Collider& c) {
        auto it = std::lower_bound(proxies.begin(), proxies.end(), c.Serial(),
                                   [](const std::unique_ptr<ColliderProxy>& p, uint64_t s) { return p->collider->Serial() < s; });
        return it != proxies.end() && (*it)->collider == &c ? it->get() : nullptr;
    }

    QuerySet& SetOf(const ColliderProxy& p) { return p.moving ? moving : still; }

    void Rebuild(QuerySet& set, bool isMoving) {
        if (set.grown) {
            set.members.clear();
            for (auto& up : proxies)
                if (up->moving == isMoving) set.members.push_back(up.get());
        } else {
            std::erase(set.members, nullptr);
        }
        set.boxes.clear();
        for (ColliderProxy* p : set.members) {
            p->slot = static_cast<uint32_t>(set.boxes.size());
            set.boxes.push_back(p->box);
        }
        set.tree.Build(set.boxes);
        set.removed = 0;
        set.updates = 0;
        set.stale = false;
        set.grown = false;
    }

    static void Grow(QuerySet& set) { set.stale = set.grown = true; }

    // Brings both trees up to date with their members; every query starts here.
    void PrepareTrees() {
        if (still.stale) Rebuild(still, false);
        if (moving.stale) Rebuild(moving, true);
    }

    void Join(ColliderProxy& p) {
        // While the still set waits for a rebuild anyway (a scene being built), newcomers without
        // a body join it at once; later ones start in the moving set and settle when they stay put.
        p.moving = p.body != nullptr || !still.stale;
        p.changedStep = step;
        Grow(SetOf(p));
    }

    void Leave(ColliderProxy& p) {
        QuerySet& set = SetOf(p);
        if (p.slot >= set.members.size() || set.members[p.slot] != &p) return;
        set.members[p.slot] = nullptr;
        // Removed members only cost a skipped candidate; rebuild once they pile up.
        if (++set.removed > set.members.size() / 4 + 8) set.stale = true;
    }

    // The proxy's bounds changed: it moved, or only its shape changed (a resize in place).
    void BoundsChanged(ColliderProxy& p, bool moved) {
        if (moved) p.changedStep = step;
        if (moved && !p.moving) {
            Leave(p);
            p.moving = true;
            Grow(moving);
            return;
        }
        QuerySet& set = SetOf(p);
        if (set.stale || p.slot >= set.members.size() || set.members[p.slot] != &p) return;
        set.tree.Update(p.slot, p.box);
        // Refitted boxes grow loose as members wander; start afresh now and then.
        if (++set.updates > 4 * set.members.size() + 64) set.stale = true;
    }

    // Colliders without a body that have not moved for a while go back to the still set.
    void Settle() {
        constexpr uint64_t QuietSteps = 50;
        bool any = false;
        for (ColliderProxy* p : moving.members)
            if (p && !p->body && step - p->changedStep > QuietSteps) {
                p->moving = false;
                any = true;
            }
        if (any) {
            Grow(still);
            // Settled ones leave the moving set.
            for (ColliderProxy*& p : moving.members)
                if (p && !p->moving) p = nullptr;
            moving.stale = true;
        }
    }

    void Sync(ColliderProxy& p) {
        const Transform& t = *p.transform;
        const Matrix4& m = t.LocalToWorldMatrix();
        if (p.synced && !p.shapeDirty && m == p.matrix) return;
        bool first = !p.synced;
        bool moved = !first && m != p.matrix;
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
        p.box = BoundsOf(p.object);
        if (!first) BoundsChanged(p, moved);
    }

    static PhysicsInternal::Aabb BoundsOf(const btCollisionObject& object) {
        btVector3 lo, hi;
        object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
        // The same slack as Bullet's own broadphase, so near misses still reach the narrow phase.
        const btScalar slack = gContactBreakingThreshold;
        return {FromBt(lo) - Vector3{slack}, FromBt(hi) + Vector3{slack}};
    }

    // Colliders whose bounds meet `box` and pass `accept`, oldest first.
    template <class Accept>
    std::vector<ColliderProxy*>& Candidates(const PhysicsInternal::Aabb& box, Accept&& accept) {
        PrepareTrees();
        candidates.clear();
        auto visit = [&](const QuerySet& set) {
            set.tree.Query(box, [&](uint32_t i) {
                ColliderProxy* p = set.members[i];
                if (p && accept(*p)) candidates.push_back(p);
            });
        };
        visit(still);
        visit(moving);
        SortBySerial(candidates);
        return candidates;
    }

    static void SortBySerial(std::vector<ColliderProxy*>& list) {
        std::sort(list.begin(), list.end(), [](const ColliderProxy* a, const ColliderProxy* b) { return a->serial < b->serial; });
    }

    // Bullet's contact test of `self` against each candidate in turn.
    void ContactTests(btCollisionObject& self, const std::vector<ColliderProxy*>& list,
                      btCollisionWorld::ContactResultCallback& cb) {
        for (ColliderProxy* p : list) collisionWorld.contactPairTest(&self, &p->object, cb);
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
            cb.direction = remaining / len;
            btTransform from(start.getBasis(), pos), to(start.getBasis(), pos + remaining);
            btVector3 lo0, hi0, lo1, hi1;
            p.shape->getAabb(from, lo0, hi0);
            p.shape->getAabb(to, lo1, hi1);
            PhysicsInternal::Aabb swept = PhysicsInternal::Aabb{FromBt(lo0), FromBt(hi0)}.Union({FromBt(lo1), FromBt(hi1)});
            for (ColliderProxy* other : Candidates(swept, [&](const ColliderProxy& o) {
                     return &o != &p && Blocks(o, owner, mask, skipMovingBodies);
                 })) {
                if (cb.m_closestHitFraction == 0.0f) break;
                btCollisionWorld::objectQuerySingle(p.shape.get(), from, to, &other->object, other->object.getCollisionShape(),
                                                    other->object.getWorldTransform(), cb, 0.0f);
            }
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
            ContactTests(p.object, Candidates(BoundsOf(p.object), [&](const ColliderProxy& o) {
                             return &o != &p && Blocks(o, owner, mask, skipMovingBodies);
                         }),
                         cb);
            if (cb.deepest >= 0.0f) break;
            pos += cb.push + cb.push.normalized() * SkinWidth;
            if (lastNormal) *lastNormal = FromBt(cb.push.normalized());
        }
        // The trees learn the new place at the caller's next sync.
        p.object.setWorldTransform(btTransform(start.getBasis(), pos));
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
    p->serial = collider.Serial();
    p->transform = &collider.GetTransform();
    collider.proxy = p.get();
    impl->Sync(*p);
    impl->Join(*p);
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
    impl->Leave(*p);
    collider.proxy = nullptr;
    std::erase_if(impl->records, [p](const Impl::SyncRecord& r) { return r.proxy == p; });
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
        // A collider that gained a body will move: keep it out of the still tree from now on.
        if (p->body && !p->moving) {
            impl->Leave(*p);
            p->moving = true;
            Impl::Grow(impl->moving);
        }
    }
}

void PhysicsSystem::Remove(Rigidbody& body) {
    std::erase(impl->bodies, &body);
    for (auto& p : impl->proxies)
        if (p->body == &body) p->body = nullptr;
}

void PhysicsSystem::SyncTransforms() {
    auto& records = impl->records;
    const size_t n = records.size();
    for (size_t i = 0; i < n; ++i) {
        // Transforms live all over the heap; ask for the ones a few steps ahead early
        // (the object and the cached matrix in its second cache line).
        if (i + 8 < n) {
            __builtin_prefetch(records[i + 8].transform);
            __builtin_prefetch(reinterpret_cast<const char*>(records[i + 8].transform) + 64);
        }
        Impl::SyncRecord& r = records[i];
        const Matrix4& m = r.transform->LocalToWorldMatrix();
        if (m == r.matrix) continue;
        r.matrix = m;
        impl->Sync(*r.proxy);
    }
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
    ++impl->step;
    SyncTransforms();
    impl->Settle();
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
        cb.out = &m.found;
        m.ContactTests(p.object, m.Candidates(Impl::BoundsOf(p.object), [&](const ColliderProxy& o) {
                           return &o != &p && TriggerNotices(p, o);
                       }),
                       cb);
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
    const bool hitTriggers = triggers == QueryTriggers::Collide;
    Impl& m = *impl;
    m.PrepareTrees();
    m.candidates.clear();
    auto visit = [&](const Impl::QuerySet& set) {
        set.tree.QuerySegment(origin, dir, length, [&](uint32_t i) {
            ColliderProxy* p = set.members[i];
            if (p && QueryFinds(*p, mask, hitTriggers)) m.candidates.push_back(p);
        });
    };
    visit(m.still);
    visit(m.moving);
    Impl::SortBySerial(m.candidates);
    ClosestRayCallback cb;
    cb.from = origin;
    cb.to = origin + dir * length;
    btTransform fromT(btQuaternion::getIdentity(), from), toT(btQuaternion::getIdentity(), to);
    for (ColliderProxy* p : m.candidates) {
        if (cb.m_closestHitFraction == 0.0f) break;
        btCollisionWorld::rayTestSingle(fromT, toT, &p->object, p->object.getCollisionShape(), p->object.getWorldTransform(), cb);
    }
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
    cb.out = &results;
    const bool hitTriggers = triggers == QueryTriggers::Collide;
    impl->ContactTests(impl->queryObject,
                       impl->Candidates(Impl::BoundsOf(impl->queryObject),
                                        [&](const ColliderProxy& o) { return QueryFinds(o, mask, hitTriggers); }),
                       cb);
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
