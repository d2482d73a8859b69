/*
 * Presents the dive's rewards and credits the experience when the panel closes. Show reads the
 * pending experience and resources from the reward service, builds the list and starts the bar's
 * tween, which calls UpdateExpVisuals with each value. Hide moves the same experience amount from
 * the reward service to the experience service. Both methods run the base panel's version first.
 */
#include "game/cafe/ui/RewardScreenView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cafe/rewards/RewardService.h"
#include "game/cafe/ui/ScreenSound.h"
#include "game/cafe/ui/UIRewardResourceView.h"
#include "game/economy/ExperienceService.h"

#include <algorithm>
#include <cstdint>
#include <fmt/format.h>

namespace Content::Scripts::UI::Views {

Engine::Transform* RewardScreenView::RewardsParent() const {
    Engine::GameObject* go = rewardsParent.Get();
    return go ? &go->GetTransform() : nullptr;
}

void RewardScreenView::SetData(Parts parts) {
    accumulatedExpText = parts.accumulatedExpText;
    currentLevelText = parts.currentLevelText;
    rewardEntry = std::move(parts.rewardEntry);
    rewardResourceData = std::move(parts.rewardResourceData);
    rewardsParent = parts.rewardsParent ? &parts.rewardsParent->GetGameObject() : nullptr;
    experienceFill = parts.experienceFill;
    closeBtn = parts.closeBtn;
    closeSubscription = closeBtn ? closeBtn->OnClick.Add([this] { PressClose(); }) : Engine::Subscription{};
}

void RewardScreenView::Construct(Services::Caffe::RewardService& rewards, Services::ExperienceService& experience,
                                 Services::AudioService* audio) {
    rewardService = &rewards;
    experienceService = &experience;
    audioService = audio;
}

void RewardScreenView::PlayClick() { UI::PlayClick(audioService); }

void RewardScreenView::Show() {
    UIPanelScreen::Show();
    if (!rewardService || !experienceService) return;
    accumulatedExp = rewardService->GetAccumulatedExp();
    // Taken as a copy, because the claim below is made before the list is built from it.
    const std::deque<ResourceData> shown = rewardService->GetResources();
    // The fish and pearls are in the wallet already: once shown they are done with. The
    // experience waits in the save until the close credits it.
    rewardService->ClaimShownResources();
    CreateRewards(shown);
    if (Engine::Text* t = accumulatedExpText.Get()) t->SetText(fmt::format("+{}", accumulatedExp));
    if (Engine::Text* t = currentLevelText.Get()) t->SetText(std::to_string(experienceService->CurrentLevel() + 1));
    // The experience is not credited yet, so the bar's end is the sum: 120 held and 30 earned give
    // 150. Each part becomes a float before the addition, so the sum cannot overflow an int.
    AnimateExperienceBar(static_cast<float>(experienceService->CurrentExperience()) + static_cast<float>(accumulatedExp));
}

void RewardScreenView::CreateRewards(const std::deque<ResourceData>& list) {
    Engine::Transform* parent = RewardsParent();
    if (!parent) return;
    for (const ResourceData& entry : list) {
        // The first icon with the entry's type wins; a resource without one still gets its entry,
        // with an empty sprite name.
        auto icon = std::find_if(rewardResourceData.begin(), rewardResourceData.end(),
                                 [&](const ResourceRewardData& d) { return d.type == entry.Id(); });
        CreateRewardEntry(rewardEntry, *parent)->Init(entry.Amount(), icon != rewardResourceData.end() ? icon->sprite : "");
    }
}

// Starts from the last value drawn, which is 0 for a new panel. The earlier tween is stopped first
// so that two do not write to the same bar, and the new one is linked to this object because its
// callback uses the view.
void RewardScreenView::AnimateExperienceBar(float experience) {
    running.Kill();
    running = Engine::Tweens::Float(static_cast<float>(cachedExperience), experience, AnimationDuration,
                                    [this](float v) { UpdateExpVisuals(v); })
                  .SetLink(&GetGameObject());
}

// The level is looked up with the whole number, while the fill uses the fraction too, which keeps
// the bar smooth. EndExperience serves as the length of the level, not its end: with a start of
// 100 and a length of 50, a value of 125 fills half.
void RewardScreenView::UpdateExpVisuals(float value) {
    const int e = static_cast<int>(value);
    const Services::ExperienceService::ExperienceData d = experienceService->GetData(e);
    if (Engine::Text* t = currentLevelText.Get()) t->SetText(fmt::format("{0}", d.Level + 1));
    // The span of the level in wide integers: the last level's goal is the largest int.
    const int64_t span = static_cast<int64_t>(d.EndExperience);
    // A level whose end would pass the int range shows an empty bar: a start of 1000 with a length
    // of 2147483647 adds up to 2147484647. A length of zero or less is refused too, which keeps
    // the division valid.
    const bool usable = span > 0 && static_cast<int64_t>(d.StartExperience) + span <= INT32_MAX;
    if (Engine::Image* f = experienceFill.Get())
        f->SetFillAmount(usable ? std::clamp((value - static_cast<float>(d.StartExperience)) / static_cast<float>(span),
                                             0.0f, 1.0f)
                                : 0.0f);
    // Remembered at each step, so a run that is cut short continues from where the bar stood.
    cachedExperience = e;
}

void RewardScreenView::Hide() {
    UIPanelScreen::Hide();
    OnRewardClaim.Invoke();
    if (!experienceService) return;
    // The amount is taken out and the member cleared before any credit, so a second Hide, or one
    // reached from a handler of Add, credits 0.
    const int credit = accumulatedExp;
    accumulatedExp = 0;
    // Out of the save's record and into the total together: a stop can lose neither, nor count it twice.
    if (rewardService && credit > 0) rewardService->ClaimExperience(credit);
    experienceService->Add(credit);
}

}  // namespace Content::Scripts::UI::Views
