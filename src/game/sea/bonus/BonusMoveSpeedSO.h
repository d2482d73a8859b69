#pragma once

namespace Content::Scripts::Config {
class ConfigReader;
}

namespace Content::Scripts::SO::Sea {

// The speed bonus a pick-up gives the diver: how long it lasts and how much faster it swims.
// File: assets/config/BonusMoveSpeed.json.
struct BonusMoveSpeedSO {
    float Duration = 5.0f;  // seconds
    float Scale = 1.5f;     // swim speed and swim animation factor while it runs

    void Read(Config::ConfigReader& r);
};

}  // namespace Content::Scripts::SO::Sea
