/*
 * Fills one rung of a stat's ladder from config, handing the reader each key, its field and the
 * bounds that value must keep.
 */
#include "game/upgrades/UpgradeSteps.h"

#include "game/config/ConfigReader.h"

namespace Content::Scripts::SO::Upgrades {

namespace {
// Shared by the five bought stats; 0 is allowed, since rung 0 is never paid. Two top prices still
// add up within a 32-bit int (2000000000 < 2147483647).
constexpr Config::Range<int> PriceRange{0, 1000000000};
}

void DamageLevel::Read(Config::ConfigReader& r) {
    r.Read("Damage", Damage, Config::Range<float>{0.0f, 1.0e6f});
    r.Read("Price", Price, PriceRange);
}

// The lower bound keeps a dive from starting without oxygen.
void OxygenLevel::Read(Config::ConfigReader& r) {
    r.Read("Oxygen", Oxygen, Config::Range<float>{1.0f, 1.0e5f});
    r.Read("Price", Price, PriceRange);
}

void MoveSpeedLevel::Read(Config::ConfigReader& r) {
    r.Read("MoveSpeed", MoveSpeed, Config::Range<float>{0.1f, 100.0f});
    r.Read("Price", Price, PriceRange);
}

void FireRateLevel::Read(Config::ConfigReader& r) {
    // A cooldown of nothing would shoot every frame.
    r.Read("FireRate", FireRate, Config::Range<float>{0.05f, 60.0f});
    r.Read("Price", Price, PriceRange);
}

void HealthLevel::Read(Config::ConfigReader& r) {
    r.Read("Health", Health, Config::Range<float>{1.0f, 1.0e6f});
    r.Read("Price", Price, PriceRange);
}

// No price is read, because this value isn't bought.
void RangeLevel::Read(Config::ConfigReader& r) { r.Read("Range", Range, Config::Range<float>{0.1f, 1000.0f}); }

}  // namespace Content::Scripts::SO::Upgrades
