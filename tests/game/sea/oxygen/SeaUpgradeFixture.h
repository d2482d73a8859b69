#pragma once

#include "game/upgrades/PlayerSeaUpgradeSO.h"

namespace OxygenTest {

// One evolution level with one step each: a diver with `oxygen` seconds of air and `health` health.
inline Content::Scripts::SO::Upgrades::PlayerSeaUpgradeSO OneStepTable(float oxygen, float health) {
    using namespace Content::Scripts::SO::Upgrades;
    PlayerSeaUpgradeSO so;
    PlayerLevel level;
    level.DamageLevels = {DamageLevel{}};
    level.OxygenLevels = {OxygenLevel{oxygen, 0}};
    level.MoveSpeedLevels = {MoveSpeedLevel{}};
    level.FireRateLevels = {FireRateLevel{}};
    level.HealthLevel = {HealthLevel{health, 0}};
    so.PlayerLevels = {level};
    return so;
}

}  // namespace OxygenTest
