/*
 * Reads one evolution level and answers for any stat how many steps it has and what a step is
 * worth or costs. Each ladder has its own step type, so the three queries go through WithLadder,
 * which picks the ladder and hands it to a lambda.
 */
#include "game/upgrades/PlayerLevel.h"

#include "game/config/ConfigReader.h"

#include <string>

namespace Content::Scripts::SO::Upgrades {

namespace {

template <class Step>
void ReadLadder(Config::ConfigReader& r, const char* key, std::vector<Step>& out) {
    r.Read(key, out);
    // PlayerSeaUpgradeSO clamps a saved step to between 0 and size - 1, which needs at least one
    // step.
    if (out.empty()) r.Fail(key, "expected at least one step, found an empty list");
}

// Calls f with the stat's ladder and a getter for its value. Health sits after the switch so that
// every path returns, and a value outside the enum lands there too.
template <class F>
decltype(auto) WithLadder(const PlayerLevel& level, EUpgradeType type, F&& f) {
    switch (type) {
        case EUpgradeType::Damage: return f(level.DamageLevels, [](const DamageLevel& s) { return s.Damage; });
        case EUpgradeType::Oxygen: return f(level.OxygenLevels, [](const OxygenLevel& s) { return s.Oxygen; });
        case EUpgradeType::MoveSpeed:
            return f(level.MoveSpeedLevels, [](const MoveSpeedLevel& s) { return s.MoveSpeed; });
        case EUpgradeType::FireRate: return f(level.FireRateLevels, [](const FireRateLevel& s) { return s.FireRate; });
        case EUpgradeType::Health: break;
    }
    return f(level.HealthLevel, [](const struct HealthLevel& s) { return s.Health; });
}

}  // namespace

int PlayerLevel::StepCount(EUpgradeType type) const {
    return WithLadder(*this, type, [](const auto& ladder, auto) { return static_cast<int>(ladder.size()); });
}

float PlayerLevel::StepValue(EUpgradeType type, int step) const {
    // at() throws for a step outside the ladder, a negative one included, since it turns into a
    // huge unsigned index.
    return WithLadder(*this, type, [step](const auto& ladder, auto value) { return value(ladder.at(step)); });
}

int PlayerLevel::StepPrice(EUpgradeType type, int step) const {
    return WithLadder(*this, type, [step](const auto& ladder, auto) { return ladder.at(step).Price; });
}

void PlayerLevel::Read(Config::ConfigReader& r) {
    r.Read("Price", Price, Config::Range<int>{0, 1000000000});
    ReadLadder(r, "DamageLevels", DamageLevels);
    ReadLadder(r, "OxygenLevels", OxygenLevels);
    ReadLadder(r, "MoveSpeedLevels", MoveSpeedLevels);
    ReadLadder(r, "FireRateLevels", FireRateLevels);
    ReadLadder(r, "HealthLevel", HealthLevel);
}

}  // namespace Content::Scripts::SO::Upgrades
