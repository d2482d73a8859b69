#pragma once

#include "engine/core/Math.h"

namespace Content::Scripts::Sea::Drops {

// Where dropped raw fish and pearls fly on screen: the sea HUD's counters implement this.
class ISeaLootScreen {
public:
    virtual ~ISeaLootScreen() = default;
    virtual void SpawnFishParticle(const Engine::Vector3& position, int amount) = 0;
    virtual void SpawnPearlParticle(const Engine::Vector3& position, int amount) = 0;
};

// Where dropped oxygen goes: the oxygen supply spawns bubbles that refill it.
class ISeaOxygenDrops {
public:
    virtual ~ISeaOxygenDrops() = default;
    virtual void SpawnOxygenDrop(const Engine::Vector3& position, int amount) = 0;
};

}  // namespace Content::Scripts::Sea::Drops
