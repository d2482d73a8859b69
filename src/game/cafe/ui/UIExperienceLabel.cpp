/*
 * Shows the player's level and experience, and animates between amounts. Construct supplies the
 * experience service, then Init draws the current state at once and subscribes to changes. A
 * change starts a tween that calls UpdateVisuals with in-between amounts, and each call asks the
 * service which level that amount belongs to. The cached experience is the amount last drawn, so
 * it is where the next run begins.
 */
#include "game/cafe/ui/UIExperienceLabel.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/utils/MoneyFormat.h"

#include <algorithm>
#include <fmt/format.h>

namespace Content::Scripts::UI {

using Utils::MoneyFormat;

void UIExperienceLabel::SetData(const Parts& parts) {
    experienceFill = parts.experienceFill;
    experienceAmountText = parts.experienceAmountText;
    levelText = parts.levelText;
}

void UIExperienceLabel::Construct(Services::ExperienceService& service) { experienceService = &service; }

// Does nothing until Construct has set the service. The first draw comes before the subscription
// so that the first animation starts from the real amount and not from zero.
void UIExperienceLabel::Init() {
    if (!experienceService) return;
    InitVisuals();
    experienceSubscription = experienceService->OnExperienceChanged.Add([this](int e) { AnimateExperienceBar(e); });
}

void UIExperienceLabel::ShowTexts(const Services::ExperienceService::ExperienceData& d) {
    if (Engine::Text* t = experienceAmountText.Get())
        t->SetText(MoneyFormat::FormatNumber(d.Experience - d.StartExperience) + "/" +
                   MoneyFormat::FormatNumber(d.EndExperience));
    // Level counts from zero, so level 2 reads "Lvl 3".
    if (Engine::Text* t = levelText.Get()) t->SetText(fmt::format("Lvl {0}", d.Level + 1));
}

void UIExperienceLabel::InitVisuals() {
    const Services::ExperienceService::ExperienceData d = experienceService->GetData(experienceService->CurrentExperience());
    ShowTexts(d);
    if (Engine::Image* f = experienceFill.Get()) f->SetFillAmount(d.LevelExperienceFactor());
    cachedExperience = d.Experience;
    cachedLevel = d.Level;
}

// A change in mid-run drops the old tween and starts from the amount on screen: if a run from 100
// to 150 has drawn 120, the next one starts at 120 and the bar doesn't jump.
void UIExperienceLabel::AnimateExperienceBar(int experience) {
    running.Kill();
    running = Engine::Tweens::Float(static_cast<float>(cachedExperience), static_cast<float>(experience),
                                    AnimationDuration, [this](float v) { UpdateVisuals(v); })
                  .SetLink(&GetGameObject());
}

void UIExperienceLabel::UpdateVisuals(float value) {
    if (!experienceService) return;
    const int e = static_cast<int>(value);
    const Services::ExperienceService::ExperienceData d = experienceService->GetData(e);
    ShowTexts(d);
    // The fill uses the unrounded value so it moves smoothly while the text shows whole numbers.
    // With a start of 100 and a goal of 200, a value of 150 gives 50 / 200 = 0.25. A zero goal
    // gives an empty bar instead of a division by zero.
    if (Engine::Image* f = experienceFill.Get())
        f->SetFillAmount(d.EndExperience == 0
                             ? 0.0f
                             : std::clamp((value - static_cast<float>(d.StartExperience)) /
                                              static_cast<float>(d.EndExperience),
                                          0.0f, 1.0f));
    cachedExperience = e;
    cachedLevel = d.Level;
}

void UIExperienceLabel::Update() {
    if (!experienceService) return;
    const Engine::Input* input = GetWorld().FindSystem<Engine::Input>();
    if (!input) return;
    if (input->GetDebugKeyDown(Engine::KeyCode::W)) experienceService->Add(1);
    if (input->GetDebugKeyDown(Engine::KeyCode::E)) experienceService->Add(5);
    if (input->GetDebugKeyDown(Engine::KeyCode::R)) experienceService->Add(150);
}

}  // namespace Content::Scripts::UI
