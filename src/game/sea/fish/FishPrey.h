#pragma once

#include "engine/core/Transform.h"

namespace Content::Scripts::Sea::Fish {

// What a fish sees of the diver: where the diver is, whether it may be noticed at all (not during
// the boss fight or the end of a dive), and the body a ram hurts. The diver registers itself with
// the fish registry (SeaFishService::SetPrey) when it is set up; a ram finds it on the collider it
// overlaps, so the component carrying the diver's collider implements this too.
class FishPrey {
public:
    virtual ~FishPrey() = default;
    virtual Engine::Transform& PreyTransform() = 0;
    virtual bool IsPlayerDontDetection() const = 0;
    virtual void TakeRamDamage(float damage) = 0;
};

}  // namespace Content::Scripts::Sea::Fish
