#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/di/Injectable.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiLayout.h"
#include "game/config/EResourceType.h"
#include "game/frame/save/SavesDataObject.h"
#include "game/frame/ui/UIPanelScreen.h"

#include <deque>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Button;
class Image;
class Text;
class Transform;
}  // namespace Engine
namespace Content::Scripts::Services {
class AudioService;
class ExperienceService;
namespace Caffe {
class RewardService;
}
}  // namespace Content::Scripts::Services

namespace Content::Scripts::UI::Views {

// The icon of one resource in the reward list.
struct ResourceRewardData {
    SO::EResourceType type = SO::EResourceType::Money;
    std::string sprite;
};

// The catch of the last dive, shown on the return to the cafe: one entry per resource with its
// amount, "+" and the experience earned, and the level bar counting up from nothing to the new
// total. Closing it lets the guided tasks start, then credits the experience (which may open
// the level-up panel).
//
// The experience stays in the save until it is credited: a game stopped with the panel open shows
// the panel again on the next start, with the experience alone (the fish and pearls were already
// in the wallet and have been shown).
class RewardScreenView : public Engine::Injectable<RewardScreenView, Base::UIPanelScreen> {
public:
    static constexpr float AnimationDuration = 1.5f;  // seconds of the bar's run
    using ResourceData = Save::SavesDataObject::ResourceSaveData::ResourceData;

    struct Parts {
        Engine::Text* accumulatedExpText = nullptr;
        Engine::Text* currentLevelText = nullptr;
        Engine::UiLayoutNode rewardEntry;
        std::vector<ResourceRewardData> rewardResourceData;
        Engine::Transform* rewardsParent = nullptr;
        Engine::Image* experienceFill = nullptr;
        Engine::Button* closeBtn = nullptr;
    };
    void SetData(Parts parts);
    void Construct(Services::Caffe::RewardService& rewardService, Services::ExperienceService& experienceService,
                   Services::AudioService* audioService);

    void Show() override;
    void Hide() override;
    void CreateRewards(const std::deque<ResourceData>& list);
    void AnimateExperienceBar(float experience);
    void UpdateExpVisuals(float value);

    int AccumulatedExp() const { return accumulatedExp; }
    int CachedExperience() const { return cachedExperience; }
    Engine::Transform* RewardsParent() const;

    // After the panel has closed (before the experience is credited).
    Engine::Event<> OnRewardClaim;

protected:
    void PlayClick() override;

private:
    Engine::Ref<Engine::Text> accumulatedExpText;
    Engine::Ref<Engine::Text> currentLevelText;
    Engine::UiLayoutNode rewardEntry;
    std::vector<ResourceRewardData> rewardResourceData;
    Engine::Ref<Engine::GameObject> rewardsParent;  // its transform is the list
    Engine::Ref<Engine::Image> experienceFill;
    Engine::Ref<Engine::Button> closeBtn;
    Services::Caffe::RewardService* rewardService = nullptr;
    Services::ExperienceService* experienceService = nullptr;
    Services::AudioService* audioService = nullptr;
    int accumulatedExp = 0;
    int cachedExperience = 0;
    Engine::Tween running;
    Engine::Subscription closeSubscription;
};

}  // namespace Content::Scripts::UI::Views
