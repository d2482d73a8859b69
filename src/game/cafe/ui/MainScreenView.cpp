/*
 * Keeps the HUD's counters equal to the wallet and opens the settings panel from its button.
 * SetData and Construct supply the views and services, and Init then subscribes to both events and
 * does the first refresh.
 */
#include "game/cafe/ui/MainScreenView.h"

#include "engine/ui/Button.h"
#include "game/cafe/ui/ScreenSound.h"
#include "game/cafe/ui/SettingMenuView.h"
#include "game/cafe/ui/UIExperienceLabel.h"
#include "game/cafe/ui/UIResourceView.h"
#include "game/economy/Wallet.h"

namespace Content::Scripts::UI {

void MainScreenView::SetData(const Parts& parts) {
    resourceViews.clear();
    for (UIResourceView* v : parts.resourceViews) resourceViews.emplace_back(v);
    experienceLabel = parts.experienceLabel;
    settingsButton = parts.settingsButton;
}

void MainScreenView::Construct(Player::Caffe::Wallet& w, Services::AudioService* audio) {
    wallet = &w;
    audioService = audio;
}

// Without a wallet nothing is connected, not even the settings button.
void MainScreenView::Init(Views::SettingMenuView& settings) {
    if (!wallet) return;
    amountSubscription = wallet->OnAmountChanged.Add([this] { UpdateResourcesViews(); });
    if (UIExperienceLabel* label = experienceLabel.Get()) label->Init();
    UpdateResourcesViews();
    // The handler holds a reference, not the bare argument, and looks the panel up at each click,
    // so a click after the panel is gone only makes the sound.
    Engine::Ref<Views::SettingMenuView> panel = &settings;
    if (Engine::Button* b = settingsButton.Get())
        settingsSubscription = b->OnClick.Add([this, panel] {
            PlayClick(audioService);
            if (Views::SettingMenuView* s = panel.Get()) s->Show();
        });
}

// The change event does not say which resource moved, so every counter is read again by its own
// type.
void MainScreenView::UpdateResourcesViews() {
    if (!wallet) return;
    for (const Engine::Ref<UIResourceView>& view : resourceViews)
        if (UIResourceView* v = view.Get()) v->UpdateAmount(wallet->GetAmount(v->ResourceType()));
}

}  // namespace Content::Scripts::UI
