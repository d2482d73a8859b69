#pragma once

#include "engine/core/Math.h"
#include "game/config/AnimatorControllerAsset.h"
#include "game/sea/effects/MeshFlash.h"
#include "game/config/ConfigReader.h"
#include "game/sea/bonus/BonusHealthSO.h"
#include "game/sea/bonus/BonusMoveSpeedSO.h"
#include "game/sea/player/PlayerSettings.h"

namespace Content::Scripts::SO::Sea {

// Where the diver starts and how the sea camera and stick look at it.
struct DiverSceneTuning {
    Engine::Vector3 SpawnPoint{0.0f, 0.0f, 0.0f};
    Engine::Vector3 CameraOffset{0.0f, 0.5f, 11.0f};  // from the follow point, world units
    Engine::Vector3 CameraAngles{0.0f, 180.0f, 0.0f};  // degrees: looking toward -Z
    float FieldOfView = 55.0f;                         // degrees, vertical
    // Degrees, vertical, on a screen turned sideways: it shows less height, and the HUD takes more.
    float LandscapeFieldOfView = 0.0f;                 // 0: FieldOfView
    Engine::Vector2 ReferenceResolution{540.0f, 960.0f};
    float JoystickRadius = 80.0f;                      // canvas units
    Engine::Vector2 JoystickRestPosition{0.5f, 0.16f};  // fractions of the screen

    void Read(Config::ConfigReader& r);
};

// What the diver template reads from assets/config/PlayerSea.json: its tuning, the four lean
// poses, the hit flash, the speed bonus, its colours and its animator graph. The gun it holds is
// the harpoon gun's own data (WeaponSO, WeaponTemplate).
struct DiverTemplateSO {
    Content::Scripts::Sea::Player::PlayerSettings::Values Settings;
    Content::Scripts::Sea::Effects::MeshFlash::Settings Flash;
    BonusMoveSpeedSO BonusMoveSpeed;
    // The health bonus asset ("BonusHealth"); without one the diver heals by the default share.
    Config::AssetRef<BonusHealthSO> BonusHealth;
    float BodyRadius = 0.45f;  // metres, the diver's collision sphere
    Engine::Color SuitColor{0.1f, 0.15f, 0.25f, 1.0f};
    Engine::Color TankColor{0.95f, 0.75f, 0.1f, 1.0f};
    Config::AnimatorControllerAsset Animator;
    DiverSceneTuning Scene;

    void Read(Config::ConfigReader& r);
};

}  // namespace Content::Scripts::SO::Sea
