#pragma once

#include "engine/core/Math.h"
#include "game/config/AnimatorControllerAsset.h"
#include "game/config/ConfigReader.h"
#include "game/sea/boss/BossSettings.h"
#include "game/sea/drops/FishDropSettings.h"
#include "game/sea/effects/MeshFlash.h"

#include <vector>

namespace Content::Scripts::Sea::Boss {

// How one level's octopus is made: where it sits in its room, how big and what colour it is, its
// tuning, its hit point's wander and its loot. Written in the level's file under "BossRoom.Boss".
struct OctoBossLayout {
    Engine::Vector3 Position{0.0f};  // in the level, the point it rests on
    float Size = 3.0f;               // units across
    Engine::Color Color{0.85f, 0.35f, 0.55f, 1.0f};
    BossTuning Settings;
    float HitPointRadius = 0.8f;  // units
    float HitPointSpeed = 1.5f;   // units per second
    std::vector<Drops::FishDropSettings> Loot;

    void Read(Config::ConfigReader& r);
};

// What every octopus shares: its body's and its arms' animation graphs, its hit flash, its blood
// and the look of its two projectiles. File: assets/config/OctoBoss.json.
struct OctoBossTemplateSO {
    struct ProjectileLook {
        float Radius = 0.3f;  // units, also the touch radius
        Engine::Color Color{0.35f, 0.1f, 0.45f, 1.0f};
        Engine::Color Glow{0.95f, 0.5f, 1.0f, 1.0f};
        Engine::Color TrailColor{0.6f, 0.3f, 0.8f, 0.7f};

        void Read(Config::ConfigReader& r);
    };

    Config::AnimatorControllerAsset BodyAnimator;
    Config::AnimatorControllerAsset TentacleAnimator;
    Effects::MeshFlash::Settings Flash;
    float AimMaxAngle = 30.0f;  // degrees the body leans towards the diver at most
    ProjectileLook Projectile;
    ProjectileLook ChaseProjectile;
    Engine::Color BloodColor{0.25f, 0.05f, 0.35f, 0.9f};

    void Read(Config::ConfigReader& r);
};

}  // namespace Content::Scripts::Sea::Boss
