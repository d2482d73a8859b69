#include "game/config/LevelUpRewardsConfig.h"

#include "game/config/AssetDatabase.h"

#include <cstdlib>
#include <limits>

namespace Content::Scripts::SO {

void LevelRewardData::Read(Config::ConfigReader& r) {
    r.ReadOr("markers", markers, std::vector<Config::AssetRef<MarkerSO>>{});
    r.Read("moneyAmount", moneyAmount, Config::Range<int>{0, 1000000000});
}

void LevelUpRewardsConfig::Read(Config::ConfigReader& r) {
    r.Read("levelRewards", levelRewards);
    r.Read("maxLevelReward", maxLevelReward);
}

const LevelRewardData& LevelUpRewardsConfig::GetDataFor(int level) const {
    // The screen asks with level − 1; a negative index would wrap, so it is read as its size.
    // (The smallest int has no positive counterpart: it is past any list.)
    if (level == std::numeric_limits<int>::min()) return maxLevelReward;
    const size_t index = static_cast<size_t>(std::abs(level));
    if (level < static_cast<int>(levelRewards.size()) && index < levelRewards.size()) return levelRewards[index];
    return maxLevelReward;
}

}  // namespace Content::Scripts::SO
