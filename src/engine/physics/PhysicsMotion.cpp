// What moves colliders: rigid bodies each physics step and character controllers when asked.
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsSystemImpl.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Engine {

using PhysicsInternal::ColliderProxy;

namespace {

void Prefetch(const void* at, size_t bytes) {
    const auto* p = static_cast<const char*>(at);
    for (size_t offset = 0; offset < bytes; offset += 64) __builtin_prefetch(p + offset);
}

// Spreads the low 21 bits of v to every third bit.
uint64_t Spread(uint64_t v) {
    v &= 0x1fffff;
    v = (v | v << 32) & 0x1f00000000ffffull;
    v = (v | v << 16) & 0x1f0000ff0000ffull;
    v = (v | v << 8) & 0x100f00f00f00f00full;
    v = (v | v << 4) & 0x10c30c30c30c30c3ull;
    v = (v | v << 2) & 0x1249249249249249ull;
    return v;
}

// A place on a curve through space that keeps near places near: cells of a few metres, about
// what one fish's sweep looks at.
uint64_t SpatialKey(const Vector3& at) {
    constexpr float Cell = 4.0f;  // metres
    auto cell = [](float v) {
        float c = std::floor(v / Cell) + 1048576.0f;
        if (!(c >= 0.0f)) return uint64_t{0};  // also a broken, non-finite place
        return static_cast<uint64_t>(std::min(c, 2097151.0f));
    };
    return Spread(cell(at.x)) | Spread(cell(at.y)) << 1 | Spread(cell(at.z)) << 2;
}

const Transform* RootOf(const Transform& t) {
    const Transform* r = &t;
    while (r->Parent()) r = r->Parent();
    return r;
}

// Steps between two sortings of the bodies by place: they drift only a little in between.
constexpr uint64_t ReorderSteps = 64;

}  // namespace

void PhysicsSystem::Impl::OrderBodies() {
    CloseBodyHoles();
    stepOrder.clear();
    for (Rigidbody* b : bodies) {
        const Transform& t = b->GetTransform();
        const Transform* root = RootOf(t);
        stepOrder.push_back({b, &b->GetGameObject(), &t, root, SpatialKey(root->Position())});
    }
    // Stable, and whole hierarchies share a key: a hierarchy's bodies stay in creation order.
    std::stable_sort(stepOrder.begin(), stepOrder.end(), [](const Stepping& a, const Stepping& b) {
        return a.key != b.key ? a.key < b.key : std::less<const Transform*>{}(a.root, b.root);
    });
    stepOrderAt = step;
    stepOrderStale = false;
}

void PhysicsSystem::StepBodies(float dt) {
    bool regroup = impl->stepOrderStale || impl->step - impl->stepOrderAt >= ReorderSteps;
    // Swimmers are the colliders of listed dynamic bodies; they let every body through only while
    // every such body is awake (a sleeping object's body stops others), which nothing here changes.
    auto awake = [](const Rigidbody& b) { return b.isKinematic || b.IsActiveAndEnabled(); };
    bool allAwake = true;
    // A body put under another object since the last sorting must not overtake its new parent.
    for (size_t i = 0; !regroup && i < impl->stepOrder.size(); ++i) {
        if (i + 8 < impl->stepOrder.size()) {
            __builtin_prefetch(impl->stepOrder[i + 8].transform);
            __builtin_prefetch(impl->stepOrder[i + 8].body);
        }
        regroup = RootOf(*impl->stepOrder[i].transform) != impl->stepOrder[i].root;
        allAwake = allAwake && awake(*impl->stepOrder[i].body);
    }
    if (regroup) {
        impl->OrderBodies();
        allAwake = std::all_of(impl->stepOrder.begin(), impl->stepOrder.end(),
                               [&](const Impl::Stepping& s) { return awake(*s.body); });
    }
    impl->sweep.swimmersPassable = allAwake;
    struct Passable {
        PhysicsInternal::ShapeSweep& sweep;
        ~Passable() { sweep.swimmersPassable = false; }
    } passable{impl->sweep};
    // Bodies never raise callbacks here, so the list stays as it is while they move.
    const auto& order = impl->stepOrder;
    for (size_t i = 0; i < order.size(); ++i) {
        // A body, its object and its collider lie apart on the heap and a sea of them does not fit
        // in the cache: ask for the next ones while this one moves.
        if (i + 8 < order.size()) {
            // The object holds its transform.
            Prefetch(order[i + 8].body, sizeof(Rigidbody));
            Prefetch(order[i + 8].object, sizeof(GameObject));
        }
        if (i + 4 < order.size()) {
            // The whole proxy: the sweep ends by placing its Bullet object, whose last line
            // counts the changes.
            const Rigidbody& next = *order[i + 4].body;
            if (next.solidAt == impl->membership && next.solid) Prefetch(next.solid, sizeof(ColliderProxy));
        }
        if (i + 2 < order.size()) {
            const Rigidbody& next = *order[i + 2].body;
            if (next.solidAt == impl->membership && next.solid) {
                Prefetch(next.solid->shape.get(), 64);
                Prefetch(next.solid->collider, 128);
            }
        }
        Rigidbody& b = *order[i].body;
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

        // The body's own solid collider decides what stops it; it only changes when colliders
        // come, go or turn trigger.
        if (b.solidAt != impl->membership) {
            b.solid = nullptr;
            for (const auto& comp : b.GetGameObject().Components()) {
                auto* c = dynamic_cast<Collider*>(comp.get());
                if (c && c->proxy && !c->IsTrigger()) {
                    b.solid = c->proxy;
                    break;
                }
            }
            b.solidAt = impl->membership;
        }
        ColliderProxy* proxy = b.solid;
        if (!proxy) {
            if (delta != Vector3{0.0f}) t.SetPosition(t.Position() + delta);
            continue;
        }
        impl->Sync(*proxy);
        Vector3 normal{0.0f};
        // Only a turn can have pushed the body into something before it moves.
        Vector3 moved = impl->sweep.Move(*proxy, delta, LayerMask::All, true, &normal, nullptr, spin > 1e-7f);
        if (normal != Vector3{0.0f}) {
            float into = glm::dot(b.velocity, normal);
            if (into < 0.0f) b.velocity -= normal * into;
            b.ApplyConstraints();
        }
        if (moved != Vector3{0.0f}) {
            // The one collider on the object is synced right here; the next step need not look again.
            if (proxy->alone) t.WatchChanges(nullptr);
            t.SetPosition(t.Position() + moved);
            if (proxy->alone) t.WatchChanges(&impl->moved);
        }
        impl->Sync(*proxy);
    }
}

CollisionFlags PhysicsSystem::Move(CharacterController& controller, const Vector3& delta, Vector3& moved) {
    moved = Vector3{0.0f};
    ColliderProxy* p = controller.proxy;
    if (!p) return CollisionFlags::None;
    SyncIfStale();
    impl->Sync(*p);
    CollisionFlags flags = CollisionFlags::None;
    moved = impl->sweep.Move(*p, delta, controller.CollisionMask(), false, nullptr, &flags);
    Transform& t = controller.GetTransform();
    if (moved != Vector3{0.0f}) t.SetPosition(t.Position() + moved);
    impl->Sync(*p);
    return flags;
}

}  // namespace Engine
