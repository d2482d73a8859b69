/*
 * Fades the arm and torso constraints in and out and moves the look target. The fades are tweens
 * started by EnableRig, while the target is eased a step on each update call; neither waits for
 * the other, so the target can be placed before the aim comes in. The easing rates come from the
 * settings, so the update calls do nothing before Init, while SetTarget works without it.
 */
#include "game/sea/player/PlayerRig.h"

#include "engine/anim/MultiAimConstraint.h"
#include "engine/anim/TwoBoneIKConstraint.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/sea/player/PlayerSettings.h"

namespace Content::Scripts::Sea::Player {

PlayerRig::PlayerRig(Engine::GameObject* target, Engine::TwoBoneIKConstraint* handConstraint,
                     Engine::MultiAimConstraint* bodyConstraint)
    : aimTarget(target), hand(handConstraint), body(bodyConstraint) {}

void PlayerRig::Init(PlayerSettings& settings) {
    playerSettings = &settings;
    // Uses the same fade, so the weights take EnableDuration to reach 0.
    EnableRig(false);
}

void PlayerRig::EnableRig(bool value) {
    const float weight = value ? 1.0f : 0.0f;
    // A new call takes over from a fade still running, from where that one got to.
    handTween.Kill();
    bodyTween.Kill();
    // Each constraint is optional: a rig with only one of them still fades that one.
    if (auto* h = hand.Get()) handTween = h->TweenWeight(weight, EnableDuration);
    if (auto* b = body.Get()) bodyTween = b->TweenWeight(weight, EnableDuration);
}

void PlayerRig::EaseTarget(const Engine::Vector3& position, float rate) {
    Engine::Transform* target = AimTarget();
    if (!target) return;
    // A rate of 8 and a frame of 0.05 s cover 40 percent of the way; from 0.125 s on, the clamp
    // lands the target exactly on the position.
    const float t = Engine::Math::Clamp01(rate * Engine::Time::DeltaTime());
    target->SetPosition(Engine::Math::Lerp(target->Position(), position, t));
}

void PlayerRig::UpdateIdleTarget(const Engine::Vector3& position) {
    if (playerSettings) EaseTarget(position, playerSettings->IdleTargetChangeSpeed());
}

void PlayerRig::UpdateAimTarget(const Engine::Vector3& position) {
    if (playerSettings) EaseTarget(position, playerSettings->AimTargetChangeSpeed());
}

void PlayerRig::SetTarget(const Engine::Vector3& position) {
    if (Engine::Transform* target = AimTarget()) target->SetPosition(position);
}

}  // namespace Content::Scripts::Sea::Player
