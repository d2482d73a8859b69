/*
 * Turns an arrow holder from the carrier towards a target and scales it by their distance.
 * SetTarget shows or hides the arrow, while the per-frame update leaves the holder untouched
 * unless target, carrier and holder all exist.
 */
#include "game/cafe/player/TargetIndicator.h"

namespace Content::Scripts::Player::Caffe {

using Engine::Vector3;

void TargetIndicator::SetTarget(Engine::Transform* newTarget) {
    if (!newTarget) {
        target.Reset();
        if (Engine::GameObject* a = arrow.Get()) a->SetActive(false);
        return;
    }
    target = Engine::Ref<Engine::GameObject>(&newTarget->GetGameObject());
    if (Engine::GameObject* a = arrow.Get())
        if (!a->ActiveSelf()) a->SetActive(true);
}

void TargetIndicator::UpdateTargetIndicator(float deltaTime) {
    Engine::GameObject* t = target.Get();
    Engine::GameObject* from = carrier.Get();
    Engine::GameObject* holder = indicatorHolder.Get();
    if (!t || !from || !holder) return;
    const Vector3 d = t->GetTransform().Position() - from->GetTransform().Position();
    const float distance = Engine::Math::Magnitude(d);
    Engine::Transform& h = holder->GetTransform();
    // At almost no distance there is no usable direction and the division could be by zero, so the
    // last rotation stays.
    if (distance > 0.00001f) {
        const Engine::Quaternion look = Engine::Math::LookRotation(d / distance, Engine::Math::Up);
        h.SetRotation(Engine::Math::Slerp(h.Rotation(), look, deltaTime * 50.0f));
    }
    // Equal distances would divide by zero: then the arrow is simply full beyond them and gone within.
    const float span = maxDistance - minDistance;
    // With the default distances 1 and 3, a target 2 away gives (2 - 1) / 2 = 0.5, half of
    // maxScale; at 1 or nearer the scale is 0.
    const float k = span > 0.0f ? Engine::Math::Clamp01((distance - minDistance) / span)
                                : (distance >= maxDistance ? 1.0f : 0.0f);
    h.SetLocalScale(Vector3{maxScale * k});
}

}  // namespace Content::Scripts::Player::Caffe
