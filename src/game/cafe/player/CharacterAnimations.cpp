/*
 * Passes the character's states to its animator as parameters and triggers; a null animator or
 * knife skips only its own step.
 */
#include "game/cafe/player/CharacterAnimations.h"

#include "engine/core/Time.h"

namespace Content::Scripts::Player::Caffe {

void CharacterAnimations::Move(float velocity) {
    // Damped over VelocityDampTime using the frame's delta, so it expects a call every frame, also
    // at rest, to settle.
    if (auto* a = animator.Get()) a->SetFloat(VelocityHash, velocity, VelocityDampTime, Engine::Time::DeltaTime());
}

void CharacterAnimations::SetHoldingArms(bool value) {
    if (auto* a = animator.Get()) a->SetBool(HoldingHash, value);
}

void CharacterAnimations::Dive() {
    if (auto* a = animator.Get()) a->SetTrigger(DiveHash);
}

void CharacterAnimations::SetCooking(bool value) {
    if (auto* a = animator.Get()) a->SetBool(CookingHash, value);
    // Outside the animator check, so the knife still toggles without one.
    if (auto* k = knife.Get()) k->SetActive(value);
}

void CharacterAnimations::SetIdleCooking(bool value) {
    if (auto* a = animator.Get()) a->SetBool(IdleCookingHash, value);
}

void CharacterAnimations::ChangeSkin() {
    if (auto* a = animator.Get()) a->SetTrigger(ChangeSkinHash);
}

}  // namespace Content::Scripts::Player::Caffe
