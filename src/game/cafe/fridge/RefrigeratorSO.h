#pragma once

#include "game/config/ConfigReader.h"

namespace Content::Scripts::SO {

// The refrigerator's timings: how fast the player's catch pours in, and how the fish jump in and
// out (seconds, metres). File: assets/config/Refrigerator.json, named by the refrigerator's area
// in the cafe layout.
struct RefrigeratorSO {
    float receivingDelay = 0.5f;  // cycle of the filling timer
    int capacity = 250;           // most fish moved from the wallet in one filling step
    float yOffset = 1.6f;         // above the player, where the flying fish start
    float jumpSpeed = 0.25f;      // one in-jump
    float delayBetweenItems = 0.3f;
    int itemsCount = 5;           // fish shown jumping in per filling step
    float jumpForce = 3.0f;       // height of an in-jump
    float outJumpSpeed = 0.3f;    // one out-jump
    float outDelayBetweenItems = 0.15f;
    float outJumpForce = 2.0f;    // height of an out-jump
    int hapticAmount = 5;         // most pulses per filling step
    float hapticDelay = 0.15f;

    void Read(Config::ConfigReader& r);
};

}  // namespace Content::Scripts::SO
