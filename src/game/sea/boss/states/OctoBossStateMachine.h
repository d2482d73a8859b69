#pragma once

#include "game/frame/fsm/StateMachine.h"
#include "game/sea/boss/states/EBossState.h"

namespace Content::Scripts::Sea::Boss {

class OctoBoss;

// Rest, volley, rest: a rest that ended with a volley due starts the volley; anything else rests.
class OctoBossStateMachine : public StateMachine::StateMachine<OctoBoss, EBossState> {
protected:
    void StateSwitch() override;
};

}  // namespace Content::Scripts::Sea::Boss
