#pragma once

namespace Content::Scripts::Sea {

// Anything a harpoon can hurt: the fish's health and, later, the boss's.
class Damageable {
public:
    virtual ~Damageable() = default;
    virtual void TakeDamage(float damage) = 0;
};

}  // namespace Content::Scripts::Sea
