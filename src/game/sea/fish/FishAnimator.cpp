/*
 * Forwards each action to the engine animator as a named trigger, and does nothing until
 * SetAnimator has supplied an animator.
 */
#include "game/sea/fish/FishAnimator.h"

#include "engine/anim/Animator.h"

namespace Content::Scripts::Sea::Fish {

void FishAnimator::PlayIdle() {
    if (animator) animator->SetTrigger("TriggerIdle");
}
void FishAnimator::PlaySwimAttack() {
    if (animator) animator->SetTrigger("TriggerSwimAttack");
}
void FishAnimator::PlayPrepare() {
    if (animator) animator->SetTrigger("TriggerPrepare");
}

}  // namespace Content::Scripts::Sea::Fish
