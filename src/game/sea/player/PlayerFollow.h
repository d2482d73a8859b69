#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Content::Scripts::Sea::Player {

class PlayerSettings;

// The point the sea camera follows: while the diver swims it leads the diver in the steering
// direction, so the player sees where the diver goes; while it aims it sits between the diver and
// the target, so both stay in view.
class PlayerFollow {
public:
    static constexpr float StillThreshold = 1e-10f;  // squared stick deflection

    // Stores the references and hangs the follow point under the diver.
    void Init(Engine::Transform& diver, PlayerSettings& playerSettings, Engine::Transform* followPoint);
    void UpdatePointMove(const Engine::Vector2& direction);
    void UpdatePointAim(const Engine::Vector3& target);

    Engine::Transform* FollowPoint() const { return followPoint ? &followPoint->GetTransform() : nullptr; }
    const Engine::Vector3& FollowPos() const { return followPos; }

private:
    float Step() const;

    Engine::Ref<Engine::GameObject> followPoint;
    Engine::Ref<Engine::GameObject> transform;
    PlayerSettings* playerSettings = nullptr;
    Engine::Vector3 followPos{0.0f};
};

}  // namespace Content::Scripts::Sea::Player
