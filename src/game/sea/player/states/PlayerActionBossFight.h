#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/sea/player/states/PlayerActionBase.h"

namespace Content::Scripts::Sea::Boss {
class Boss;
}

namespace Content::Scripts::Sea::Player {

// Fighting the boss: entered and left only by force (the boss woke, the boss died); it never ends
// by itself. The diver faces the boss's wandering hit point and shoots at it on the gun's
// cooldown, the camera centres between the diver and the boss's follow point, and the stick keeps
// steering the swim.
class PlayerActionBossFight : public PlayerActionBase {
public:
    void StartState() override;
    void ProcessState() override;
    void EndState() override;

    const Engine::Vector3& TargetPos() const { return targetPos; }
    Boss::Boss* CurBoss() const { return boss.Get(); }

private:
    Engine::Vector3 targetPos{0.0f};
    Engine::Ref<Boss::Boss> boss;
};

}  // namespace Content::Scripts::Sea::Player
