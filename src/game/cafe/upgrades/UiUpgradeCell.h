#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"

#include <string>

namespace Engine {
class Button;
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

// One stat's row of the upgrade panel: its level over the levels there are ("Level 5/9", counted
// across harpoon levels), its value with the next one in green, and the buy button with the price
// ("FREE" with the pointer), or greyed with "MAX" or "Need Harpoon LVL 2" on the last step.
// The base knows the row; which stat it sells is the derived cell's (UiUpgradeStatCells.h).
class UiUpgradeCell : public Engine::Component {
public:
    struct Parts {
        Engine::Text* levelText = nullptr;
        Engine::Text* valueText = nullptr;
        Engine::Text* priceText = nullptr;
        Engine::Text* disabledBtnText = nullptr;
        UiTutorialArrow* uiTutorialArrow = nullptr;
        Engine::GameObject* btnEnabled = nullptr;
        Engine::GameObject* btnDisabled = nullptr;
        Engine::Image* btnImage = nullptr;
        Engine::Button* btnBuy = nullptr;
    };
    // Scene data.
    void SetData(const Parts& parts);
    // From the panel's set-up; the buy button clicks, then buys.
    void Init(UiUpgradePanel& panel, const SO::Upgrades::PlayerSeaUpgradeSO& upgradeSO, Player::Caffe::Wallet& wallet,
              Storage::StorageService& storageService, std::string disableMat, Services::HapticService* hapticService,
              Services::AudioService* audioService);

    virtual void UpdateInfo() {}
    virtual void CalculateLevel() {}
    virtual void ClearUpgrade() {}
    virtual void OnBuyBtnClick() {}
    // At max the value alone, else "now > <color=#00FF00>next</color>".
    virtual void UpdateValueText(float numNow, float numNext, bool isMax);

    void UpdateUi(float amountNow, float amountNext, float curPrice, bool isMaxLevel);
    void UpdateBuyBtn(int price, bool isMax);
    void UpdateLevelText(int curLevel, int finishLevel);

    int CurLevelEvolution() const { return curLevelEvolution; }
    int MaxLevelEvolution() const { return maxLevelEvolution; }
    int CurPrice() const { return curPrice; }
    Engine::Button* BuyButton() const { return btnBuy.Get(); }

    // A float as the panel writes it: the shortest decimal that reads back the same ("3.3", "10").
    static std::string FloatText(float value);

protected:
    bool IsReady() const { return storageService && upgradeSO && wallet; }
    // The value text in the cells' one pattern, the next value in green.
    void WriteValues(const std::string& now, const std::string& next, bool isMax);
    void SetButtonLook(bool enabled);

    int curLevelEvolution = 0;
    int maxLevelEvolution = 0;
    int curPrice = 0;
    int curUpgradeIndex = 0;
    int curPlayerIndex = 0;
    Storage::StorageService* storageService = nullptr;
    const SO::Upgrades::PlayerSeaUpgradeSO* upgradeSO = nullptr;
    Engine::Ref<UiUpgradePanel> uiUpgradePanel;
    Player::Caffe::Wallet* wallet = nullptr;
    Services::HapticService* hapticService = nullptr;
    Services::AudioService* audioService = nullptr;
    std::string disableMat;

private:
    Engine::Ref<Engine::Text> levelText, valueText, priceText, disabledBtnText;
    Engine::Ref<UiTutorialArrow> uiTutorialArrow;
    Engine::Ref<Engine::GameObject> btnEnabled, btnDisabled;
    Engine::Ref<Engine::Image> btnImage;
    Engine::Ref<Engine::Button> btnBuy;
    Engine::Subscription buySubscription;
};

}  // namespace Content::Scripts::UI::Upgrades
