// Ray casts and sphere overlaps: candidates from the query trees, tested by Bullet one by one,
// oldest first.
#include "engine/core/Log.h"
#include "engine/physics/ColliderFilters.h"
#include "engine/physics/PhysicsShapes.h"
#include "engine/physics/PhysicsSystemImpl.h"

#include <algorithm>
#include <cmath>

namespace Engine {

using PhysicsInternal::ColliderProxy;
using PhysicsInternal::FromBt;
using PhysicsInternal::ToBt;

namespace {

// The default distance is infinity, which would give the ray no finite end point, so longer rays
// are cut to this length and colliders beyond it go unfound.
constexpr float InfiniteRayLength = 1.0e4f;

// One instance sees all candidates of a ray. Bullet starts the closest fraction at 1, the ray's
// far end, and each accepted hit lowers it, so later candidates must be strictly nearer.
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
        const ColliderProxy* px = PhysicsInternal::ProxyOf(r.m_collisionObject);
        Vector3 point = from + (to - from) * r.m_hitFraction;
        // The slack grows with the ray: 0.0101 for a length of 100, 0.02 for 10000. A rejected hit
        // leaves the fraction as it was, so it cannot hide a real hit farther along.
        float tolerance = 0.01f + 1e-6f * Math::Magnitude(to - from);
        if (glm::any(glm::lessThan(point, px->box.min - Vector3{tolerance})) ||
            glm::any(glm::greaterThan(point, px->box.max + Vector3{tolerance})))
            return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        best = px;
        // Despite its name, the result's normal is already in world space when the flag is set;
        // otherwise the object's rotation turns it.
        normal = normalInWorldSpace ? r.m_hitNormalLocal
                                    : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return m_closestHitFraction;
    }
};

}  // namespace

bool PhysicsSystem::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                            uint32_t mask, QueryTriggers triggers) {
    // Cleared before any early return, so a miss never leaves an older hit behind.
    hit = RaycastHit{};
    // Infinity passes as a distance because it is capped below; NaN does not.
    if (!PhysicsInternal::Finite(origin) || !PhysicsInternal::Finite(direction) || std::isnan(maxDistance)) {
        Log::Warning("Raycast with a non-finite origin, direction or distance hits nothing");
        return false;
    }
    Vector3 dir = Math::Normalized(direction);
    if (dir == Vector3{0.0f} || !(maxDistance > 0.0f) || mask == LayerMask::None) return false;
    float length = std::min(maxDistance, InfiniteRayLength);
    // Must come before the candidates are gathered: syncing refreshes both the tree bounds and the
    // Bullet objects tested below.
    SyncIfStale();
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
    const bool hitTriggers = triggers == QueryTriggers::Collide;
    std::vector<ColliderProxy*>& candidates = impl->trees.SegmentCandidates(
        origin, dir, length, [&](const ColliderProxy& p) { return PhysicsInternal::QueryFinds(p, mask, hitTriggers); });
    ClosestRayCallback cb;
    cb.from = origin;
    cb.to = origin + dir * length;
    btTransform fromT(btQuaternion::getIdentity(), from), toT(btQuaternion::getIdentity(), to);
    for (ColliderProxy* p : candidates) {
        // At fraction 0 the hit is at the origin. Nothing can be nearer, and ties belong to the
        // older collider already found.
        if (cb.m_closestHitFraction == 0.0f) break;
        btCollisionWorld::rayTestSingle(fromT, toT, &p->object, p->object.getCollisionShape(), p->object.getWorldTransform(), cb);
    }
    if (!cb.best) return false;
    hit.collider = cb.best->collider;
    // The fraction counts along the capped ray: 0.002 of an infinite request is 0.002 * 10000 =
    // 20. As dir has unit length, this is also the distance to the point.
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
    if (!PhysicsInternal::Finite(center) || !std::isfinite(radius) || radius < 0.0f) {
        Log::Warning("OverlapSphere with a non-finite centre or a bad radius ({}) finds nothing", radius);
        return 0;
    }
    if (mask == LayerMask::None) return 0;
    SyncIfStale();
    // Radius 0 is accepted and becomes a tiny sphere, so it asks about a point. The probe is
    // shared by all calls on this system, so two overlaps must not run at once; its size and place
    // must be set before BoundsOf reads them.
    impl->querySphere.setUnscaledRadius(std::max(radius, 1e-5f));
    impl->queryObject.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    PhysicsInternal::OverlapCallback cb;
    cb.self = &impl->queryObject;
    cb.out = &results;
    const bool hitTriggers = triggers == QueryTriggers::Collide;
    impl->narrow.ContactTests(impl->queryObject,
                              impl->trees.Candidates(PhysicsInternal::BoundsOf(impl->queryObject),
                                                     [&](const ColliderProxy& o) {
                                                         return PhysicsInternal::QueryFinds(o, mask, hitTriggers);
                                                     }),
                              cb);
    // Sorting by serial gives creation order and also puts repeats of one collider side by side,
    // which unique needs to remove them.
    std::sort(results.begin(), results.end(), [](Collider* a, Collider* b) { return a->Serial() < b->Serial(); });
    results.erase(std::unique(results.begin(), results.end()), results.end());
    return results.size();
}

std::vector<Collider*> PhysicsSystem::OverlapSphere(const Vector3& center, float radius, uint32_t mask,
                                                    QueryTriggers triggers) {
    std::vector<Collider*> out;
    // Passing the vector picks the filling overload; bad input returns it empty.
    OverlapSphere(center, radius, out, mask, triggers);
    return out;
}

}  // namespace Engine
