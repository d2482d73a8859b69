#pragma once

#include "engine/core/Math.h"
#include "game/config/ConfigReader.h"
#include "game/config/CurrencyAnimationSO.h"
#include "game/config/CurrencyDispenseSO.h"
#include "game/config/CurrencyStorageConfig.h"
#include "game/config/PurchaseAnimationSO.h"
#include "game/config/ResourceItemSO.h"
#include "game/config/UiLayoutAsset.h"

namespace Content::Scripts::Cafe::Scene {

// How the cafe is looked at and walked, and the looks of its money and purchases:
// assets/config/CafeScene.json.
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
    Config::AssetRef<SO::CurrencyStorageConfig> MoneyPileConfig;  // how the piles count and buzz
    Config::AssetRef<SO::CurrencyAnimationSO> ReceiveAnimation;   // piles flying into the player
    Config::AssetRef<SO::CurrencyDispenseSO> DispenseAnimation;   // coins flying into a marker
    Config::AssetRef<SO::PurchaseAnimationSO> PurchaseAnimation;  // the punch of a bought area
    Config::AssetRef<Config::UiLayoutAsset> MarkerPanel;          // the price panel under a marker

    void Read(Config::ConfigReader& r);
};

}  // namespace Content::Scripts::Cafe::Scene
