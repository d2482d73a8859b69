#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"

namespace Content::Scripts::Cafe::Visitors {

// The visitor's animator parameters: walking speed, sitting and eating.
class VisitorAnimations {
public:
    static constexpr float VelocityDampTime = 0.1f;  // seconds the walk blend takes to follow the speed
    static constexpr int VelocityId = Engine::Animator::StringToHash("Velocity");
    static constexpr int SittingId = Engine::Animator::StringToHash("Sitting");
    static constexpr int EatingId = Engine::Animator::StringToHash("Eating");

    VisitorAnimations() = default;
    explicit VisitorAnimations(Engine::Animator* animator) : animator(animator) {}

    // Damped over this frame's delta.
    void Move(float velocity);
    void SetSitting(bool value);
    void SetEating(bool value);

    Engine::Animator* GetAnimator() const { return animator.Get(); }

private:
    Engine::Ref<Engine::Animator> animator;
};

}  // namespace Content::Scripts::Cafe::Visitors
