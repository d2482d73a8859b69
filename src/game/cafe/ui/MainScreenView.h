/*
 * Declares the HUD's view, which is set up in three steps: SetData for the widgets, Construct for
 * the wallet and sound, Init for the event handlers. From then on a wallet change runs
 * UpdateResourcesViews, which may also be called directly.
 */
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/di/Injectable.h"
#include "game/frame/ui/UIScreen.h"

#include <vector>

namespace Engine {
class Button;
}
namespace Content::Scripts::Player::Caffe {
class Wallet;
}
namespace Content::Scripts::Services {
class AudioService;
}

namespace Content::Scripts::UI {

class UIResourceView;
class UIExperienceLabel;

namespace Views {
class SettingMenuView;
}

// The cafe HUD: the wallet's counters and the level badge at the top, and the settings button.
// Counters follow the wallet through its one change event.
class MainScreenView : public Engine::Injectable<MainScreenView, Base::UIScreen> {
public:
    struct Parts {
        std::vector<UIResourceView*> resourceViews;
        UIExperienceLabel* experienceLabel = nullptr;
        Engine::Button* settingsButton = nullptr;
    };
    // Replaces the whole set of counters; those from an earlier call are dropped.
    void SetData(const Parts& parts);
    void Construct(Player::Caffe::Wallet& wallet, Services::AudioService* audioService);

    // Uses what SetData and Construct stored, so it comes after both; the panel passed in is the
    // one the settings button opens.
    void Init(Views::SettingMenuView& settings);
    void UpdateResourcesViews();

    const std::vector<Engine::Ref<UIResourceView>>& ResourceViews() const { return resourceViews; }
    UIExperienceLabel* ExperienceLabel() const { return experienceLabel.Get(); }
    Engine::Button* SettingsButton() const { return settingsButton.Get(); }

private:
    std::vector<Engine::Ref<UIResourceView>> resourceViews;
    Engine::Ref<UIExperienceLabel> experienceLabel;
    Engine::Ref<Engine::Button> settingsButton;
    // Null until Construct; Init and UpdateResourcesViews do nothing while it is.
    Player::Caffe::Wallet* wallet = nullptr;
    Services::AudioService* audioService = nullptr;
    Engine::Subscription amountSubscription;
    Engine::Subscription settingsSubscription;
};

}  // namespace Content::Scripts::UI
