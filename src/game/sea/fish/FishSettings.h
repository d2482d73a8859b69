#pragma once

#include "engine/core/Component.h"
#include "game/config/ConfigReader.h"

namespace Content::Scripts::Sea::Fish {

// One fish kind's tuning, as the kind's data file writes it.
struct FishTuning {
    float Health = 10.0f;
    // Wander around the spawn point (true) or around wherever the fish is (false).
    bool IsLocalFish = true;
    float IdleSwimSpeed = 3.0f;     // swim strength while wandering and fleeing; settles near ÷ 3 units/s
    float ChaseSwimSpeed = 6.0f;    // swim strength while chasing
    float AttackSwimSpeed = 12.0f;  // swim strength while ramming
    float RotateSpeed = 4.0f;         // 1/s, turning while swimming
    float PrepareRotateSpeed = 8.0f;  // 1/s, turning while winding up a ram
    float PlayerDetectRadius = 5.0f;  // world units (3D)
    float IdleSwimRadius = 4.0f;      // world units
    float Damage = 10.0f;
    float PrepareAttackTime = 0.8f;  // seconds of wind-up before a ram
    float AlertTime = 1.5f;          // seconds the diver must stay noticed before an attack

    void Read(Config::ConfigReader& r);
};

// The fish's tuning on its scene object, read by every part of the fish.
class FishSettings : public Engine::Component {
public:
    FishSettings() = default;
    explicit FishSettings(const FishTuning& tuning) : values(tuning) {}

    float Health() const { return values.Health; }
    bool IsLocalFish() const { return values.IsLocalFish; }
    float IdleSwimSpeed() const { return values.IdleSwimSpeed; }
    float ChaseSwimSpeed() const { return values.ChaseSwimSpeed; }
    float AttackSwimSpeed() const { return values.AttackSwimSpeed; }
    float RotateSpeed() const { return values.RotateSpeed; }
    float PrepareRotateSpeed() const { return values.PrepareRotateSpeed; }
    float PlayerDetectRadius() const { return values.PlayerDetectRadius; }
    float IdleSwimRadius() const { return values.IdleSwimRadius; }
    float Damage() const { return values.Damage; }
    float PrepareAttackTime() const { return values.PrepareAttackTime; }
    float AlertTime() const { return values.AlertTime; }

    const FishTuning& Values() const { return values; }
    FishTuning& EditValues() { return values; }

private:
    FishTuning values;
};

}  // namespace Content::Scripts::Sea::Fish
