/*
 * Starts the octopus's body animations by trigger and turns the clip's two events into flags for
 * polling. SetData has to come before Init, which subscribes to the listener stored there and does
 * nothing without one; Disable ends both subscriptions.
 */
#include "game/sea/boss/OctoAnimator.h"

#include "engine/anim/Animator.h"
#include "game/sea/effects/AnimationEventsListener.h"

namespace Content::Scripts::Sea::Boss {

void OctoAnimator::SetData(Engine::Animator* value, Effects::AnimationEventsListener* listener) {
    animator = Engine::Ref<Engine::Animator>(value);
    animationEventsListener = Engine::Ref<Effects::AnimationEventsListener>(listener);
}

void OctoAnimator::Init() {
    Effects::AnimationEventsListener* listener = animationEventsListener.Get();
    if (!listener) return;
    onAttackComplete = listener->OnAttackComplete.Add([this] { AttackComplete(); });
    onAttack = listener->OnAttack.Add([this] { Attack(); });
}

void OctoAnimator::Disable() {
    onAttack.Reset();
    onAttackComplete.Reset();
}

void OctoAnimator::WakeUpAnim() {
    if (auto* a = animator.Get()) a->SetTrigger(WakeUpTrigger);
}

void OctoAnimator::AttackAnim() {
    // Both flags drop before the trigger goes out, so what the last swing left behind can't pass
    // for this one's events.
    isAttackComplete = false;
    isAttack = false;
    if (auto* a = animator.Get()) a->SetTrigger(AttackTrigger);
}

void OctoAnimator::Dead() {
    if (auto* a = animator.Get()) a->SetTrigger(DeadTrigger);
}

void OctoAnimator::UpdateAttackScaler(float value) {
    if (auto* a = animator.Get()) a->SetFloat(AttackAnimScaler, value);
}

}  // namespace Content::Scripts::Sea::Boss
