/*
 * Draws one upgrade row and passes its buy click on to the derived cell. SetData binds the widgets
 * and Init the services. After that, UpdateUi writes the values and hands the price to
 * UpdateBuyBtn, which picks one of three button states: maxed, affordable or too expensive. The
 * base class never spends money; it only stores the price in curPrice, where derived cells can
 * read it.
 */
#include "game/cafe/upgrades/UiUpgradeCell.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cafe/ui/ScreenSound.h"
#include "game/cafe/upgrades/UiTutorialArrow.h"
#include "game/cafe/upgrades/UiUpgradePanel.h"
#include "game/economy/Wallet.h"
#include "game/frame/storage/StorageService.h"
#include "game/frame/utils/MoneyFormat.h"
#include "game/upgrades/PlayerSeaUpgradeSO.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace Content::Scripts::UI::Upgrades {

namespace {
// Self can't be called on a null pointer, so an unset part becomes an empty reference.
Engine::Ref<Engine::GameObject> RefOf(Engine::GameObject* go) { return go ? go->Self() : Engine::Ref<Engine::GameObject>(); }
}  // namespace

void UiUpgradeCell::SetData(const Parts& parts) {
    levelText = parts.levelText;
    valueText = parts.valueText;
    priceText = parts.priceText;
    disabledBtnText = parts.disabledBtnText;
    uiTutorialArrow = parts.uiTutorialArrow;
    btnEnabled = RefOf(parts.btnEnabled);
    btnDisabled = RefOf(parts.btnDisabled);
    btnImage = parts.btnImage;
    btnBuy = parts.btnBuy;
}

void UiUpgradeCell::Init(UiUpgradePanel& panel, const SO::Upgrades::PlayerSeaUpgradeSO& so, Player::Caffe::Wallet& w,
                         Storage::StorageService& storage, std::string disabledLook, Services::HapticService* haptic,
                         Services::AudioService* audio) {
    uiUpgradePanel = &panel;
    upgradeSO = &so;
    wallet = &w;
    storageService = &storage;
    disableMat = std::move(disabledLook);
    hapticService = haptic;
    audioService = audio;
    // The handler calls the virtual OnBuyBtnClick, so the derived cell decides what a click buys.
    if (Engine::Button* b = btnBuy.Get())
        buySubscription = b->OnClick.Add([this] {
            PlayClick(audioService);
            OnBuyBtnClick();
        });
}

std::string UiUpgradeCell::FloatText(float value) {
    if (!std::isfinite(value)) return "0";
    char buffer[64];
    // Without a precision, to_chars writes the fewest digits that read back as the same float, and
    // the fixed format keeps exponents out: 0.00001 stays as it is and doesn't become 1e-05.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (error != std::errc{}) return fmt::format("{}", value);
    return std::string(buffer, end);
}

void UiUpgradeCell::WriteValues(const std::string& now, const std::string& next, bool isMax) {
    Engine::Text* t = valueText.Get();
    if (!t) return;
    if (isMax) t->SetText(now);
    else t->SetText(now + " > <color=#00FF00>" + next + "</color>");
}

void UiUpgradeCell::UpdateValueText(float numNow, float numNext, bool isMax) {
    WriteValues(FloatText(numNow), FloatText(numNext), isMax);
}

void UiUpgradeCell::UpdateUi(float amountNow, float amountNext, float price, bool isMaxLevel) {
    UpdateValueText(amountNow, amountNext, isMaxLevel);
    // Rounds up so a fractional price is never shown or compared as less than it is: 99.2 becomes
    // 100.
    UpdateBuyBtn(static_cast<int>(std::ceil(price)), isMaxLevel);
}

void UiUpgradeCell::UpdateLevelText(int curLevel, int finishLevel) {
    if (Engine::Text* t = levelText.Get()) t->SetText(fmt::format("Level {}/{}", curLevel, finishLevel));
}

// Look and clickability change together, so a greyed button takes no clicks.
void UiUpgradeCell::SetButtonLook(bool enabled) {
    if (Engine::Image* image = btnImage.Get()) {
        if (enabled) image->ClearMaterial();
        else image->SetMaterial(disableMat);
    }
    if (Engine::Button* b = btnBuy.Get()) b->SetInteractable(enabled);
}

// Does nothing before Init, as the code below uses the save, the upgrade data and the wallet
// without further checks.
void UiUpgradeCell::UpdateBuyBtn(int price, bool isMax) {
    if (!IsReady()) return;
    curPrice = price;
    // Hidden first on every path; only a free step below shows it again.
    if (UiTutorialArrow* arrow = uiTutorialArrow.Get()) arrow->Disable();
    if (isMax) {
        SetButtonLook(false);
        if (Engine::GameObject* go = btnDisabled.Get()) go->SetActive(true);
        if (Engine::GameObject* go = btnEnabled.Get()) go->SetActive(false);
        if (Engine::Text* t = disabledBtnText.Get()) {
            const auto& save = storageService->SavesDataObject().PlayerUpgradeData();
            // PlayerIndex counts from zero and the text names the next level counted from one, so
            // index 0 gives "Need Harpoon LVL 2". On the last evolution there is no next level to
            // name.
            t->SetText(upgradeSO->IsLastEvolution(save) ? std::string("MAX")
                                                         : fmt::format("Need Harpoon LVL {}", save.PlayerIndex() + 2));
        }
        return;
    }
    SetButtonLook(true);
    if (Engine::GameObject* go = btnEnabled.Get()) go->SetActive(true);
    if (Engine::GameObject* go = btnDisabled.Get()) go->SetActive(false);
    if (Engine::Text* t = priceText.Get()) t->SetText(curPrice == 0 ? std::string("FREE") : Utils::MoneyFormat::FormatNumber(curPrice));
    if (curPrice == 0)
        if (UiTutorialArrow* arrow = uiTutorialArrow.Get()) arrow->Activate();
    // Comes after the enabled look so it can override it. The price stays readable on the greyed
    // button. A free step passes even with an empty wallet, since 0 < 0 is false.
    if (wallet->GetAmount(SO::EResourceType::Money) < curPrice) SetButtonLook(false);
}

}  // namespace Content::Scripts::UI::Upgrades
