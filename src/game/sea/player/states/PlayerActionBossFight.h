#pragma once

#include "engine/core/Math.h"
#include "game/sea/player/states/PlayerActionBase.h"

namespace Content::Scripts::Sea::Player {

// Fighting the boss: entered and left only by force (the boss woke, the boss died); it never ends
// by itself. The diver aims with both arms in the fight's own blend and keeps swimming with the
// stick; facing the boss and shooting it come with the boss.
class PlayerActionBossFight : public PlayerActionBase {
public:
    void StartState() override;
    void ProcessState() override;
    void EndState() override;

    const Engine::Vector3& TargetPos() const { return targetPos; }

private:
    Engine::Vector3 targetPos{0.0f};
};

}  // namespace Content::Scripts::Sea::Player
