/*
 * Passes an assistant's movement, carrying and cooking states to its animator, skipping whichever
 * of animator or knife is absent.
 */
#include "game/cafe/assistants/AssistantAnimations.h"

#include "engine/core/Time.h"

namespace Content::Scripts::Cafe::Assistants {

void AssistantAnimations::Move(float velocity) {
    // Damping eases the parameter towards the new speed, so blends don't jump when the agent
    // starts or stops.
    if (auto* a = animator.Get()) a->SetFloat(VelocityHash, velocity, VelocityDampTime, Engine::Time::DeltaTime());
}

void AssistantAnimations::SetHoldingArms(bool isHolding) {
    if (auto* a = animator.Get()) a->SetBool(HoldingHash, isHolding);
}

void AssistantAnimations::SetCooking(bool isCooking) {
    if (auto* a = animator.Get()) a->SetBool(CookingHash, isCooking);
    // The knife follows the cooking flag even without an animator.
    if (auto* k = knife.Get()) k->SetActive(isCooking);
}

void AssistantAnimations::SetIdleCooking(bool isCooking) {
    if (auto* a = animator.Get()) a->SetBool(IdleCookingHash, isCooking);
}

}  // namespace Content::Scripts::Cafe::Assistants
