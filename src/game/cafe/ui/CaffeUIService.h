/*
 * Declares the component that hands out the cafe's screens. SetData turns the plain pointers of
 * Parts into references, the accessors read those back, and InitScreens connects the HUD to the
 * settings panel through them.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Content::Scripts::UI {
class MainScreenView;
namespace Views {
class RewardScreenView;
class SettingMenuView;
class LevelUpScreenView;
}  // namespace Views
namespace Upgrades {
class UiUpgradePanel;
}
}  // namespace Content::Scripts::UI

namespace Content::Scripts::Services::Caffe {

// Holds the cafe's screens and sets them up once the cafe is loaded: the HUD with its settings
// button, then the settings panel's switches.
class CaffeUIService : public Engine::Component {
public:
    // A field left null makes its accessor return null, so callers check before use, as
    // InitScreens does for the HUD and the settings panel.
    struct Parts {
        UI::MainScreenView* mainScreenView = nullptr;
        UI::Views::RewardScreenView* rewardScreenView = nullptr;
        UI::Views::SettingMenuView* settingsScreenView = nullptr;
        UI::Views::LevelUpScreenView* levelUpScreenView = nullptr;
        UI::Upgrades::UiUpgradePanel* upgradePanel = nullptr;
    };
    void SetData(const Parts& parts);

    UI::MainScreenView* MainScreenView() const { return mainScreenView.Get(); }
    UI::Views::RewardScreenView* RewardScreenView() const { return rewardScreenView.Get(); }
    UI::Views::SettingMenuView* SettingsScreenView() const { return settingsScreenView.Get(); }
    UI::Views::LevelUpScreenView* LevelUpScreenView() const { return levelUpScreenView.Get(); }
    UI::Upgrades::UiUpgradePanel* UpgradePanel() const { return upgradePanel.Get(); }

    // Call it after SetData and after both screens have had their Construct: their own Init
    // returns early without a wallet or a storage service.
    void InitScreens();

private:
    Engine::Ref<UI::MainScreenView> mainScreenView;
    Engine::Ref<UI::Views::RewardScreenView> rewardScreenView;
    Engine::Ref<UI::Views::SettingMenuView> settingsScreenView;
    Engine::Ref<UI::Views::LevelUpScreenView> levelUpScreenView;
    Engine::Ref<UI::Upgrades::UiUpgradePanel> upgradePanel;
};

}  // namespace Content::Scripts::Services::Caffe
