/*
 * Reads the bonus's two required numbers; a divisor of at least 1 can never lengthen the cooldown.
 */
#include "game/sea/weapon/BonusAttackSpeedSO.h"

#include "game/config/ConfigReader.h"

namespace Content::Scripts::SO::Sea {

void BonusAttackSpeedSO::Read(Config::ConfigReader& r) {
    r.Read("Duration", Duration, Config::Range<float>{0.1f, 120.0f});
    r.Read("Scale", Scale, Config::Range<float>{1.0f, 5.0f});
}

}  // namespace Content::Scripts::SO::Sea
