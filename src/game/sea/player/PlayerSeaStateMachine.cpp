/*
 * Chooses the diver's next state from the one that just ended and from the target search.
 */
#include "game/sea/player/PlayerSeaStateMachine.h"

#include "game/sea/player/PlayerSea.h"
#include "game/sea/player/PlayerSeaTargeting.h"

namespace Content::Scripts::Sea::Player {

void PlayerSeaStateMachine::StateSwitch() {
    PlayerSea* diver = Machine();
    PlayerSeaTargeting* find = diver ? diver->PlayerFind() : nullptr;
    // Aim never follows itself: a new target is taken up through Move.
    if (CurrentStateType() == EPlayerState::Move && find && find->IsFishFind()) StartAction(EPlayerState::Aim);
    else StartAction(EPlayerState::Move);
}

}  // namespace Content::Scripts::Sea::Player
