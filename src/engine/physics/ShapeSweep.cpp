/*
 * Moves a convex shape in two stages: a sweep that slides along what it hits, then a push out of
 * what it still overlaps. Both stages get their candidates from the trees under the same Blocks
 * filter and leave the exact test to Bullet, whose results come back through the two callbacks.
 * Rotation stays as it was throughout. The position is tracked locally and written to the Bullet
 * object for each overlap test and at the end.
 */
#include "engine/physics/ShapeSweep.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/ColliderFilters.h"
#include "engine/physics/PhysicsShapes.h"

namespace Engine::PhysicsInternal {

namespace {

// Gap kept between a moved shape and what stopped it.
constexpr float SkinWidth = 0.001f;
// Upper limit on slides per move; motion left over after the last one is dropped.
constexpr int MoveIterations = 4;
constexpr int DepenetrationIterations = 4;

// The deepest penetration of the tested object into a blocking collider.
struct PenetrationCallback final : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* self = nullptr;
    float deepest = 0.0f;
    btVector3 push{0, 0, 0};

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        float d = cp.getDistance();
        // Distances are negative inside a collider. Touches shallower than 1e-5 are ignored, and
        // of -0.02 and -0.05 the second wins, giving a push 0.05 long.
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
        // One callback serves all candidates of a sweep, so the nearest hit has to survive across
        // them.
        if (r.m_hitFraction < m_closestHitFraction) {
            m_closestHitFraction = r.m_hitFraction;
            normal = n;
        }
        return m_closestHitFraction;
    }
};

}  // namespace

Vector3 ShapeSweep::Move(ColliderProxy& p, const Vector3& delta, uint32_t mask, bool skipMovingBodies,
                         Vector3* lastNormal, CollisionFlags* flags, bool mayOverlap) {
    bool hitSomething = false;
    btTransform start = p.object.getWorldTransform();
    btVector3 pos = start.getOrigin();
    btVector3 remaining = ToBt(delta);
    const GameObject& owner = p.collider->GetGameObject();
    const bool passSwimmers = skipMovingBodies && swimmersPassable;
    for (int i = 0; i < MoveIterations; ++i) {
        btScalar len = remaining.length();
        // Also keeps the division below away from a zero length.
        if (len < 1e-6f) break;
        SweepCallback cb;
        cb.direction = remaining / len;
        btTransform from(start.getBasis(), pos), to(start.getBasis(), pos + remaining);
        btVector3 lo0, hi0, lo1, hi1;
        p.shape->getAabb(from, lo0, hi0);
        p.shape->getAabb(to, lo1, hi1);
        Aabb swept = Aabb{FromBt(lo0), FromBt(hi0)}.Union({FromBt(lo1), FromBt(hi1)});
        for (ColliderProxy* other : trees.Candidates(swept, [&](const ColliderProxy& o) {
                 return &o != &p && Blocks(o, owner, mask, skipMovingBodies);
             }, passSwimmers)) {
            // Nothing can be nearer than a hit at the very start, so the other candidates are
            // skipped.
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
        // Take remaining (3, -4, 0) meeting a floor with normal (0, 1, 0) at fraction 0.5. The
        // shape travels (1.5, -2, 0) and is lifted by the skin. The rest is also (1.5, -2, 0), and
        // losing its part into the floor leaves (1.5, 0, 0) for the next round.
        pos += travel + n * SkinWidth;
        btVector3 rest = remaining - travel;
        btScalar into = rest.dot(n);
        if (into < 0) rest -= n * into;
        remaining = rest;
        if (lastNormal) *lastNormal = FromBt(n);
        if (flags) {
            // A normal within about 45 degrees of straight up counts as ground. Sides add up over
            // the slides of one move.
            if (n.y() > 0.7f) *flags = *flags | CollisionFlags::Below;
            else if (n.y() < -0.7f) *flags = *flags | CollisionFlags::Above;
            else *flags = *flags | CollisionFlags::Sides;
        }
    }
    // Each round resolves only the deepest overlap, since that push may clear the others or cause
    // a new one.
    for (int i = 0; i < DepenetrationIterations && (mayOverlap || hitSomething); ++i) {
        p.object.setWorldTransform(btTransform(start.getBasis(), pos));
        PenetrationCallback cb;
        cb.self = &p.object;
        narrow.ContactTests(p.object, trees.Candidates(BoundsOf(p.object), [&](const ColliderProxy& o) {
                                return &o != &p && Blocks(o, owner, mask, skipMovingBodies);
                            }, passSwimmers),
                            cb);
        // Still zero means that no contact counted, so the shape is clear.
        if (cb.deepest >= 0.0f) break;
        pos += cb.push + cb.push.normalized() * SkinWidth;
        if (lastNormal) *lastNormal = FromBt(cb.push.normalized());
    }
    // The trees learn the new place at the caller's next sync.
    p.object.setWorldTransform(btTransform(start.getBasis(), pos));
    // Includes skin gaps and pushes, so it can be non-zero even for a zero delta.
    return FromBt(pos - start.getOrigin());
}

}  // namespace Engine::PhysicsInternal
