#pragma once

#include "game/sea/boss/states/OctoBossActionBase.h"

#include <functional>

namespace Content::Scripts::Sea::Boss {

// One volley: homing when a draw in [0, 1] is at most `ChanceAttackType2`, plain otherwise; as
// many swings as the volley's rolled count, one shot per swing at the moment the clip marks, the
// next swing once the clip says the last one is over. A volley of 0 shots ends on its first frame.
class OctoBossActionAttack : public OctoBossActionBase {
public:
    // Where the volley's kind is drawn from (the game's generator unless a test steers it).
    using Draw = std::function<float()>;
    void SetDraw(Draw value) { draw = std::move(value); }

    void StartState() override;
    void ProcessState() override;

    bool IsStartAttack() const { return isStartAttack; }
    bool IsAttackType2() const { return isAttackType2; }
    int CurProjectile() const { return curProjectile; }
    int MaxProjectile() const { return maxProjectile; }

private:
    Draw draw;
    bool isStartAttack = false;
    bool isAttackType2 = false;
    int curProjectile = 0;
    int maxProjectile = 0;
};

}  // namespace Content::Scripts::Sea::Boss
