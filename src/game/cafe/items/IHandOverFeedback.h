#pragma once

#include "engine/core/Math.h"

namespace Content::Scripts::Cafe::Items {

// What the player feels and hears when food changes hands: one light haptic pulse and the short
// "Tap" sound at a point. The cafe components decide when (they check the vibration switch
// themselves); the game's audio and haptics services do the playing.
class IHandOverFeedback {
public:
    virtual ~IHandOverFeedback() = default;
    virtual void PlayLightPulse() = 0;
    // The Tap effect at the point, pitch 1, heard from 1 to 500 units.
    virtual void PlayTap(const Engine::Vector3& position) = 0;
};

}  // namespace Content::Scripts::Cafe::Items
