#pragma once

#include "engine/core/Math.h"
#include "game/cafe/kinds/KitchenPrefab.h"
#include "game/config/CharacterPrefabAsset.h"
#include "game/config/ConfigReader.h"
#include "game/config/CurrencyAnimationSO.h"
#include "game/config/CurrencyDispenseSO.h"
#include "game/config/CurrencyStorageConfig.h"
#include "game/config/PurchaseAnimationSO.h"
#include "game/config/ResourceItemSO.h"
#include "game/config/UiLayoutAsset.h"

namespace Content::Scripts::Cafe::Scene {

// How the cafe is looked at and walked, the looks of its money and purchases, and the prefabs of
// its player and kitchens: assets/config/CafeScene.json.
struct CafeSceneTuning {
    // The screen's canvas: the size its layouts are drawn for, and how it scales to the window
    // (0 follows the width, 1 the height; or the shorter side, whichever way the screen is turned,
    // so the HUD keeps its size in landscape).
    struct HudSettings {
        Engine::Vector2 ReferenceResolution{540.0f, 960.0f};
        float MatchWidthOrHeight = 0.0f;
        bool MatchShorterSide = false;
        void Read(Config::ConfigReader& r);
    };
    // The floating stick: its reach in canvas units and where its base idles (fractions of the screen).
    struct JoystickSettings {
        float Radius = 80.0f;
        Engine::Vector2 RestPosition{0.5f, 0.16f};
        void Read(Config::ConfigReader& r);
    };
    // The money pile on the floor: the zone the player walks into (metres; it stands on the floor)
    // and the coin grid it stacks, in coins.
    struct MoneyPileSettings {
        Engine::Vector3 ZoneSize{1.0f};
        int Height = 1;
        int Width = 1;
        int Length = 1;
        void Read(Config::ConfigReader& r);
    };

    // Where the follow camera sits relative to the player, and how it is turned (degrees).
    Engine::Vector3 CameraOffset{0.0f, 15.0f, -10.5f};
    Engine::Vector3 CameraAngles{55.0f, 0.0f, 0.0f};
    // How far the follow camera leads the walking player: seconds of walk, at most metres, easing seconds.
    float CameraLookAheadTime = 0.0f;
    float CameraLookAheadDistance = 0.0f;
    float CameraLookAheadDamping = 0.5f;
    // Where the camera of the walk down the ramp to the piers sits relative to the player.
    Engine::Vector3 RampCameraOffset{0.0f, 10.5f, -8.35f};
    float FieldOfView = 50.0f;
    float BlendTime = 1.0f;
    float PlayerSpeed = 5.0f;
    float PlayerRotationSpeed = 12.0f;
    int PlayerCapacity = 5;
    float CarriedStackGap = 0.0f;  // metres of air between two items the player carries
    float MarkerZoneSize = 1.8f;  // metres along each side of the square a price marker listens on
    HudSettings Hud;
    JoystickSettings Joystick;
    MoneyPileSettings MoneyPile;
    Config::AssetRef<SO::ResourceItemSO> CarriedItem;  // what the player's arms stack holds
    Config::AssetRef<SO::ResourceItemSO> MoneyItem;    // what the money pile shows
    Config::AssetRef<SO::CurrencyStorageConfig> MoneyPileConfig;  // how the piles count and buzz
    Config::AssetRef<SO::CurrencyAnimationSO> ReceiveAnimation;   // piles flying into the player
    Config::AssetRef<SO::CurrencyDispenseSO> DispenseAnimation;   // coins flying into a marker
    Config::AssetRef<SO::PurchaseAnimationSO> PurchaseAnimation;  // the punch of a bought area
    Config::AssetRef<Config::UiLayoutAsset> MarkerPanel;          // the price panel under a marker
    Config::AssetRef<Config::CharacterPrefabAsset> Player;        // the player's capsule and animator
    Config::AssetRef<KitchenPrefab> Kitchen;                      // where a kitchen's parts stand

    void Read(Config::ConfigReader& r);
};

}  // namespace Content::Scripts::Cafe::Scene
