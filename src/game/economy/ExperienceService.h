#pragma once

#include "engine/core/Event.h"
#include "game/economy/ExperienceStorageSO.h"

namespace Content::Scripts::Storage {
class StorageService;
}

namespace Content::Scripts::Services {

// The player's total experience and level (0-based; shown and compared as level + 1), and the
// visitor economy of the current level. One per scene; the totals live in the save object.
class ExperienceService {
public:
    // The view of one experience total within its level.
    struct ExperienceData {
        int Experience = 0;
        int StartExperience = 0;  // total at which the level began
        int EndExperience = 0;    // experience this level needs, not a total
        int Level = 0;

        // Progress through the level, 0 to 1.
        float LevelExperienceFactor() const;
    };

    ExperienceService(const SO::ExperienceStorageSO& config, Storage::StorageService& storageService);

    void Init();
    // Adds |amount|: experience never goes down.
    void Add(int amount);
    // `neededLevel` is as shown to the player (from 1); 0 and 1 are always met.
    bool HasEnoughLevel(int neededLevel) const { return level + 1 >= neededLevel; }
    ExperienceData GetData(int experience) const;

    int GetVisitorFoodAmount() const;
    int GetVisitorRewardMoney() const;
    int GetReceptionReward() const;

    int CurrentExperience() const { return experience; }
    int CurrentLevel() const { return level; }

    Engine::Event<int> OnExperienceChanged;
    Engine::Event<> OnLevelChanged;

private:
    static void SendLevelStarted(int shownLevel);

    const SO::ExperienceStorageSO& config;
    Storage::StorageService& storageService;
    int experience = 0;
    int level = 0;
};

}  // namespace Content::Scripts::Services
