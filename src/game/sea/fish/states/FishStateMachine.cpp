/*
 * Chooses the next state from the one that ended and the found mark its state left behind, so a
 * state must set or clear the mark before it ends. A missing fish counts as not found.
 */
#include "game/sea/fish/states/FishStateMachine.h"

#include "game/sea/fish/Fish.h"

namespace Content::Scripts::Sea::Fish {

void PeacefulFishStateMachine::StateSwitch() {
    Fish* fish = Machine();
    const bool found = fish && fish->GetFishFind().IsPlayerFind();
    // Escape leads back to Idle even while the mark is set.
    if (CurrentStateType() == EFishState::Idle && found) StartAction(EFishState::Escape);
    else StartAction(EFishState::Idle);
}

void AggressiveFishStateMachine::StateSwitch() {
    Fish* fish = Machine();
    const bool found = fish && fish->GetFishFind().IsPlayerFind();
    switch (CurrentStateType()) {
        case EFishState::IdleAlert: StartAction(found ? EFishState::Chase : EFishState::IdleAlert); break;
        case EFishState::Chase: StartAction(found ? EFishState::Prepare : EFishState::IdleAlert); break;
        case EFishState::Prepare: StartAction(found ? EFishState::MoveAttack : EFishState::IdleAlert); break;
        // MoveAttack lands here, whatever the mark says.
        default: StartAction(EFishState::IdleAlert); break;
    }
}

}  // namespace Content::Scripts::Sea::Fish
