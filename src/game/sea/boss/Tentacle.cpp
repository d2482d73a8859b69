/*
 * Passes the boss's orders for one arm on to that arm's animator: Init picks the wave pattern,
 * ChangeSpeed sets its pace and Dead ends it. Without an animator these calls do nothing.
 */
#include "game/sea/boss/Tentacle.h"

#include "engine/anim/Animator.h"

namespace Content::Scripts::Sea::Boss {

Tentacle::Tentacle(Engine::Animator* value, int index) : animator(value), startAnimIndex(index) {}

void Tentacle::Init() {
    Engine::Animator* a = animator.Get();
    if (!a) return;
    a->SetTrigger(ChangeTentacle);
    a->SetInteger(TentacleAnim, startAnimIndex);
}

void Tentacle::Dead() {
    if (auto* a = animator.Get()) a->SetTrigger(DeadTentacle);
}

void Tentacle::ChangeSpeed(float speedScale) {
    if (auto* a = animator.Get()) a->SetFloat(TentacleSpeed, speedScale);
}

}  // namespace Content::Scripts::Sea::Boss
