#pragma once

#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/di/Injectable.h"
#include "game/cafe/upgrades/UiUpgradeEvolution.h"
#include "game/frame/ui/UIPanelScreen.h"

#include <string>
#include <vector>

namespace Engine {
class Button;
}

namespace Content::Scripts::UI {
class UIResourceView;
}

namespace Content::Scripts::UI::Upgrades {

class UiUpgradeCell;

// The cafe's diver upgrade panel, opened from the upgrades area: a cell per stat (in display
// order), the harpoon block, the money and pearl counters and close. Every purchase writes the
// save's upgrade record at once and redraws the whole panel; the sea reads the record at the next
// dive. Closes through the panels' shared close sequence.
//
//     caffeUIService.UpgradePanel()->OpenPanel();
class UiUpgradePanel : public Engine::Injectable<UiUpgradePanel, Base::UIPanelScreen> {
public:
    struct Parts {
        std::vector<UiUpgradeCell*> uiUpgradeCells;
        UiUpgradeEvolution::Parts evolution;
        UIResourceView* moneyCounter = nullptr;
        UIResourceView* pearlCounter = nullptr;
        Engine::Button* btnClose = nullptr;
        // The look of whatever cannot be bought now, given to every cell and the harpoon block.
        std::string disableBtnMat;
    };
    // Scene data.
    void SetData(const Parts& parts);
    // Haptics and audio are optional (a silent, still panel without them).
    void Construct(Storage::StorageService& storageService, Player::Caffe::Wallet& wallet,
                   const SO::Upgrades::PlayerSeaUpgradeSO& playerSeaUpgradeSO, Services::HapticService* hapticService,
                   Services::AudioService* audioService);
    void OnDestroy() override;

    void OpenPanel();
    void HidePanel();
    void UpdateInfo();
    void ClearUpgrade();
    void UpdateEvolutionInfo();

    const std::vector<Engine::Ref<UiUpgradeCell>>& Cells() const { return uiUpgradeCells; }
    UiUpgradeEvolution& Evolution() { return uiUpgradeEvolution; }
    UIResourceView* MoneyCounter() const { return moneyCounter.Get(); }
    UIResourceView* PearlCounter() const { return pearlCounter.Get(); }
    Engine::Button* CloseButton() const { return btnClose.Get(); }

protected:
    void PlayClick() override;

private:
    void Init();

    const SO::Upgrades::PlayerSeaUpgradeSO* playerSeaUpgradeSO = nullptr;
    UiUpgradeEvolution uiUpgradeEvolution;
    std::vector<Engine::Ref<UiUpgradeCell>> uiUpgradeCells;
    Engine::Ref<UIResourceView> moneyCounter, pearlCounter;
    Engine::Ref<Engine::Button> btnClose;
    std::string disableBtnMat;
    Storage::StorageService* storageService = nullptr;
    Player::Caffe::Wallet* wallet = nullptr;
    Services::HapticService* hapticService = nullptr;
    Services::AudioService* audioService = nullptr;
    Engine::Subscription closeSubscription;
};

}  // namespace Content::Scripts::UI::Upgrades
