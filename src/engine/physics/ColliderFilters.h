#pragma once

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"

#include <cstdint>

namespace Engine::PhysicsInternal {

// Who meets whom: the rules queries, triggers and moving shapes apply to a candidate collider.

// One object is the other, or an ancestor of it: the parts of one character never meet each other.
inline bool SameFamily(const GameObject& a, const GameObject& b) {
    if (&a == &b) return true;
    const Transform& ta = a.GetTransform();
    const Transform& tb = b.GetTransform();
    return ta.IsChildOf(tb) || tb.IsChildOf(ta);
}

inline bool InMask(uint32_t mask, const Collider& c) { return LayerMask::Contains(mask, c.GetGameObject().Layer()); }

inline bool IsMovingBody(const ColliderProxy& p) {
    return p.body && !p.body->IsKinematic() && p.body->IsActiveAndEnabled();
}

// What a ray or sphere query on `mask` reports.
inline bool QueryFinds(const ColliderProxy& p, uint32_t mask, bool hitTriggers) {
    return (hitTriggers || !p.collider->IsTrigger()) && InMask(mask, *p.collider);
}

// What the trigger `t` notices.
inline bool TriggerNotices(const ColliderProxy& t, const ColliderProxy& p) {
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
inline bool Blocks(const ColliderProxy& p, const GameObject& owner, uint32_t mask, bool skipMovingBodies) {
    const Collider& other = *p.collider;
    if (other.IsTrigger() || !InMask(mask, other) || SameFamily(owner, other.GetGameObject())) return false;
    return !(skipMovingBodies && IsMovingBody(p));
}

}  // namespace Engine::PhysicsInternal
