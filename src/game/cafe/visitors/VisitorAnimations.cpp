/*
 * Forwards walking speed, sitting and eating to the animator by hashed parameter id; without an
 * animator each call does nothing. The speed that Visitor passes in is squared.
 */
#include "game/cafe/visitors/VisitorAnimations.h"

#include "engine/core/Time.h"

namespace Content::Scripts::Cafe::Visitors {

void VisitorAnimations::Move(float velocity) {
    if (Engine::Animator* a = animator.Get()) a->SetFloat(VelocityId, velocity, VelocityDampTime, Engine::Time::DeltaTime());
}

void VisitorAnimations::SetSitting(bool value) {
    if (Engine::Animator* a = animator.Get()) a->SetBool(SittingId, value);
}

void VisitorAnimations::SetEating(bool value) {
    if (Engine::Animator* a = animator.Get()) a->SetBool(EatingId, value);
}

}  // namespace Content::Scripts::Cafe::Visitors
