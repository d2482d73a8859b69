#pragma once

#include "game/frame/fsm/StateMachine.h"
#include "game/sea/fish/states/EFishState.h"

namespace Content::Scripts::Sea::Fish {

class Fish;

// A fish's state machine; the peaceful and aggressive kinds differ only in their transitions.
class FishStateMachine : public StateMachine::StateMachine<Fish, EFishState> {};

// Wanders and flees: Idle, and Escape while the diver stays noticed.
class PeacefulFishStateMachine : public FishStateMachine {
protected:
    void StateSwitch() override;
};

// Alert wandering, then chase, wind-up and ram, and back to alert wandering.
class AggressiveFishStateMachine : public FishStateMachine {
protected:
    void StateSwitch() override;
};

}  // namespace Content::Scripts::Sea::Fish
