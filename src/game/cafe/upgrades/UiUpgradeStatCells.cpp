/*
 * Shows and sells the steps of one stat, with the save's upgrade record as the source of truth. A
 * redraw reads the step state from the record and passes it to the cell's texts and button; a
 * purchase takes the money, raises the step in the record and asks the panel to redraw, which
 * comes back to UpdateInfo here. The fire rate cell differs only in how it words its values.
 */
#include "game/cafe/upgrades/UiUpgradeStatCells.h"

#include "engine/ui/Text.h"
#include "game/audio/AnalyticsManager.h"
#include "game/audio/HapticService.h"
#include "game/cafe/upgrades/UiUpgradePanel.h"
#include "game/economy/Wallet.h"
#include "game/frame/storage/StorageService.h"
#include "game/upgrades/PlayerSeaUpgradeSO.h"

#include <fmt/format.h>

namespace Content::Scripts::UI::Upgrades {

using SO::Upgrades::PlayerSeaUpgradeSO;

void UiUpgradeStatCell::UpdateInfo() {
    if (!IsReady()) return;
    const auto& save = storageService->SavesDataObject().PlayerUpgradeData();
    curPlayerIndex = save.PlayerIndex();
    curUpgradeIndex = PlayerSeaUpgradeSO::SavedIndex(stat, save);
    const PlayerSeaUpgradeSO::StepState step = upgradeSO->GetStepState(stat, save);
    const float amountNext = step.IsMax ? 0.0f : step.NextValue;
    // At max the button shows no price; the current step's stands in.
    const float price = static_cast<float>(
        step.IsMax ? upgradeSO->CurrentLevel(save).StepPrice(stat, step.CurLevelEvolution) : step.Price);
    // Refreshes the level counts that the panel sums for the harpoon block.
    CalculateLevel();
    UpdateUi(step.CurrentValue, amountNext, price, step.IsMax);
}

// Keeps two measures apart: the step within the current harpoon level goes into the fields, while
// the overall step across levels goes only to the level text.
void UiUpgradeStatCell::CalculateLevel() {
    if (!IsReady()) return;
    const auto& save = storageService->SavesDataObject().PlayerUpgradeData();
    const PlayerSeaUpgradeSO::StepState step = upgradeSO->GetStepState(stat, save);
    curLevelEvolution = step.CurLevelEvolution;
    maxLevelEvolution = step.MaxLevelEvolution;
    const PlayerSeaUpgradeSO::OverallStep overall = upgradeSO->GetOverallStep(stat, save);
    UpdateLevelText(overall.Level, overall.Max);
}

// Needs just the storage, not a fully ready cell. The save and the cached index go back to step 0;
// the texts and level counts stay as they are until the next UpdateInfo.
void UiUpgradeStatCell::ClearUpgrade() {
    if (!storageService) return;
    curUpgradeIndex = 0;
    PlayerSeaUpgradeSO::SetSavedIndex(stat, storageService->SavesDataObject().PlayerUpgradeData(), 0);
}

// All checks return before anything is withdrawn, and a price of 0 skips the wallet entirely.
void UiUpgradeStatCell::OnBuyBtnClick() {
    if (!IsReady()) return;
    auto& save = storageService->SavesDataObject().PlayerUpgradeData();
    // A click that still arrives on the last step has nothing to buy.
    if (upgradeSO->GetStepState(stat, save).IsMax) return;
    if (curPrice > 0) {
        if (!wallet->HasEnough(SO::EResourceType::Money, curPrice)) return;
        wallet->Withdraw(SO::EResourceType::Money, curPrice);
    }
    if (!upgradeSO->RaiseStep(stat, save)) return;
    // Read back after the raise, so analytics gets the number of the step just bought.
    curUpgradeIndex = PlayerSeaUpgradeSO::SavedIndex(stat, save);
    if (auto* analytics = Analytics::AnalyticsManager::Instance()) analytics->SendUpgradeEvent(analyticsName, curUpgradeIndex);
    // The whole panel is redrawn, not just this cell, because the spent money changes the counter
    // and may change what other cells can sell.
    if (UiUpgradePanel* panel = uiUpgradePanel.Get()) panel->UpdateInfo();
    if (hapticService) hapticService->PlayHaptic();
}

// Cooldowns of 0.5 and 0.4 seconds show as 2.00 and 2.50. On the last step UpdateInfo passes 0 as
// the next value, which the guard turns into 0.00 instead of dividing by zero.
void UiUpgradeFireRate::UpdateValueText(float numNow, float numNext, bool isMax) {
    auto perSecond = [](float cooldown) { return cooldown > 0.0f ? 1.0f / cooldown : 0.0f; };
    WriteValues(fmt::format("{:.2f}", perSecond(numNow)), fmt::format("{:.2f}", perSecond(numNext)), isMax);
}

}  // namespace Content::Scripts::UI::Upgrades
