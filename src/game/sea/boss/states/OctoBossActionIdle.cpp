/*
 * Counts the rest down frame by frame, then marks the attack ready before ending the state, so
 * that the state machine's StateSwitch can find a volley due.
 */
#include "game/sea/boss/states/OctoBossActionIdle.h"

#include "engine/core/Time.h"
#include "game/sea/boss/BossSettings.h"
#include "game/sea/boss/OctoBoss.h"

namespace Content::Scripts::Sea::Boss {

void OctoBossActionIdle::StartState() {
    OctoBossActionBase::StartState();
    OctoBoss* boss = Machine();
    // Without settings the rest is zero and ends on the first ProcessState.
    attackCd = boss && boss->Settings() ? boss->Settings()->AttackCooldown() : 0.0f;
}

void OctoBossActionIdle::ProcessState() {
    OctoBoss* boss = Machine();
    if (!boss) return;
    if (attackCd <= 0.0f) {
        boss->GetBossAttack().AttackReady();
        EndState();
    } else {
        attackCd -= Engine::Time::DeltaTime();
    }
    boss->GetBossAttack().UpdateAttackTarget();
}

}  // namespace Content::Scripts::Sea::Boss
