#include "game/economy/ExperienceService.h"

#include "engine/core/Random.h"
#include "game/audio/AnalyticsManager.h"
#include "game/frame/save/SavesDataObject.h"
#include "game/frame/storage/StorageService.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Content::Scripts::Services {

float ExperienceService::ExperienceData::LevelExperienceFactor() const {
    // The level's end as an int sum that wraps: past the table the goal is the largest int, the
    // sum turns negative and the factor reads 0 — the last level never shows progress.
    const int a = StartExperience;
    const int b = static_cast<int>(static_cast<uint32_t>(StartExperience) + static_cast<uint32_t>(EndExperience));
    if (a == b) return 0.0f;
    const double t = (static_cast<double>(Experience) - a) / (static_cast<double>(b) - a);
    return static_cast<float>(std::clamp(t, 0.0, 1.0));
}

ExperienceService::ExperienceService(const SO::ExperienceStorageSO& configAsset, Storage::StorageService& storage)
    : config(configAsset), storageService(storage) {
    Init();
}

void ExperienceService::Init() {
    auto& general = storageService.SavesDataObject().General();
    experience = general.CurExperience();
    level = config.GetLevel(experience);
    if (general.IsFirstLaunch()) {
        general.SetFirstLaunch();
        SendLevelStarted(1);
    }
}

void ExperienceService::Add(int amount) {
    const int oldLevel = level;
    // |amount| in 64 bits (the smallest int has no positive int), and the total held at the
    // largest int instead of wrapping into negative experience.
    const int64_t gain = amount < 0 ? -static_cast<int64_t>(amount) : amount;
    experience = static_cast<int>(std::min<int64_t>(experience + gain, std::numeric_limits<int>::max()));
    level = config.GetLevel(experience);
    storageService.SavesDataObject().General().SetExperience(experience);
    if (level != oldLevel) {
        SendLevelStarted(level + 1);
        OnLevelChanged.Invoke();
    }
    OnExperienceChanged.Invoke(experience);
}

ExperienceService::ExperienceData ExperienceService::GetData(int total) const {
    ExperienceData d;
    d.Experience = total;
    d.Level = config.GetLevel(total);
    d.StartExperience = config.GetAllPreviousExp(d.Level);
    d.EndExperience = config.GetDataFor(d.Level).Experience;
    return d;
}

int ExperienceService::GetVisitorFoodAmount() const {
    const SO::VisitorData o = config.GetDataFor(level).VisitorsOptions;
    if (o.minFood >= o.maxFood) return o.minFood;
    return Engine::Random::Range(o.minFood, o.maxFood + 1);
}

int ExperienceService::GetVisitorRewardMoney() const { return config.GetDataFor(level).VisitorsOptions.money; }

int ExperienceService::GetReceptionReward() const { return config.GetDataFor(level).VisitorsOptions.receptionReward; }

void ExperienceService::SendLevelStarted(int shownLevel) {
    if (auto* analytics = Analytics::AnalyticsManager::Instance()) analytics->LevelStarted(shownLevel);
}

}  // namespace Content::Scripts::Services
