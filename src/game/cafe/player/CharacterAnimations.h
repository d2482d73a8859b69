#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Content::Scripts::Player::Caffe {

// The character's animator parameters and the knife shown while cooking.
class CharacterAnimations : public Engine::Component {
public:
    static constexpr int VelocityHash = Engine::Animator::StringToHash("Velocity");
    static constexpr int HoldingHash = Engine::Animator::StringToHash("Holding");
    static constexpr int DiveHash = Engine::Animator::StringToHash("Dive");
    static constexpr int CookingHash = Engine::Animator::StringToHash("Cooking");
    static constexpr int IdleCookingHash = Engine::Animator::StringToHash("IdleCooking");
    static constexpr int ChangeSkinHash = Engine::Animator::StringToHash("ChangeSkin");
    static constexpr float VelocityDampTime = 0.1f;

    CharacterAnimations(Engine::Animator* animator, Engine::GameObject* knife)
        : animator(animator), knife(knife) {}

    void Move(float velocity);
    void SetHoldingArms(bool value);
    void Dive();
    void SetCooking(bool value);
    void SetIdleCooking(bool value);
    void ChangeSkin();

    Engine::Animator* GetAnimator() const { return animator.Get(); }

private:
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::GameObject> knife;
};

}  // namespace Content::Scripts::Player::Caffe
