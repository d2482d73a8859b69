#pragma once

#include "engine/core/Math.h"
#include "game/sea/player/states/PlayerActionBase.h"

namespace Content::Scripts::Sea::Player {

// Aiming at the confirmed fish: every frame, while the fish is alive and in range (whatever stands
// between), the diver turns to it, centres the camera between them and shoots; once it is gone the
// state ends. The diver keeps swimming with the stick meanwhile, leaning towards the fish.
class PlayerActionAim : public PlayerActionBase {
public:
    void StartState() override;
    void ProcessState() override;

    // The last point aimed at.
    const Engine::Vector3& TargetPos() const { return targetPos; }

private:
    Engine::Vector3 targetPos{0.0f};
};

}  // namespace Content::Scripts::Sea::Player
