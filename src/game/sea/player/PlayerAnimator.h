/*
 * Wraps the diver's animator behind a small set of calls and gathers the parameter names, layer
 * numbers and timings they use. UpdateSwimDir is meant for every frame, since each call eases only
 * part of the way; the others fire a trigger, set a flag or start a fade once. The animator and
 * the listener are held by Ref, so their accessors can return null.
 */
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace Content::Scripts::Sea::Effects {
class AnimationEventsListener;
}

namespace Content::Scripts::Sea::Player {

// The diver's animator: the swim blend follows the smoothed steering direction, layer 1 brings
// the aiming arms in, layer 2 the final harpoon throw at the end of the dive.
class PlayerAnimator {
public:
    // Hashed as constants, so setting a parameter each frame needs no string work. The strings
    // have to match the parameter names in the animator graph; a misspelt one still compiles.
    static constexpr int HorizontalHash = Engine::Animator::StringToHash("Horizontal");
    static constexpr int VerticalHash = Engine::Animator::StringToHash("Vertical");
    static constexpr int AnimScaleHash = Engine::Animator::StringToHash("AnimScale");
    static constexpr int DefaultBlendHash = Engine::Animator::StringToHash("DefaultBlend");
    static constexpr int BossFightBlendHash = Engine::Animator::StringToHash("BossFightBlend");
    static constexpr int HarponFinalHash = Engine::Animator::StringToHash("HarponFinal");
    static constexpr int IsAimHash = Engine::Animator::StringToHash("IsAim");
    static constexpr int IsAttackHash = Engine::Animator::StringToHash("IsAttack");
    static constexpr int TriggerDeathHash = Engine::Animator::StringToHash("TriggerDeath");
    // Positions of the layers in the animator graph: reordering the layers there means changing
    // these numbers too.
    static constexpr int AimLayer = 1;
    static constexpr int FinalHarpoonLayer = 2;
    static constexpr float SwimDirRate = 10.0f;        // 1/s, easing of the swim blend
    static constexpr float AimLayerDuration = 0.15f;   // seconds
    static constexpr float FinalLayerDuration = 0.05f;  // seconds

    PlayerAnimator() = default;
    PlayerAnimator(Engine::Animator* animator, Content::Scripts::Sea::Effects::AnimationEventsListener* eventsListener);

    void UpdateSwimDir(const Engine::Vector2& dir, float animScale);
    void EnableAimLayer(bool value);
    void EnableAim(bool value) { EnableAimLayer(value); }
    void PlayDefaultBlend();
    void PlayBossFightBlend();
    void PlayerFinalHarpon();
    void PlayDead();
    void PlayAttack(bool value);

    const Engine::Vector2& AnimDir() const { return animDir; }
    Engine::Animator* Animator() const { return animator.Get(); }
    Content::Scripts::Sea::Effects::AnimationEventsListener* EventsListener() const { return eventsListener.Get(); }

private:
    // Fades one layer to `weight` over `duration` seconds, and returns an empty tween without an
    // animator. The caller keeps the result if a later call must be able to stop it.
    Engine::Tween TweenLayer(int layer, float weight, float duration);

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Content::Scripts::Sea::Effects::AnimationEventsListener> eventsListener;
    // The smoothed direction, carried from call to call; it starts at zero, so the first steering
    // eases in.
    Engine::Vector2 animDir{0.0f};
    // Kept so that EnableAimLayer can stop a fade still running before it starts the next.
    Engine::Tween aimLayerTween;
};

}  // namespace Content::Scripts::Sea::Player
