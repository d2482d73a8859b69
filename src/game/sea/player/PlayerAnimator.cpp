/*
 * Turns the diver's steering and actions into parameters, triggers and layer weights of an
 * Engine::Animator. The swim direction is eased here, a little on each call, while layer weights
 * are faded by tweens that go on after the call has returned. The animator is looked up on each
 * use, so without one these calls leave it alone.
 */
#include "game/sea/player/PlayerAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/sea/effects/AnimationEventsListener.h"

namespace Content::Scripts::Sea::Player {

PlayerAnimator::PlayerAnimator(Engine::Animator* a, Content::Scripts::Sea::Effects::AnimationEventsListener* listener)
    : animator(a), eventsListener(listener) {}

void PlayerAnimator::UpdateSwimDir(const Engine::Vector2& dir, float animScale) {
    // At a rate of 10 a frame of 0.02 s closes a fifth of the gap: from 0 toward 1, animDir.x goes
    // to 0.2, then 0.36. The clamp keeps a frame longer than 0.1 s from overshooting.
    const float t = Engine::Math::Clamp01(SwimDirRate * Engine::Time::DeltaTime());
    animDir += (dir - animDir) * t;
    Engine::Animator* a = animator.Get();
    if (!a) return;
    a->SetFloat(HorizontalHash, animDir.x);
    a->SetFloat(VerticalHash, animDir.y);
    a->SetFloat(AnimScaleHash, animScale);
}

Engine::Tween PlayerAnimator::TweenLayer(int layer, float weight, float duration) {
    Engine::Animator* a = animator.Get();
    if (!a) return {};
    // The two lambdas outlive this call, so they hold a Ref and test it instead of keeping the raw
    // pointer.
    Engine::Ref<Engine::Animator> ref(a);
    return Engine::Tweens::To([ref, layer] { return ref ? ref->GetLayerWeight(layer) : 0.0f; },
                              [ref, layer](float v) {
                                  if (ref) ref->SetLayerWeight(layer, v);
                              },
                              weight, duration)
        .SetLink(&a->GetGameObject());
}

void PlayerAnimator::EnableAimLayer(bool value) {
    // Without this, a quick change of aim would leave two tweens writing the same layer weight.
    aimLayerTween.Kill();
    aimLayerTween = TweenLayer(AimLayer, value ? 1.0f : 0.0f, AimLayerDuration);
}

void PlayerAnimator::PlayDefaultBlend() {
    if (auto* a = animator.Get()) a->SetTrigger(DefaultBlendHash);
}

void PlayerAnimator::PlayBossFightBlend() {
    if (auto* a = animator.Get()) a->SetTrigger(BossFightBlendHash);
}

void PlayerAnimator::PlayerFinalHarpon() {
    if (auto* a = animator.Get()) a->SetTrigger(HarponFinalHash);
    TweenLayer(FinalHarpoonLayer, 1.0f, FinalLayerDuration);
}

void PlayerAnimator::PlayDead() {
    Engine::Animator* a = animator.Get();
    if (!a) return;
    a->SetBool(IsAimHash, false);
    a->SetTrigger(TriggerDeathHash);
}

void PlayerAnimator::PlayAttack(bool value) {
    if (auto* a = animator.Get()) a->SetBool(IsAttackHash, value);
}

}  // namespace Content::Scripts::Sea::Player
