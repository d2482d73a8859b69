/*
 * Reads both values within fixed ranges; the lower bound of 1 on Scale rules out slowing down.
 */
#include "game/sea/bonus/BonusMoveSpeedSO.h"

#include "game/config/ConfigReader.h"

namespace Content::Scripts::SO::Sea {

void BonusMoveSpeedSO::Read(Config::ConfigReader& r) {
    r.Read("Duration", Duration, Config::Range<float>{0.1f, 120.0f});
    r.Read("Scale", Scale, Config::Range<float>{1.0f, 5.0f});
}

}  // namespace Content::Scripts::SO::Sea
