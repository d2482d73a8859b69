#pragma once

#include "engine/tween/Ease.h"
#include "game/config/ConfigReader.h"

namespace Content::Scripts::SO {

// The ramp from the cafe's sea edge to the piers (assets/config/TransitionRamp.json): the dive's
// timing and the walkway's measures. The ramp's frame stands on the deck's sea edge with +z out
// to sea; the piers leave the walkway's left side, one after another.
class TransitionRampSO {
public:
    float ProgressDuration = 2.5f;  // seconds to stand on a pier
    float Delay = 1.0f;             // seconds from facing the water to the jump
    float JumpForce = 1.5f;         // height of the jump arc, metres
    Engine::Ease JumpEase = Engine::Ease::OutQuad;

    float Length = 13.0f;  // metres of walkway out to sea
    float Width = 3.0f;    // metres across the walkway
    int PierCount = 3;     // one per sea level, the first level nearest the cafe
    float FirstPier = 4.5f;    // metres down the walkway to the first pier's middle
    float PierSpacing = 3.5f;  // metres between two piers' middles
    float PierLength = 2.6f;   // metres a pier sticks out from the walkway
    float PierWidth = 2.2f;
    float DressUpAt = 2.5f;    // metres down the walkway where the diving look goes on and the water splashes
    float DiveDepth = 1.4f;    // metres below the deck the jump ends
    float DiveReach = 1.6f;    // metres beyond the piers' ends the jump ends
    float SeaEdgeFrom = -12.0f;  // world x of the deck's sea edge, left and right ends (its railing)
    float SeaEdgeTo = 12.0f;

    void Read(Config::ConfigReader& r);
};

}  // namespace Content::Scripts::SO
