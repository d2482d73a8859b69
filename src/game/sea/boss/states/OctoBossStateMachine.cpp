/*
 * Chooses the next state when one ends; an attack leads back to idle, so two volleys never follow
 * each other directly.
 */
#include "game/sea/boss/states/OctoBossStateMachine.h"

#include "game/sea/boss/OctoBoss.h"

namespace Content::Scripts::Sea::Boss {

void OctoBossStateMachine::StateSwitch() {
    OctoBoss* boss = Machine();
    if (CurrentStateType() == EBossState::Idle && boss && boss->GetBossAttack().IsReadyAttack())
        StartAction(EBossState::Attack);
    else
        StartAction(EBossState::Idle);
}

}  // namespace Content::Scripts::Sea::Boss
