/*
 * Loads the gun's name and targeting range from its config, reporting an empty name as a failure
 * under its key.
 */
#include "game/sea/weapon/WeaponSO.h"

#include "game/config/ConfigReader.h"

namespace Content::Scripts::SO::Weapons {

void WeaponSO::Read(Config::ConfigReader& r) {
    r.Read("NameId", NameId);
    if (NameId.empty()) r.Fail("NameId", "expected the gun's name, found an empty string");
    r.Read("RangeLevel", RangeLevel);
}

}  // namespace Content::Scripts::SO::Weapons
