/*
 * Stores the cafe's screens and starts the two that need it, the HUD and the settings panel; the
 * others are only kept for callers. SetData has to come before InitScreens, which otherwise finds
 * no screen to start.
 */
#include "game/cafe/ui/CaffeUIService.h"

#include "engine/core/Log.h"
#include "game/cafe/ui/LevelUpScreenView.h"
#include "game/cafe/ui/MainScreenView.h"
#include "game/cafe/ui/RewardScreenView.h"
#include "game/cafe/ui/SettingMenuView.h"
#include "game/cafe/upgrades/UiUpgradePanel.h"

namespace Content::Scripts::Services::Caffe {

void CaffeUIService::SetData(const Parts& parts) {
    mainScreenView = parts.mainScreenView;
    rewardScreenView = parts.rewardScreenView;
    settingsScreenView = parts.settingsScreenView;
    levelUpScreenView = parts.levelUpScreenView;
    upgradePanel = parts.upgradePanel;
}

void CaffeUIService::InitScreens() {
    UI::Views::SettingMenuView* settings = settingsScreenView.Get();
    if (!settings) {
        Engine::Log::Error("CaffeUIService: no settings panel; the HUD's settings button does nothing");
        // The HUD's Init needs a settings panel, so the counters are filled once here and do not
        // follow the wallet afterwards.
        if (UI::MainScreenView* main = mainScreenView.Get()) main->UpdateResourcesViews();
        return;
    }
    if (UI::MainScreenView* main = mainScreenView.Get()) main->Init(*settings);
    settings->Init();
}

}  // namespace Content::Scripts::Services::Caffe
