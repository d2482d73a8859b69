#pragma once

#include "game/sea/player/states/PlayerActionBase.h"

namespace Content::Scripts::Sea::Player {

// Swimming freely: every frame the diver first asks for a fish to aim at and ends the state once
// one is confirmed (the rest of that frame still runs); then it swims and leans with the stick.
class PlayerActionMove : public PlayerActionBase {
public:
    void ProcessState() override;
};

}  // namespace Content::Scripts::Sea::Player
