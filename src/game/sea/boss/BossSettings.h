#pragma once

#include "engine/core/Component.h"
#include "game/config/ConfigReader.h"
#include "game/frame/utils/MinMaxInt.h"

namespace Content::Scripts::Sea::Boss {

// A boss's tuning as its level writes it: health, the rest between volleys, and the two kinds of
// volley (plain shots at where the diver was, homing shots that follow it).
struct BossTuning {
    float Health = 300.0f;
    float AttackCooldown = 3.0f;     // seconds of rest between volleys
    float ChanceAttackType2 = 0.3f;  // 0..1: share of homing volleys
    float AttackProjectileAnimScale = 1.0f;
    Utils::MinMaxInt ProjectileCount{2, 4};  // shots in a plain volley, the maximum excluded
    float ProjectileDamage = 10.0f;
    float ProjectileSpeed = 8.0f;
    float ProjectileLifeTime = 4.0f;  // seconds
    float AttackChaseAnimScale = 0.8f;
    Utils::MinMaxInt ProjectileChaseCount{1, 3};
    float ProjectileChaseDamage = 8.0f;
    float ProjectileChaseSpeed = 5.0f;
    float ProjectileChaseLifeTime = 5.0f;

    void Read(Config::ConfigReader& r);
};

// The boss's tuning on its scene object, read by its health and its attack.
class BossSettings : public Engine::Component {
public:
    BossSettings() = default;
    explicit BossSettings(const BossTuning& tuning) : values(tuning) {}

    float Health() const { return values.Health; }
    float AttackCooldown() const { return values.AttackCooldown; }
    float ChanceAttackType2() const { return values.ChanceAttackType2; }
    float AttackProjectileAnimScale() const { return values.AttackProjectileAnimScale; }
    const Utils::MinMaxInt& ProjectileCount() const { return values.ProjectileCount; }
    float ProjectileDamage() const { return values.ProjectileDamage; }
    float ProjectileSpeed() const { return values.ProjectileSpeed; }
    float ProjectileLifeTime() const { return values.ProjectileLifeTime; }
    float AttackChaseAnimScale() const { return values.AttackChaseAnimScale; }
    const Utils::MinMaxInt& ProjectileChaseCount() const { return values.ProjectileChaseCount; }
    float ProjectileChaseDamage() const { return values.ProjectileChaseDamage; }
    float ProjectileChaseSpeed() const { return values.ProjectileChaseSpeed; }
    float ProjectileChaseLifeTime() const { return values.ProjectileChaseLifeTime; }

    const BossTuning& Values() const { return values; }
    BossTuning& EditValues() { return values; }

private:
    BossTuning values;
};

}  // namespace Content::Scripts::Sea::Boss
