#pragma once

#include "game/config/ConfigReader.h"
#include "game/config/MarkerSO.h"

#include <vector>

namespace Content::Scripts::SO {

// What reaching one level grants: money, and the purchase markers it makes available.
struct LevelRewardData {
    std::vector<Config::AssetRef<MarkerSO>> markers;
    int moneyAmount = 0;

    void Read(Config::ConfigReader& r);
};

// Level-up rewards by level index, with one reward for every level past the list.
class LevelUpRewardsConfig {
public:
    std::vector<LevelRewardData> levelRewards;
    LevelRewardData maxLevelReward;

    // The reward at index |level| while inside the list, else the max-level reward.
    const LevelRewardData& GetDataFor(int level) const;

    void Read(Config::ConfigReader& r);
};

}  // namespace Content::Scripts::SO
