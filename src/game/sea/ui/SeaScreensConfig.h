#pragma once

#include "game/config/ConfigReader.h"
#include "game/config/UiLayoutAsset.h"

namespace Content::Scripts::UI {

// The dive's screens as data (assets/ui/SeaScreens.json): the HUD's layout, the oxygen arrow's
// sweep, the end banners' clip, the catch bursts' flight and the wait before the cafe loads.
struct SeaScreensConfig {
    Config::AssetRef<Config::UiLayoutAsset> Hud;
    float ArrowSpeed = 90.0f;           // degrees per second
    float BannerPopDuration = 0.5f;     // seconds
    float BannerHoldDuration = 1.5f;    // seconds
    float BurstFlightTime = 0.7f;       // seconds from the catch to the counter
    float TransitionDuration = 0.15f;   // seconds before the cafe loads, and the fade when leaving early

    void Read(Config::ConfigReader& r);
};

}  // namespace Content::Scripts::UI
