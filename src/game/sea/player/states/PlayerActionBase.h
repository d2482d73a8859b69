#pragma once

#include "game/frame/fsm/StateAction.h"

namespace Content::Scripts::Sea::Player {

class PlayerSea;

// A state of the diver, driven by the diver's state machine.
class PlayerActionBase : public StateMachine::StateAction<PlayerSea> {};

}  // namespace Content::Scripts::Sea::Player
