/*
 * Holds what rig constraints share: registration with RigSystem while enabled, a clamped weight,
 * and the record of a driven bone. A solve calls BeginSolve, then Write; Release undoes the last
 * write.
 */
#include "engine/anim/RigConstraint.h"

#include "engine/anim/RigSystem.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

#include <cmath>

namespace Engine {

namespace {
bool SameRotation(const Quaternion& a, const Quaternion& b) {
    return std::abs(a.w - b.w) < 1e-6f && std::abs(a.x - b.x) < 1e-6f && std::abs(a.y - b.y) < 1e-6f &&
           std::abs(a.z - b.z) < 1e-6f;
}
}  // namespace

void RigConstraint::SetWeight(float value) { weight = std::isfinite(value) ? Math::Clamp01(value) : 0.0f; }

Tween RigConstraint::TweenWeight(float end, float duration) {
    // The callbacks hold a Ref, so they test the constraint before touching it.
    Ref<RigConstraint> self(this);
    return Tweens::To([self] { return self ? self->Weight() : 0.0f; },
                      [self](float v) {
                          if (self) self->SetWeight(v);
                      },
                      end, duration)
        .SetLink(&GetGameObject());
}

void RigConstraint::OnEnable() {
    if (registered) return;
    GetWorld().GetSystem<RigSystem>().Add(this);
    registered = true;
}

void RigConstraint::OnDisable() {
    if (!registered) return;
    GetWorld().GetSystem<RigSystem>().Remove(this);
    registered = false;
    ReleaseBones();
}

void RigConstraint::DrivenBone::BeginSolve() {
    Transform* t = Get();
    if (!t) return;
    const Quaternion now = t->LocalRotation();
    // A rotation that differs from our last write is a new animated pose and becomes the source.
    // An unchanged one keeps the old source, otherwise the turn would build up frame after frame.
    if (!hasWritten || !SameRotation(now, written)) source = now;
    t->SetLocalRotation(source);
}

void RigConstraint::DrivenBone::Write(const Quaternion& local) {
    Transform* t = Get();
    if (!t) return;
    t->SetLocalRotation(local);
    // What the transform keeps (normalised), so next frame's comparison sees our own write.
    written = t->LocalRotation();
    hasWritten = true;
}

void RigConstraint::DrivenBone::Release() {
    Transform* t = Get();
    // A pose set by someone else since our write is left alone.
    if (t && hasWritten && SameRotation(t->LocalRotation(), written)) t->SetLocalRotation(source);
    hasWritten = false;
}

}  // namespace Engine
