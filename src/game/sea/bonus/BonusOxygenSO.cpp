/*
 * Reads the share within 0 to 1, where 1 means the whole maximum.
 */
#include "game/sea/bonus/BonusOxygenSO.h"

#include "game/config/ConfigReader.h"

namespace Content::Scripts::SO::Sea {

void BonusOxygenSO::Read(Config::ConfigReader& r) {
    r.Read("Scale", Scale, Config::Range<float>{0.0f, 1.0f});
}

}  // namespace Content::Scripts::SO::Sea
