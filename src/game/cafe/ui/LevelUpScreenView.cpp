/*
 * Runs the level-up panel from the experience service's level event. Construct subscribes to it;
 * each event then plays the fanfare, opens the panel, empties the old list and fills a new one,
 * and the same step that fills the list pays the money into the wallet. SetData supplies the
 * texts, the entry layout and the close button.
 */
#include "game/cafe/ui/LevelUpScreenView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSprites.h"
#include "game/cafe/ui/ScreenSound.h"
#include "game/cafe/ui/UIRewardResourceView.h"
#include "game/config/LevelUpRewardsConfig.h"
#include "game/economy/ExperienceService.h"
#include "game/economy/Wallet.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace Content::Scripts::UI::Views {

Engine::Transform* LevelUpScreenView::RewardsParent() const {
    Engine::GameObject* go = rewardsParent.Get();
    return go ? &go->GetTransform() : nullptr;
}

void LevelUpScreenView::SetData(Parts parts) {
    config = parts.config;
    moneyAmountText = parts.moneyAmountText;
    levelText = parts.levelText;
    rewardEntry = std::move(parts.rewardEntry);
    rewardsParent = parts.rewardsParent ? &parts.rewardsParent->GetGameObject() : nullptr;
    fallbackIcon = std::move(parts.fallbackIcon);
    closeBtn = parts.closeBtn;
    // Without a button the stored subscription is reset to an empty one, so no handler from an
    // earlier SetData stays in the member.
    closeSubscription = closeBtn ? closeBtn->OnClick.Add([this] { PressClose(); }) : Engine::Subscription{};
}

void LevelUpScreenView::Construct(Player::Caffe::Wallet& w, Services::ExperienceService& experience,
                                  Services::AudioService* audio) {
    wallet = &w;
    experienceService = &experience;
    audioService = audio;
    levelSubscription = experience.OnLevelChanged.Add([this] { HandleLevelChange(); });
}

void LevelUpScreenView::PlayClick() { UI::PlayClick(audioService); }

// Needs Construct to have run, as the experience service and the wallet are used without a null
// check. CurrentLevel counts from zero: at 2 the title reads "Level 3" and the reward is looked up
// at 1, the step that led from the second level to the third.
void LevelUpScreenView::HandleLevelChange() {
    if (audioService) audioService->PlayFxSound(Sounds::ESoundFxType::LevelUp, Engine::Vector3{0.0f});
    Show();
    ClearRewards();
    const int level = experienceService->CurrentLevel();
    if (Engine::Text* t = levelText.Get()) t->SetText(fmt::format("Level {}", level + 1));
    GenerateRewards(level - 1);
}

void LevelUpScreenView::ClearRewards() {
    Engine::Transform* parent = RewardsParent();
    if (!parent) return;
    // The children are gathered first so that the loop below does not walk the parent's own list
    // while its objects are switched off and destroyed.
    std::vector<Engine::GameObject*> children;
    for (Engine::Transform* child : parent->Children()) children.push_back(&child->GetGameObject());
    for (Engine::GameObject* child : children) {
        // Out of the list's layout at once; gone at the end of the frame.
        child->SetActive(false);
        GetWorld().Destroy(child);
    }
}

// Every call pays, so call it once per level gained. Without a config it returns before the
// payment; without a list parent only the entries are left out and the money is still added.
void LevelUpScreenView::GenerateRewards(int level) {
    if (!config) {
        Engine::Log::Error("LevelUpScreenView: no level-up rewards to show");
        return;
    }
    const SO::LevelRewardData& reward = config->GetDataFor(level);
    if (Engine::Transform* parent = RewardsParent()) {
        for (const auto& marker : reward.markers) {
            if (!marker.asset) continue;
            const std::string& icon = marker->UIIcon;
            UIRewardResourceView* entry = CreateRewardEntry(rewardEntry, *parent);
            // An empty icon name and one the sprite table does not know both end in the fallback.
            // The amount is 0 because the entry shows the area's name, set next.
            entry->Init(0, !icon.empty() && Engine::UiSprites::IsKnown(icon) ? icon : fallbackIcon);
            entry->SetText(marker->Name);
        }
    }
    if (Engine::Text* t = moneyAmountText.Get()) t->SetText(std::to_string(reward.moneyAmount));
    wallet->Add(SO::EResourceType::Money, reward.moneyAmount);
}

}  // namespace Content::Scripts::UI::Views
