#pragma once

#include "game/sea/player/states/PlayerActionBase.h"

namespace Content::Scripts::Sea::Player {

// Swimming freely: every frame the diver first asks for a fish to aim at and ends the state once
// one is confirmed (the rest of that frame still runs); then it looks where it swims, swims and
// leans with the stick, leads the camera and plays its swim blend.
class PlayerActionMove : public PlayerActionBase {
public:
    // Where the eyes go, from the diver, for the previous frame's steering (units).
    static constexpr float LookAhead = 3.0f;
    static constexpr float LookForwardWhenStill = 5.0f;  // along +z, towards the camera

    void StartState() override;
    void ProcessState() override;
};

}  // namespace Content::Scripts::Sea::Player
