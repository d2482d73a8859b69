#pragma once

#include "engine/core/Math.h"
#include "game/config/ConfigReader.h"
#include "game/config/UiLayoutAsset.h"

namespace Content::Scripts::Cafe {

// Where a kitchen's working parts stand, in metres in the kitchen's own frame (the counter along
// x, the player's side towards -z): assets/config/KitchenPrefab.json, named by CafeScene.json.
// Every kitchen of the cafe is built from it.
struct KitchenPrefab {
    // A square floor zone the player sets off by standing on it.
    struct Zone {
        Engine::Vector3 Position{0.0f};
        float Size = 1.0f;  // metres along each side
        void Read(Config::ConfigReader& r);
    };

    Engine::Vector3 InputStorage{0.0f};   // the raw fish stack
    Engine::Vector3 OutputStorage{0.0f};  // the cooked fish stack
    Zone CookingSpot;                     // stand here to cook from the wallet
    Zone PickUpZone;                      // stand here to take the cooked fish
    Zone InputZone;                       // stand here to fill the raw stack
    Engine::Vector3 ProgressPopup{0.0f};  // the cooking timer's popup
    float PopupTweenDuration = 0.25f;     // seconds the popup takes to show or hide
    // The cooking bar the popup shows (a "Fill" image driven by the cooking timer), and its width in metres.
    Config::AssetRef<Config::UiLayoutAsset> ProgressLayout;
    float ProgressWidth = 1.2f;
    Engine::Vector3 PreparingFoodPoint{0.0f};   // where a raw fish waits to be cooked
    Engine::Vector3 ProcessingFoodPoint{0.0f};  // where the fish lies while it cooks

    void Read(Config::ConfigReader& r);
};

}  // namespace Content::Scripts::Cafe
