#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Content::Scripts::Player::Caffe {

// The arrow at the player's feet that points to the current guided target and shrinks as the
// player comes close.
struct TargetIndicator {
    Engine::Ref<Engine::GameObject> carrier;
    Engine::Ref<Engine::GameObject> indicatorHolder;
    Engine::Ref<Engine::GameObject> arrow;
    float minDistance = 1.0f;
    float maxDistance = 3.0f;
    float maxScale = 1.0f;

    // None hides the arrow; a target shows it.
    void SetTarget(Engine::Transform* target);
    Engine::Transform* Target() const { return target ? &target->GetTransform() : nullptr; }
    void UpdateTargetIndicator(float deltaTime);

private:
    Engine::Ref<Engine::GameObject> target;
};

}  // namespace Content::Scripts::Player::Caffe
