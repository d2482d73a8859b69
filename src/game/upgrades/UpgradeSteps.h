#pragma once

namespace Content::Scripts::Config {
class ConfigReader;
}

namespace Content::Scripts::SO::Upgrades {

// One rung of a stat's ladder inside an evolution level: the stat's value on that rung and the
// money it costs to climb onto it from the rung below (rung 0 is where a level starts: never paid).

struct DamageLevel {
    float Damage = 1.0f;  // damage of one harpoon hit
    int Price = 0;        // money
    void Read(Config::ConfigReader& r);
};

struct OxygenLevel {
    float Oxygen = 30.0f;  // oxygen supply at the start of a dive, seconds of breathing
    int Price = 0;
    void Read(Config::ConfigReader& r);
};

struct MoveSpeedLevel {
    float MoveSpeed = 3.0f;  // swimming speed, units/s
    int Price = 0;
    void Read(Config::ConfigReader& r);
};

struct FireRateLevel {
    float FireRate = 1.0f;  // seconds between two shots
    int Price = 0;
    void Read(Config::ConfigReader& r);
};

struct HealthLevel {
    float Health = 100.0f;  // maximum and starting health
    int Price = 0;
    void Read(Config::ConfigReader& r);
};

// The harpoon's target search radius; held by the weapon's tuning, not bought.
struct RangeLevel {
    float Range = 6.0f;  // world units
    void Read(Config::ConfigReader& r);
};

}  // namespace Content::Scripts::SO::Upgrades
