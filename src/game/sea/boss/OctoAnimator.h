#pragma once

#include "engine/core/Object.h"
#include "engine/core/Subscription.h"

namespace Engine {
class Animator;
}
namespace Content::Scripts::Sea::Effects {
class AnimationEventsListener;
}

namespace Content::Scripts::Sea::Boss {

// The octopus's body animation: wake-up, swings and death, and the two moments of every swing
// its clip marks (the shot leaves, the swing is over), kept as flags the attack state reads.
class OctoAnimator {
public:
    static constexpr const char* WakeUpTrigger = "WakeUpTrigger";
    static constexpr const char* AttackTrigger = "AttackTrigger";
    static constexpr const char* DeadTrigger = "DeadTrigger";
    static constexpr const char* AttackAnimScaler = "AttackAnimScaler";

    void SetData(Engine::Animator* animator, Effects::AnimationEventsListener* listener);

    void Init();
    void Disable();
    void WakeUpAnim();
    // One swing: both flags cleared, then the swing starts.
    void AttackAnim();
    void Dead();
    void UpdateAttackScaler(float value);

    // The clip's events.
    void Attack() { isAttack = true; }
    void AttackComplete() { isAttackComplete = true; }

    bool IsAttack() const { return isAttack; }
    bool IsAttackComplete() const { return isAttackComplete; }
    Engine::Animator* Animator() const { return animator.Get(); }

private:
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Effects::AnimationEventsListener> animationEventsListener;
    Engine::Subscription onAttack;
    Engine::Subscription onAttackComplete;
    bool isAttackComplete = false;
    bool isAttack = false;
};

}  // namespace Content::Scripts::Sea::Boss
