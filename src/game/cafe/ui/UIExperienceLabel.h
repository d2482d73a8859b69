#pragma once

#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/di/Injectable.h"
#include "engine/tween/Tween.h"
#include "game/economy/ExperienceService.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Content::Scripts::UI {

// The HUD's level badge: "Lvl 3", the experience into the level over the level's goal (50/200),
// and a bar. When experience comes in the bar runs up in half a second, counting through every
// level it passes. With the debug keys on, W, E and R add 1, 5 and 150 experience.
class UIExperienceLabel : public Engine::Injectable<UIExperienceLabel> {
public:
    static constexpr float AnimationDuration = 0.5f;  // seconds of the bar's run

    struct Parts {
        Engine::Image* experienceFill = nullptr;  // a fill image, 0..1
        Engine::Text* experienceAmountText = nullptr;
        Engine::Text* levelText = nullptr;
    };
    void SetData(const Parts& parts);
    void Construct(Services::ExperienceService& experienceService);

    void Init();
    void InitVisuals();
    void AnimateExperienceBar(int experience);
    void UpdateVisuals(float value);
    void Update() override;

    int CachedExperience() const { return cachedExperience; }
    int CachedLevel() const { return cachedLevel; }

private:
    void ShowTexts(const Services::ExperienceService::ExperienceData& d);

    Engine::Ref<Engine::Image> experienceFill;
    Engine::Ref<Engine::Text> experienceAmountText;
    Engine::Ref<Engine::Text> levelText;
    Services::ExperienceService* experienceService = nullptr;
    int cachedExperience = 0;
    int cachedLevel = 0;
    Engine::Subscription experienceSubscription;
    Engine::Tween running;
};

}  // namespace Content::Scripts::UI
