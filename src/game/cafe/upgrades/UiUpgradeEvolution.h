#pragma once

#include "engine/core/Object.h"
#include "engine/core/Subscription.h"

#include <string>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Content::Scripts::Player::Caffe {
class Wallet;
}
namespace Content::Scripts::Storage {
class StorageService;
}
namespace Content::Scripts::Services {
class AudioService;
class HapticService;
}  // namespace Content::Scripts::Services
namespace Content::Scripts::SO::Upgrades {
class PlayerSeaUpgradeSO;
}

namespace Content::Scripts::UI::Upgrades {

class UiTutorialArrow;
class UiUpgradePanel;
class UiUpgradeStar;

// The harpoon block of the upgrade panel: how far the current harpoon level is climbed (all stat
// steps bought over all there are, as text and bar), the stars of this harpoon and the next, their
// pictures (the next one greyed under a lock until every stat is maxed), and the evolve button that
// spends pearls on the next harpoon level. Part of the panel, not a component of its own.
class UiUpgradeEvolution {
public:
    struct Parts {
        std::vector<UiUpgradeStar*> uiUpgradeStarsNow;
        std::vector<UiUpgradeStar*> uiUpgradeStarsNext;
        std::vector<std::string> weaponSprites;  // one picture per harpoon level; not empty
        Engine::GameObject* btnEnabled = nullptr;
        Engine::GameObject* btnDisabled = nullptr;
        Engine::Image* btnImage = nullptr;
        Engine::Button* btnBuy = nullptr;
        Engine::Image* startEvolutionIcon = nullptr;
        Engine::Image* evolutionIcon = nullptr;
        Engine::GameObject* evolutionCloseIcon = nullptr;
        Engine::Image* fillImage = nullptr;
        Engine::Text* buyPriceText = nullptr;
        Engine::Text* evolutionProgressText = nullptr;
        UiTutorialArrow* uiTutorialArrow = nullptr;
        std::string disableIconMat;
    };
    void SetData(const Parts& parts);
    void Init(UiUpgradePanel& panel, const SO::Upgrades::PlayerSeaUpgradeSO& upgradeSO, Player::Caffe::Wallet& wallet,
              Storage::StorageService& storageService, std::string disableMat, Services::HapticService* hapticService,
              Services::AudioService* audioService);
    // Lets go of the evolve button.
    void Destroy();

    void UpdateInfo(int curLevel, int maxLevel);
    void UpdateProgress(int curLevel, int maxLevel);
    void UpdateStars();
    void UpdateBtn(bool isEnableBtn);
    void UpdateEvolutionIcon();
    void UpdateFill(float fill);
    // Nothing happens at the last harpoon level, before every stat is maxed, or without the pearls;
    // a free evolution goes through whatever the wallet holds.
    void OnBuyBtnClick();

    int CurPrice() const { return curPrice; }
    Engine::Button* BuyButton() const { return btnBuy.Get(); }

private:
    bool IsReady() const { return storageService && upgradeSO && wallet; }
    void SetButtonLook(bool enabled);

    std::vector<Engine::Ref<UiUpgradeStar>> uiUpgradeStarsNow, uiUpgradeStarsNext;
    std::vector<std::string> weaponSprites;
    Engine::Ref<Engine::GameObject> btnEnabled, btnDisabled, evolutionCloseIcon;
    Engine::Ref<Engine::Image> btnImage, startEvolutionIcon, evolutionIcon, fillImage;
    Engine::Ref<Engine::Button> btnBuy;
    Engine::Ref<Engine::Text> buyPriceText, evolutionProgressText;
    Engine::Ref<UiTutorialArrow> uiTutorialArrow;
    std::string disableIconMat;
    std::string disableMat;
    int curPrice = 0;
    bool levelComplete = false;

    Engine::Ref<UiUpgradePanel> uiUpgradePanel;
    const SO::Upgrades::PlayerSeaUpgradeSO* upgradeSO = nullptr;
    Player::Caffe::Wallet* wallet = nullptr;
    Storage::StorageService* storageService = nullptr;
    Services::HapticService* hapticService = nullptr;
    Services::AudioService* audioService = nullptr;
    Engine::Subscription buySubscription;
};

}  // namespace Content::Scripts::UI::Upgrades
