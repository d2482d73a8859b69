#pragma once

namespace Content::Scripts::Config {
class ConfigReader;
}

namespace Content::Scripts::SO::Sea {

// The fire-rate bonus: how long it lasts and by how much it divides the cooldown between two
// shots. File: assets/config/BonusAttackSpeed.json.
struct BonusAttackSpeedSO {
    float Duration = 5.0f;  // seconds
    float Scale = 1.5f;     // 1..5, divisor of the shot cooldown while it runs

    void Read(Config::ConfigReader& r);
};

}  // namespace Content::Scripts::SO::Sea
