// Following the transforms: colliders take their objects' places and sizes, and the query trees
// their new bounds.
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsShapes.h"
#include "engine/physics/PhysicsSystemImpl.h"

namespace Engine {

using PhysicsInternal::ColliderProxy;

void PhysicsSystem::Impl::Sync(ColliderProxy& p) {
    const Transform& t = *p.transform;
    const Matrix4& m = t.LocalToWorldMatrix();
    if (p.synced && !p.shapeDirty && m == p.matrix) return;
    bool first = !p.synced;
    bool moved = !first && m != p.matrix;
    p.matrix = m;
    p.synced = true;
    p.changeStamp = ++changes;
    ColliderShape dims = p.collider->WorldShape(t.LossyScale());
    if (p.shapeDirty || !p.shape || !(dims == p.dims)) {
        p.dims = dims;
        p.shape = PhysicsInternal::MakeShape(dims);
        p.object.setCollisionShape(p.shape.get());
        p.shapeDirty = false;
    }
    p.object.setCollisionFlags(p.collider->IsTrigger() ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0);
    Vector3 c{m * Vector4(p.collider->Center(), 1.0f)};
    Quaternion q = glm::normalize(t.Rotation());
    p.object.setWorldTransform(btTransform(btQuaternion(q.x, q.y, q.z, q.w), PhysicsInternal::ToBt(c)));
    p.box = PhysicsInternal::BoundsOf(p.object);
    if (!first) trees.BoundsChanged(p, moved, step);
}

void PhysicsSystem::SyncTransforms() {
    // Only transforms that told us of a change are looked at; the rest of the sea stands where it
    // stood. Syncing reads poses and never moves anything, so the log stays put while we walk it.
    auto& changed = impl->movedScratch;
    changed.swap(impl->moved);
    if (!impl->forgotten.empty()) {
        std::erase_if(changed, [&](const Transform* t) { return impl->forgotten.contains(t); });
        impl->forgotten.clear();
    }
    for (Transform* t : changed) {
        t->WatchChanges(&impl->moved);
        impl->ForEachProxyOn(*t, [&](ColliderProxy& p) { impl->Sync(p); });
    }
    changed.clear();
    syncedPhase = phase;
}

void PhysicsSystem::SyncIfStale() {
    if (autoSync || syncedPhase != phase) SyncTransforms();
}

}  // namespace Engine
