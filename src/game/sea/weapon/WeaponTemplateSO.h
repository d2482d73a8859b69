#pragma once

#include "engine/core/Math.h"
#include "game/config/AnimatorControllerAsset.h"
#include "game/sea/weapon/BonusAttackSpeedSO.h"

#include <vector>

namespace Content::Scripts::SO::Weapons {

// One evolution level's harpoon gun, built from primitives along the gun's +Y (its barrel).
struct GunModel {
    float BarrelLength = 0.5f;  // metres
    float BarrelRadius = 0.03f;
    float StockLength = 0.14f;
    Engine::Color BodyColor{0.25f, 0.27f, 0.3f, 1.0f};
    Engine::Color AccentColor{0.95f, 0.75f, 0.1f, 1.0f};
    int Bands = 0;  // rings round the barrel, the later guns' mark

    void Read(Config::ConfigReader& r);
};

// What the diver's gun, its harpoons, its muzzle puff, the fire-rate bonus and the exit's rope look
// like. File: assets/config/WeaponTemplate.json.
struct WeaponTemplateSO {
    std::vector<GunModel> Guns;  // one per evolution level, at least one
    Sea::BonusAttackSpeedSO BonusAttackSpeed;
    float HarpoonLength = 0.6f;   // metres
    float HarpoonRadius = 0.02f;  // metres
    Engine::Color HarpoonColor{0.85f, 0.87f, 0.9f, 1.0f};
    Engine::Color MuzzleColor{0.85f, 0.95f, 1.0f, 0.8f};
    int MuzzleBubbles = 10;
    Engine::Color BonusColor{1.0f, 0.8f, 0.25f, 0.9f};
    Engine::Color RopeColor{0.75f, 0.65f, 0.45f, 1.0f};
    float RopeLength = 14.0f;  // metres, up out of the picture
    Config::AnimatorControllerAsset RopeAnimator;

    void Read(Config::ConfigReader& r);
};

}  // namespace Content::Scripts::SO::Weapons
