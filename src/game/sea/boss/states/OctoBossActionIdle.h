#pragma once

#include "game/sea/boss/states/OctoBossActionBase.h"

namespace Content::Scripts::Sea::Boss {

// Rest between volleys: `AttackCooldown` seconds of the fight's time, keeping the aim on the
// diver, then the volley is due.
class OctoBossActionIdle : public OctoBossActionBase {
public:
    void StartState() override;
    void ProcessState() override;

    float AttackCd() const { return attackCd; }

private:
    float attackCd = 0.0f;
};

}  // namespace Content::Scripts::Sea::Boss
