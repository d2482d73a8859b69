#pragma once

#include "game/config/AnimatorControllerAsset.h"
#include "game/config/ConfigReader.h"
#include "game/config/UiLayoutAsset.h"

#include <string>

namespace Content::Scripts::UI {

// The cafe's screens as data (assets/config/CafeScreens.json): their layouts, the one animator
// graph every panel opens and closes with (a Bool "Show"), the settings' switch time and the
// privacy page the settings open.
struct CafeScreensConfig {
    Config::AssetRef<Config::UiLayoutAsset> Hud;
    Config::AssetRef<Config::UiLayoutAsset> LevelUp;
    Config::AssetRef<Config::UiLayoutAsset> Reward;
    Config::AssetRef<Config::UiLayoutAsset> Settings;
    // The diver upgrade panel and the one stat cell it repeats.
    Config::AssetRef<Config::UiLayoutAsset> Upgrades;
    Config::AssetRef<Config::UiLayoutAsset> UpgradeCell;
    // One entry of the reward lists: an "Icon" image and an "Amount" text.
    Config::AssetRef<Config::UiLayoutAsset> RewardEntry;
    Config::AnimatorControllerAsset PanelAnimator;
    float ToggleDuration = 0.2f;  // seconds one settings switch takes
    // Only an https address: the page is opened in the player's browser.
    std::string PrivacyPolicyUrl;

    void Read(Config::ConfigReader& r);
};

}  // namespace Content::Scripts::UI
