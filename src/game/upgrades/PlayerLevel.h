#pragma once

#include "game/upgrades/EUpgradeType.h"
#include "game/upgrades/UpgradeSteps.h"

#include <vector>

namespace Content::Scripts::SO::Upgrades {

// One evolution level (a harpoon level): its pearl price and its own ladder of steps per stat.
// Every ladder has at least one step (checked at load).
struct PlayerLevel {
    int Price = 0;  // pearls to evolve into this level; level 0's is never charged
    std::vector<DamageLevel> DamageLevels;
    std::vector<OxygenLevel> OxygenLevels;
    std::vector<MoveSpeedLevel> MoveSpeedLevels;
    std::vector<FireRateLevel> FireRateLevels;
    std::vector<Upgrades::HealthLevel> HealthLevel;  // singular name, as the tables have always called it

    // Steps of one stat's ladder.
    int StepCount(EUpgradeType type) const;
    // The stat's value and money price on `step`; `step` must lie within the ladder.
    float StepValue(EUpgradeType type, int step) const;
    int StepPrice(EUpgradeType type, int step) const;

    void Read(Config::ConfigReader& r);
};

}  // namespace Content::Scripts::SO::Upgrades
