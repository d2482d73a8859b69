/*
 * Draws the harpoon's progress and carries out its evolution. The panel passes in the steps
 * climbed and the steps there are; UpdateInfo turns them into the bar, stars, button and pictures,
 * reading the harpoon level from the save. A click on the button checks the save and the wallet
 * again, takes the pearls, evolves the save and has the panel redraw. SetData and Init must come
 * first, because most updates return early without the services.
 */
#include "game/cafe/upgrades/UiUpgradeEvolution.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/AnalyticsManager.h"
#include "game/audio/HapticService.h"
#include "game/cafe/ui/ScreenSound.h"
#include "game/cafe/upgrades/UiTutorialArrow.h"
#include "game/cafe/upgrades/UiUpgradePanel.h"
#include "game/cafe/upgrades/UiUpgradeStar.h"
#include "game/economy/Wallet.h"
#include "game/frame/storage/StorageService.h"
#include "game/frame/utils/MoneyFormat.h"
#include "game/upgrades/PlayerSeaUpgradeSO.h"

#include <algorithm>
#include <string>

namespace Content::Scripts::UI::Upgrades {

namespace {
Engine::Ref<Engine::GameObject> RefOf(Engine::GameObject* go) { return go ? go->Self() : Engine::Ref<Engine::GameObject>(); }

// One switch for both the button and the next harpoon's picture; clearing the material brings back
// the normal look.
void SetLook(Engine::Image* image, const std::string& material, bool greyed) {
    if (!image) return;
    if (greyed) image->SetMaterial(material);
    else image->ClearMaterial();
}
}  // namespace

void UiUpgradeEvolution::SetData(const Parts& parts) {
    uiUpgradeStarsNow.assign(parts.uiUpgradeStarsNow.begin(), parts.uiUpgradeStarsNow.end());
    uiUpgradeStarsNext.assign(parts.uiUpgradeStarsNext.begin(), parts.uiUpgradeStarsNext.end());
    weaponSprites = parts.weaponSprites;
    btnEnabled = RefOf(parts.btnEnabled);
    btnDisabled = RefOf(parts.btnDisabled);
    btnImage = parts.btnImage;
    btnBuy = parts.btnBuy;
    startEvolutionIcon = parts.startEvolutionIcon;
    evolutionIcon = parts.evolutionIcon;
    evolutionCloseIcon = RefOf(parts.evolutionCloseIcon);
    fillImage = parts.fillImage;
    buyPriceText = parts.buyPriceText;
    evolutionProgressText = parts.evolutionProgressText;
    uiTutorialArrow = parts.uiTutorialArrow;
    disableIconMat = parts.disableIconMat;
    if (weaponSprites.empty()) Engine::Log::Error("Upgrade panel: no harpoon pictures; the harpoon block shows none");
}

void UiUpgradeEvolution::Init(UiUpgradePanel& panel, const SO::Upgrades::PlayerSeaUpgradeSO& so,
                              Player::Caffe::Wallet& w, Storage::StorageService& storage, std::string disabledLook,
                              Services::HapticService* haptic, Services::AudioService* audio) {
    uiUpgradePanel = &panel;
    upgradeSO = &so;
    wallet = &w;
    storageService = &storage;
    disableMat = std::move(disabledLook);
    hapticService = haptic;
    audioService = audio;
    if (Engine::Button* b = btnBuy.Get())
        buySubscription = b->OnClick.Add([this] {
            PlayClick(audioService);
            OnBuyBtnClick();
        });
}

// The click handler holds `this`, so it must be released before the block goes away.
void UiUpgradeEvolution::Destroy() { buySubscription.Reset(); }

// The order matters: UpdateProgress sets the lock and the grey picture from the progress, and
// UpdateBtn may then override both at the last harpoon level.
void UiUpgradeEvolution::UpdateInfo(int curLevel, int maxLevel) {
    UpdateProgress(curLevel, maxLevel);
    UpdateStars();
    UpdateBtn(curLevel == maxLevel);
    UpdateEvolutionIcon();
}

void UiUpgradeEvolution::UpdateProgress(int curLevel, int maxLevel) {
    if (Engine::Text* t = evolutionProgressText.Get()) t->SetText(std::to_string(curLevel) + "/" + std::to_string(maxLevel));
    // A level whose ladders all have one step has nothing to climb: it is complete.
    const float fill = maxLevel > 0 ? static_cast<float>(curLevel) / static_cast<float>(maxLevel) : 1.0f;
    // Complete means every step is bought: 7 of 9 gives about 0.78 and keeps the lock on, 9 of 9
    // gives 1 and removes it.
    levelComplete = fill >= 1.0f;
    SetLook(evolutionIcon.Get(), disableIconMat, !levelComplete);
    if (Engine::GameObject* lock = evolutionCloseIcon.Get()) lock->SetActive(!levelComplete);
    UpdateFill(fill);
}

void UiUpgradeEvolution::UpdateFill(float fill) {
    if (Engine::Image* image = fillImage.Get()) image->SetFillAmount(fill);
}

void UiUpgradeEvolution::UpdateStars() {
    if (!IsReady()) return;
    // The position comes from PositionOf and not straight from the save, and UpdateBtn does the
    // same, so stars and price speak of the same level.
    const int p = upgradeSO->PositionOf(storageService->SavesDataObject().PlayerUpgradeData()).PlayerIndex;
    const int n = static_cast<int>(upgradeSO->PlayerLevels.size());
    for (size_t i = 0; i < uiUpgradeStarsNow.size(); ++i)
        if (UiUpgradeStar* star = uiUpgradeStarsNow[i].Get()) star->EnableStar(static_cast<int>(i) <= p);
    // With four levels and p = 1, the current row lights two stars and the next row three. At p =
    // 3 there is no further level, so both rows light four.
    const int nextLit = p == n - 1 ? p : p + 1;
    for (size_t i = 0; i < uiUpgradeStarsNext.size(); ++i)
        if (UiUpgradeStar* star = uiUpgradeStarsNext[i].Get()) star->EnableStar(static_cast<int>(i) <= nextLit);
}

void UiUpgradeEvolution::SetButtonLook(bool enabled) {
    SetLook(btnImage.Get(), disableMat, !enabled);
    if (Engine::Button* b = btnBuy.Get()) b->SetInteractable(enabled);
}

// `isEnableBtn` says that the current level is fully climbed; the pearls are checked here as well.
void UiUpgradeEvolution::UpdateBtn(bool isEnableBtn) {
    if (!IsReady()) return;
    const auto& save = storageService->SavesDataObject().PlayerUpgradeData();
    const int p = upgradeSO->PositionOf(save).PlayerIndex;
    const bool last = upgradeSO->IsLastEvolution(save);
    // The price of an evolution is stored with the level it leads to, hence p + 1. At the last
    // level that index would run past the end of PlayerLevels, so its own entry is used.
    curPrice = upgradeSO->PlayerLevels[static_cast<size_t>(last ? p : p + 1)].Price;
    UiTutorialArrow* arrow = uiTutorialArrow.Get();
    if (arrow) arrow->Disable();
    if (last) {
        // Progress can be complete here, and UpdateProgress would then have unlocked the picture;
        // with nothing left to evolve into, it is greyed and locked again.
        SetLook(evolutionIcon.Get(), disableIconMat, true);
        if (Engine::GameObject* lock = evolutionCloseIcon.Get()) lock->SetActive(true);
        SetButtonLook(false);
        if (Engine::GameObject* go = btnDisabled.Get()) go->SetActive(true);
        if (Engine::GameObject* go = btnEnabled.Get()) go->SetActive(false);
        return;
    }
    SetButtonLook(true);
    if (Engine::GameObject* go = btnEnabled.Get()) go->SetActive(true);
    if (Engine::GameObject* go = btnDisabled.Get()) go->SetActive(false);
    if (Engine::Text* t = buyPriceText.Get()) t->SetText(Utils::MoneyFormat::FormatNumber(curPrice));
    if (arrow) arrow->Activate();
    // Takes back the look and the arrow set just above, so the arrow stays only when a tap would
    // work. With a price of 30, holding 20 pearls greys the button even on a complete level.
    if (wallet->GetAmount(SO::EResourceType::Pearl) < curPrice || !isEnableBtn) {
        if (arrow) arrow->Disable();
        SetButtonLook(false);
    }
}

void UiUpgradeEvolution::UpdateEvolutionIcon() {
    if (!IsReady()) return;
    const int saved = storageService->SavesDataObject().PlayerUpgradeData().PlayerIndex();
    Engine::Log::Info(std::to_string(saved));
    if (weaponSprites.empty()) return;
    const int last = static_cast<int>(weaponSprites.size()) - 1;
    // Keeps the index inside the picture list when there are fewer pictures than harpoon levels.
    const int i = std::clamp(saved, 0, last);
    if (Engine::Image* icon = startEvolutionIcon.Get()) icon->SetSprite(weaponSprites[static_cast<size_t>(i)]);
    // The next picture stops at the last one: with three pictures, index 1 shows pictures 1 and 2,
    // and index 2 shows picture 2 twice.
    if (Engine::Image* icon = evolutionIcon.Get()) icon->SetSprite(weaponSprites[static_cast<size_t>(std::min(i + 1, last))]);
}

// Uses the price stored by the latest UpdateBtn, so the amount charged is the one the button was
// drawn with.
void UiUpgradeEvolution::OnBuyBtnClick() {
    if (!IsReady()) return;
    auto& save = storageService->SavesDataObject().PlayerUpgradeData();
    // A click that still arrives at the last level, or before the level is climbed, buys nothing.
    if (upgradeSO->IsLastEvolution(save) || !upgradeSO->IsEvolutionComplete(save)) return;
    if (curPrice > 0) {
        // Asked again at the click, because the wallet may have changed since the button was last
        // drawn.
        if (!wallet->HasEnough(SO::EResourceType::Pearl, curPrice)) return;
        wallet->Withdraw(SO::EResourceType::Pearl, curPrice);
    }
    if (!upgradeSO->Evolve(save)) return;
    // Read after Evolve has succeeded, so the event carries the index the save holds from now on.
    if (auto* analytics = Analytics::AnalyticsManager::Instance()) analytics->SendEvolutionEvent(save.PlayerIndex());
    // The whole panel is refreshed, not just this block, because the stat rows depend on the
    // harpoon level too. ClearUpgrade goes first so that UpdateInfo draws from the cleared state.
    if (UiUpgradePanel* panel = uiUpgradePanel.Get()) {
        panel->ClearUpgrade();
        panel->UpdateInfo();
    }
    if (hapticService) hapticService->PlayHaptic();
}

}  // namespace Content::Scripts::UI::Upgrades
