#include "game/config/LevelUpRewardsConfig.h"

#include <gtest/gtest.h>

#include <limits>

using Content::Scripts::SO::LevelUpRewardsConfig;

TEST(LevelRewardsTest, IndexInsideTheListElseTheMaxLevelReward) {
    LevelUpRewardsConfig config;
    for (int m : {50, 70, 90}) config.levelRewards.push_back({{}, m});
    config.maxLevelReward.moneyAmount = 500;
    struct Case {
        int level, money;
    };
    // A negative index counts from its absolute value; one beyond the list gets the max reward, not a crash.
    const Case cases[] = {{0, 50}, {2, 90}, {3, 500}, {40, 500}, {-1, 70}, {-2, 90}, {-3, 500},
                          {std::numeric_limits<int>::min(), 500}};
    for (const Case& c : cases) EXPECT_EQ(config.GetDataFor(c.level).moneyAmount, c.money) << c.level;
}
