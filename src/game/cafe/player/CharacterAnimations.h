#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Content::Scripts::Player::Caffe {

// What a kitchen drives on whoever cooks at it: the player, or the assistant of an automatic
// kitchen. "Cooking" shows the knife; "IdleCooking" is the wait while the fish cooks.
class ICookingAnimations {
public:
    virtual ~ICookingAnimations() = default;
    virtual void SetCooking(bool value) = 0;
    virtual void SetIdleCooking(bool value) = 0;
};

// The character's animator parameters and the knife shown while cooking.
class CharacterAnimations : public Engine::Component, public ICookingAnimations {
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
    void SetCooking(bool value) override;
    void SetIdleCooking(bool value) override;
    void ChangeSkin();

    Engine::Animator* GetAnimator() const { return animator.Get(); }

private:
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::GameObject> knife;
};

}  // namespace Content::Scripts::Player::Caffe
