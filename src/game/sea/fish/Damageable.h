#pragma once

#include "engine/core/Math.h"

namespace Content::Scripts::Sea {

// Anything a harpoon can hurt: the fish's health and the boss's.
class Damageable {
public:
    virtual ~Damageable() = default;
    virtual void TakeDamage(float damage) = 0;
    // Told the harpoon's path just before its hit lands; the boss places its blood from it, a fish
    // bleeds where it is.
    virtual void CalculateBlood(const Engine::Vector3& /*startPoint*/, const Engine::Vector3& /*endPoint*/) {}
};

}  // namespace Content::Scripts::Sea
