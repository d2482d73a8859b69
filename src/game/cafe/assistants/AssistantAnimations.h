/*
 * Defines the animation side of an assistant: which animator parameters it drives and which knife
 * it shows. The cooking setters override ICookingAnimations, so code that knows only that
 * interface can drive an assistant.
 */
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/cafe/player/CharacterAnimations.h"

namespace Content::Scripts::Cafe::Assistants {

// The assistant's animator parameters, and the knife it shows while cooking at an automatic kitchen.
class AssistantAnimations final : public Player::Caffe::ICookingAnimations {
public:
    // Hashed at compile time; each string must match the parameter's name in the animator exactly,
    // including case.
    static constexpr int VelocityHash = Engine::Animator::StringToHash("Velocity");
    static constexpr int HoldingHash = Engine::Animator::StringToHash("Holding");
    static constexpr int CookingHash = Engine::Animator::StringToHash("Cooking");
    static constexpr int IdleCookingHash = Engine::Animator::StringToHash("IdleCooking");
    static constexpr float VelocityDampTime = 0.1f;  // seconds

    // Leaves both references empty, so the setters do nothing until Assistant::SetData assigns a
    // filled object.
    AssistantAnimations() = default;
    AssistantAnimations(Engine::Animator* animator, Engine::GameObject* knife) : animator(animator), knife(knife) {}

    void Move(float velocity);
    void SetHoldingArms(bool isHolding);
    void SetCooking(bool isCooking) override;
    void SetIdleCooking(bool isCooking) override;

    Engine::Animator* GetAnimator() const { return animator.Get(); }

private:
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::GameObject> knife;
};

}  // namespace Content::Scripts::Cafe::Assistants
