#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace Engine {
class MultiAimConstraint;
class TwoBoneIKConstraint;
}  // namespace Engine

namespace Content::Scripts::Sea::Player {

class PlayerSettings;

// The diver's aim: the gun arm reaches for the look target and the torso turns toward it. Both
// constraints fade in and out over a second; the look target eases toward where it should be,
// slowly while the diver only swims, quickly while it aims.
class PlayerRig {
public:
    static constexpr float EnableDuration = 1.0f;  // seconds to bring the aim in or out

    PlayerRig() = default;
    PlayerRig(Engine::GameObject* aimTarget, Engine::TwoBoneIKConstraint* hand, Engine::MultiAimConstraint* body);

    // Stores the tuning and lets the aim go.
    void Init(PlayerSettings& playerSettings);
    void EnableRig(bool value);
    void UpdateIdleTarget(const Engine::Vector3& position);
    void UpdateAimTarget(const Engine::Vector3& position);
    // Puts the look target there at once.
    void SetTarget(const Engine::Vector3& position);

    Engine::Transform* AimTarget() const { return aimTarget ? &aimTarget->GetTransform() : nullptr; }
    Engine::TwoBoneIKConstraint* Hand() const { return hand.Get(); }
    Engine::MultiAimConstraint* Body() const { return body.Get(); }

private:
    void EaseTarget(const Engine::Vector3& position, float rate);

    Engine::Ref<Engine::GameObject> aimTarget;
    Engine::Ref<Engine::TwoBoneIKConstraint> hand;
    Engine::Ref<Engine::MultiAimConstraint> body;
    PlayerSettings* playerSettings = nullptr;
    Engine::Tween handTween, bodyTween;
};

}  // namespace Content::Scripts::Sea::Player
