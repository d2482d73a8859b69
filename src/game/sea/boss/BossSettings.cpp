/*
 * Reads a boss's tuning from configuration, giving each plain number an allowed range and checking
 * volley counts as a [min, max] pair. The values land in the struct that the settings component
 * exposes to health and attack.
 */
#include "game/sea/boss/BossSettings.h"

#include <string>
#include <vector>

namespace Content::Scripts::Sea::Boss {

namespace {

// [min, max]: a volley of min shots up to max − 1 (max itself only when it equals min).
void ReadCount(Config::ConfigReader& r, const char* key, Utils::MinMaxInt& out) {
    std::vector<int> pair;
    r.Read(key, pair);
    // The length is checked first because the checks below index both elements.
    if (pair.size() != 2) r.Fail(key, "expected [min, max], found " + std::to_string(pair.size()) + " numbers");
    // Only the min is tested against 0 and the max against 100; with the order check that follows,
    // both ends lie within 0 to 100. A pair [2, 4] means 2 or 3 shots, [3, 3] means 3.
    if (pair[0] < 0 || pair[1] > 100) r.Fail(key, "expected counts from 0 to 100");
    if (pair[1] < pair[0]) r.Fail(key, "expected a max not below the min");
    out = {pair[0], pair[1]};
}

}  // namespace

void BossTuning::Read(Config::ConfigReader& r) {
    using Config::Range;
    // The lower bound keeps health above zero, since the boss bar divides by it.
    r.Read("Health", Health, Range<float>{0.01f, 1e7f});
    r.Read("AttackCooldown", AttackCooldown, Range<float>{0.0f, 60.0f});
    r.Read("ChanceAttackType2", ChanceAttackType2, Range<float>{0.0f, 1.0f});
    r.Read("AttackProjectileAnimScale", AttackProjectileAnimScale, Range<float>{0.05f, 10.0f});
    ReadCount(r, "ProjectileCount", ProjectileCount);
    r.Read("ProjectileDamage", ProjectileDamage, Range<float>{0.0f, 1e6f});
    r.Read("ProjectileSpeed", ProjectileSpeed, Range<float>{0.0f, 200.0f});
    r.Read("ProjectileLifeTime", ProjectileLifeTime, Range<float>{0.0f, 60.0f});
    r.Read("AttackChaseAnimScale", AttackChaseAnimScale, Range<float>{0.05f, 10.0f});
    ReadCount(r, "ProjectileChaseCount", ProjectileChaseCount);
    r.Read("ProjectileChaseDamage", ProjectileChaseDamage, Range<float>{0.0f, 1e6f});
    r.Read("ProjectileChaseSpeed", ProjectileChaseSpeed, Range<float>{0.0f, 200.0f});
    r.Read("ProjectileChaseLifeTime", ProjectileChaseLifeTime, Range<float>{0.0f, 60.0f});
}

}  // namespace Content::Scripts::Sea::Boss
