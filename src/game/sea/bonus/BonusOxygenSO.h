#pragma once

namespace Content::Scripts::Config {
class ConfigReader;
}

namespace Content::Scripts::SO::Sea {

// The oxygen bonus: the share of the supply's current maximum it adds.
// File: assets/config/BonusOxygen.json.
struct BonusOxygenSO {
    float Scale = 0.3f;  // 0..1 of the current maximum oxygen

    void Read(Config::ConfigReader& r);
};

}  // namespace Content::Scripts::SO::Sea
