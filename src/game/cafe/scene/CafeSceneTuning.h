#pragma once

#include "engine/core/Math.h"
#include "game/config/ConfigReader.h"
#include "game/config/ResourceItemSO.h"

namespace Content::Scripts::Cafe::Scene {

// How the cafe is looked at and walked: assets/config/CafeScene.json.
struct CafeSceneTuning {
    // Where the follow camera sits relative to the player, and how it is turned (degrees).
    Engine::Vector3 CameraOffset{0.0f, 15.0f, -10.5f};
    Engine::Vector3 CameraAngles{55.0f, 0.0f, 0.0f};
    float FieldOfView = 50.0f;
    float BlendTime = 1.0f;
    float PlayerSpeed = 5.0f;
    float PlayerRotationSpeed = 12.0f;
    int PlayerCapacity = 5;
    Config::AssetRef<SO::ResourceItemSO> CarriedItem;  // what the player's arms stack holds
    Config::AssetRef<SO::ResourceItemSO> MoneyItem;    // what the money pile shows

    void Read(Config::ConfigReader& r);
};

}  // namespace Content::Scripts::Cafe::Scene
