/*
 * Runs the upgrade panel: it hands the shared services to its cells and the harpoon block, opens
 * and closes the screen, and redraws everything from the save and the wallet. SetData must come
 * before Construct, because Construct ends in Init, which walks the cells and the close button
 * that SetData stored. After that each redraw goes through UpdateInfo, which refreshes the cells
 * first and then sums their levels for the harpoon block.
 */
#include "game/cafe/upgrades/UiUpgradePanel.h"

#include "engine/ui/Button.h"
#include "game/cafe/ui/ScreenSound.h"
#include "game/cafe/ui/UIResourceView.h"
#include "game/cafe/upgrades/UiUpgradeCell.h"
#include "game/economy/Wallet.h"

namespace Content::Scripts::UI::Upgrades {

void UiUpgradePanel::SetData(const Parts& parts) {
    uiUpgradeCells.assign(parts.uiUpgradeCells.begin(), parts.uiUpgradeCells.end());
    uiUpgradeEvolution.SetData(parts.evolution);
    moneyCounter = parts.moneyCounter;
    pearlCounter = parts.pearlCounter;
    btnClose = parts.btnClose;
    disableBtnMat = parts.disableBtnMat;
}

void UiUpgradePanel::Construct(Storage::StorageService& storage, Player::Caffe::Wallet& w,
                               const SO::Upgrades::PlayerSeaUpgradeSO& upgrades, Services::HapticService* haptic,
                               Services::AudioService* audio) {
    storageService = &storage;
    wallet = &w;
    playerSeaUpgradeSO = &upgrades;
    hapticService = haptic;
    audioService = audio;
    Init();
}

void UiUpgradePanel::Init() {
    HidePanel();
    // The three services are dereferenced here, so Init runs only from Construct, once the
    // pointers are set.
    for (const Engine::Ref<UiUpgradeCell>& ref : uiUpgradeCells)
        if (UiUpgradeCell* cell = ref.Get())
            cell->Init(*this, *playerSeaUpgradeSO, *wallet, *storageService, disableBtnMat, hapticService, audioService);
    uiUpgradeEvolution.Init(*this, *playerSeaUpgradeSO, *wallet, *storageService, disableBtnMat, hapticService,
                            audioService);
    if (Engine::Button* b = btnClose.Get()) closeSubscription = b->OnClick.Add([this] { PressClose(); });
}

// The close handler captures this panel, so its subscription is dropped here along with the
// harpoon block's own teardown.
void UiUpgradePanel::OnDestroy() {
    uiUpgradeEvolution.Destroy();
    closeSubscription.Reset();
}

// The UI:: prefix is needed: without it the name would resolve to this method instead of the free
// function.
void UiUpgradePanel::PlayClick() { UI::PlayClick(audioService); }

// Redraws before showing, so the panel never appears with the amounts of its last visit.
void UiUpgradePanel::OpenPanel() {
    UpdateInfo();
    Show();
}

void UiUpgradePanel::HidePanel() { Hide(); }

void UiUpgradePanel::UpdateInfo() {
    for (const Engine::Ref<UiUpgradeCell>& ref : uiUpgradeCells)
        if (UiUpgradeCell* cell = ref.Get()) cell->UpdateInfo();
    if (wallet) {
        if (UIResourceView* v = moneyCounter.Get()) v->UpdateAmount(wallet->GetAmount(SO::EResourceType::Money));
        if (UIResourceView* v = pearlCounter.Get()) v->UpdateAmount(wallet->GetAmount(SO::EResourceType::Pearl));
    }
    // Has to follow the cell loop, since it adds up the level counts that the cells refresh there.
    UpdateEvolutionInfo();
}

// Resets the steps without redrawing; the caller runs UpdateInfo when the panel should show it.
void UiUpgradePanel::ClearUpgrade() {
    for (const Engine::Ref<UiUpgradeCell>& ref : uiUpgradeCells)
        if (UiUpgradeCell* cell = ref.Get()) cell->ClearUpgrade();
}

// Overall progress is the sum over the living cells: cells at 3 of 5 and 1 of 4 give 4 of 9.
void UiUpgradePanel::UpdateEvolutionInfo() {
    int curLevel = 0, maxLevel = 0;
    for (const Engine::Ref<UiUpgradeCell>& ref : uiUpgradeCells)
        if (const UiUpgradeCell* cell = ref.Get()) {
            curLevel += cell->CurLevelEvolution();
            maxLevel += cell->MaxLevelEvolution();
        }
    uiUpgradeEvolution.UpdateInfo(curLevel, maxLevel);
}

}  // namespace Content::Scripts::UI::Upgrades
