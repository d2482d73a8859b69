#pragma once

namespace Content::Scripts::Config {
class ConfigReader;
}

namespace Content::Scripts::SO::Sea {

// The fire-rate bonus a pick-up gives the diver: how long it lasts and by how much the gun's
// cooldown is divided meanwhile (never below Weapon::MinFireRate).
struct BonusAttackSpeedSO {
    float Duration = 5.0f;  // seconds
    float Scale = 2.0f;     // divisor of the cooldown, 1 to 5

    void Read(Config::ConfigReader& r);
};

}  // namespace Content::Scripts::SO::Sea
