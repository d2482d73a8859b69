#pragma once

#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/di/Injectable.h"
#include "engine/ui/UiLayout.h"
#include "game/frame/ui/UIPanelScreen.h"

namespace Engine {
class GameObject;
class Button;
class Text;
class Transform;
}  // namespace Engine
namespace Content::Scripts::SO {
class LevelUpRewardsConfig;
}
namespace Content::Scripts::Player::Caffe {
class Wallet;
}
namespace Content::Scripts::Services {
class AudioService;
class ExperienceService;
}  // namespace Content::Scripts::Services

namespace Content::Scripts::UI::Views {

// Opens by itself on every level change: a fanfare, the new level, the areas the level makes
// available (icon and name), and the level's money, which is paid the moment the panel opens.
// One Add that crosses several levels opens it once, with the reward of the level reached.
class LevelUpScreenView : public Engine::Injectable<LevelUpScreenView, Base::UIPanelScreen> {
public:
    struct Parts {
        const SO::LevelUpRewardsConfig* config = nullptr;
        Engine::Text* moneyAmountText = nullptr;
        Engine::Text* levelText = nullptr;  // optional: "Level 3"
        Engine::UiLayoutNode rewardEntry;   // copied once per listed area
        Engine::Transform* rewardsParent = nullptr;
        Engine::Button* closeBtn = nullptr;
        // The sprite of an area whose own icon the renderer does not draw.
        std::string fallbackIcon;
    };
    void SetData(Parts parts);
    void Construct(Player::Caffe::Wallet& wallet, Services::ExperienceService& experienceService,
                   Services::AudioService* audioService);

    void HandleLevelChange();
    void ClearRewards();
    void GenerateRewards(int level);

    Engine::Transform* RewardsParent() const;
    const Engine::Text* MoneyAmountText() const { return moneyAmountText.Get(); }

protected:
    void PlayClick() override;

private:
    const SO::LevelUpRewardsConfig* config = nullptr;
    Engine::Ref<Engine::Text> moneyAmountText;
    Engine::Ref<Engine::Text> levelText;
    Engine::UiLayoutNode rewardEntry;
    Engine::Ref<Engine::GameObject> rewardsParent;  // its transform is the list
    Engine::Ref<Engine::Button> closeBtn;
    std::string fallbackIcon;
    Player::Caffe::Wallet* wallet = nullptr;
    Services::ExperienceService* experienceService = nullptr;
    Services::AudioService* audioService = nullptr;
    Engine::Subscription levelSubscription;
    Engine::Subscription closeSubscription;
};

}  // namespace Content::Scripts::UI::Views
