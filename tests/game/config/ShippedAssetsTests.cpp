#include "engine/core/Log.h"
#include "game/config/AssetDatabase.h"
#include "game/economy/ExperienceStorageSO.h"

#include <gtest/gtest.h>

using namespace Content::Scripts;

// The game data that ships must load without errors or warnings, and make sense as a game.
TEST(ShippedAssetsTest, LevelTableLoadsCleanAndGrows) {
    Engine::LogCapture log;
    Config::AssetDatabase db(REEF_SOURCE_ASSETS);
    const auto& table = db.Load<SO::ExperienceStorageSO>("ExperienceStorageConfig");
    EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Warning), 0);
    ASSERT_GE(table.data.size(), 25u);
    for (size_t i = 1; i < table.data.size(); ++i) {
        EXPECT_GE(table.data[i].Experience, table.data[i - 1].Experience) << "level " << i;
        EXPECT_GE(table.data[i].VisitorsOptions.money, table.data[i - 1].VisitorsOptions.money) << "level " << i;
    }
}
