#pragma once

#include "game/upgrades/UpgradeSteps.h"

#include <string>

namespace Content::Scripts::Config {
class ConfigReader;
}

namespace Content::Scripts::SO::Weapons {

// The harpoon gun's own data: its name and how far it looks for fish. The range is the gun's, not
// an upgrade: damage and fire rate come from the upgrade tables.
// File: assets/config/WeaponSO.json.
struct WeaponSO {
    std::string NameId = "Harpoon";
    Upgrades::RangeLevel RangeLevel;

    void Read(Config::ConfigReader& r);
};

}  // namespace Content::Scripts::SO::Weapons
