#pragma once

#include "game/frame/fsm/StateMachine.h"
#include "game/sea/player/states/EPlayerState.h"

namespace Content::Scripts::Sea::Player {

class PlayerSea;

// The diver's state machine: Move at the start; a state that ends itself is followed by Aim when
// Move ended on a confirmed fish, else by Move. The boss fight is entered and left only by force.
class PlayerSeaStateMachine : public StateMachine::StateMachine<PlayerSea, EPlayerState> {
protected:
    void StateSwitch() override;
};

}  // namespace Content::Scripts::Sea::Player
