#pragma once

namespace Content::Scripts::Config {
class ConfigReader;
}

namespace Content::Scripts::SO::Sea {

// The health bonus: the share of the diver's full health it heals.
// File: assets/config/BonusHealth.json.
struct BonusHealthSO {
    float Scale = 0.5f;  // 0..1 of the maximum health

    void Read(Config::ConfigReader& r);
};

}  // namespace Content::Scripts::SO::Sea
