#pragma once

#include "game/frame/fsm/StateAction.h"

namespace Content::Scripts::Sea::Boss {

class OctoBoss;

// A state of the octopus's fight.
class OctoBossActionBase : public StateMachine::StateAction<OctoBoss> {};

}  // namespace Content::Scripts::Sea::Boss
