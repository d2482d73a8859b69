/*
 * Checks how the step indexes in a diver's save become stat values, prices and evolution levels
 * through the upgrade table. Most tests build a small table in memory, set indexes on a SaveData
 * and pass it to the table; buying a step or evolving changes the save, while the table itself
 * stays const. Log captures are opened before the reads whose warnings they count. The last two
 * tests go through AssetDatabase instead, first with JSON written to a temporary folder and then
 * with the shipped asset.
 */
#include "engine/core/Log.h"
#include "game/config/AssetDatabase.h"
#include "game/upgrades/PlayerSeaUpgradeSO.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace {

using namespace Content::Scripts::SO::Upgrades;
using SaveData = PlayerSeaUpgradeSO::SaveData;

// A level whose every ladder has `steps` steps; step k of stat s has value base + k (prices 10 × k).
PlayerLevel Level(int steps, float base, int price = 0) {
    PlayerLevel l;
    l.Price = price;
    for (int k = 0; k < steps; ++k) {
        // The five ladders lie 100 apart, so a method that reads the wrong stat gives a number
        // that cannot pass for the right one: with base 1, step 2 is 3 for damage but 303 for fire
        // rate.
        const float v = base + static_cast<float>(k);
        l.DamageLevels.push_back({v, 10 * k});
        l.OxygenLevels.push_back({v + 100.0f, 10 * k});
        l.MoveSpeedLevels.push_back({v + 200.0f, 10 * k});
        l.FireRateLevels.push_back({v + 300.0f, 10 * k});
        l.HealthLevel.push_back({v + 400.0f, 10 * k});
    }
    return l;
}

// Evolution levels with 3 and then 4 steps per stat, as in the worked example of the panel.
PlayerSeaUpgradeSO ThreeThenFour() {
    PlayerSeaUpgradeSO so;
    // Damage runs 1, 2, 3 on the first level and 11 to 14 on the second. The 25 sits on the second
    // level because a level's price is what it costs to evolve into it.
    so.PlayerLevels = {Level(3, 1.0f), Level(4, 11.0f, 25)};
    return so;
}

TEST(PlayerSeaUpgradeTest, FreshSaveGivesStepZeroOfTheFirstLevel) {
    const PlayerSeaUpgradeSO so = ThreeThenFour();
    const SaveData fresh;
    struct Case {
        EUpgradeType type;
        float value;
    };
    for (const Case& c : {Case{EUpgradeType::Damage, 1.0f}, Case{EUpgradeType::Oxygen, 101.0f},
                          Case{EUpgradeType::MoveSpeed, 201.0f}, Case{EUpgradeType::FireRate, 301.0f},
                          Case{EUpgradeType::Health, 401.0f}}) {
        EXPECT_FLOAT_EQ(so.GetValue(c.type, fresh), c.value) << UpgradeTypeName(c.type);
        const auto state = so.GetStepState(c.type, fresh);
        EXPECT_FALSE(state.IsMax);
        // Neighbouring steps differ by exactly 1 in these tables, so the next value shows that the
        // step after the saved one was read.
        EXPECT_FLOAT_EQ(state.NextValue, c.value + 1.0f);
        EXPECT_EQ(state.Price, 10);  // step 1's price; step 0's is never asked
    }
    EXPECT_EQ(so.EvolutionPrice(fresh), 25);
}

TEST(PlayerSeaUpgradeTest, OverallStepNumbersCountTheEarlierLevels) {
    const PlayerSeaUpgradeSO so = ThreeThenFour();
    struct Case {
        int playerIndex, damageIndex, shown, max;
    };
    // The shown number is the steps of the earlier levels plus the saved index plus one: level 1,
    // step 0 gives 3 + 0 + 1 = 4. The maximum stops at the current level, so it is 3 on the first
    // level and 3 + 4 = 7 on the second.
    const Case cases[] = {{0, 0, 1, 3}, {0, 2, 3, 3}, {1, 0, 4, 7}, {1, 3, 7, 7}};
    for (const Case& c : cases) {
        SaveData save;
        save.SetPlayerIndex(c.playerIndex);
        save.SetDamageIndex(c.damageIndex);
        const auto step = so.GetOverallStep(EUpgradeType::Damage, save);
        EXPECT_EQ(step.Level, c.shown) << c.playerIndex << "/" << c.damageIndex;
        EXPECT_EQ(step.Max, c.max) << c.playerIndex << "/" << c.damageIndex;
    }
}

TEST(PlayerSeaUpgradeTest, LastStepIsMaxAndRaisingStopsThere) {
    const PlayerSeaUpgradeSO so = ThreeThenFour();
    SaveData save;
    EXPECT_TRUE(so.RaiseStep(EUpgradeType::Oxygen, save));
    EXPECT_TRUE(so.RaiseStep(EUpgradeType::Oxygen, save));
    // With three steps only two raises can succeed. The third reports false and leaves the index
    // at 2.
    EXPECT_FALSE(so.RaiseStep(EUpgradeType::Oxygen, save));
    EXPECT_EQ(save.OxygenIndex(), 2);
    EXPECT_EQ(save.DamageIndex(), 0);  // only the bought stat moved
    const auto state = so.GetStepState(EUpgradeType::Oxygen, save);
    EXPECT_TRUE(state.IsMax);
    EXPECT_EQ(state.Price, 0);
    // On the last step there is no next value to offer, so the current one is repeated and the
    // price is 0.
    EXPECT_FLOAT_EQ(state.NextValue, state.CurrentValue);
    EXPECT_EQ(state.CurLevelEvolution, state.MaxLevelEvolution);
    EXPECT_FALSE(so.IsEvolutionComplete(save));  // the other four are still on step 0
    // RaiseStep is both the condition and the work here: it buys until it returns false. Oxygen is
    // already at its end, so its loop stops at once.
    for (EUpgradeType type : AllUpgradeTypes)
        while (so.RaiseStep(type, save)) {
        }
    EXPECT_TRUE(so.IsEvolutionComplete(save));
}

TEST(PlayerSeaUpgradeTest, EvolutionResetsEveryStatToStepZeroOfTheNextLevel) {
    const PlayerSeaUpgradeSO so = ThreeThenFour();
    SaveData save;
    // Index 2 is the last step of the first level's ladders, but a valid middle step in the second
    // level's four. An index that Evolve failed to reset would therefore still read without a
    // warning, which is why the indexes are checked directly.
    for (EUpgradeType type : AllUpgradeTypes) PlayerSeaUpgradeSO::SetSavedIndex(type, save, 2);
    // Rebound is saved beside the stats but is not reset with them: the 5 must come through the
    // evolution unchanged.
    save.SetReboundIndex(5);
    ASSERT_TRUE(so.Evolve(save));
    EXPECT_EQ(save.PlayerIndex(), 1);
    for (EUpgradeType type : AllUpgradeTypes) {
        EXPECT_EQ(PlayerSeaUpgradeSO::SavedIndex(type, save), 0) << UpgradeTypeName(type);
        EXPECT_EQ(so.GetStepState(type, save).CurLevelEvolution, 0);
    }
    EXPECT_FLOAT_EQ(so.GetValue(EUpgradeType::Damage, save), 11.0f);
    EXPECT_EQ(save.ReboundIndex(), 5);
    // The last level has nowhere further to go.
    EXPECT_TRUE(so.IsLastEvolution(save));
    EXPECT_EQ(so.EvolutionPrice(save), 0);
    EXPECT_FALSE(so.Evolve(save));
    EXPECT_EQ(save.PlayerIndex(), 1);
}

TEST(PlayerSeaUpgradeTest, SavedIndexesPastTheTablesReadAsTheNearestStepWithOneWarning) {
    const PlayerSeaUpgradeSO so = ThreeThenFour();
    Engine::LogCapture log;
    struct Case {
        int playerIndex, damageIndex, healthIndex;
        float damage, health;
    };
    // An old save from longer tables, an edited one with negatives, a level past the list.
    const Case cases[] = {{0, 7, 0, 3.0f, 401.0f}, {0, -4, -1, 1.0f, 401.0f}, {9, 9, 1, 14.0f, 412.0f},
                          {-2, 1, 1, 2.0f, 402.0f}};
    // The level is brought into range first, then the step within that level's ladder. For {9, 9,
    // 1} that means level 1, damage step 3 (11 + 3 = 14) and health step 1 (411 + 1 = 412); for
    // {-2, 1, 1} it means level 0 with both steps kept.
    for (const Case& c : cases) {
        log.Clear();
        SaveData save;
        save.SetPlayerIndex(c.playerIndex);
        save.SetDamageIndex(c.damageIndex);
        save.SetHealthIndex(c.healthIndex);
        EXPECT_FLOAT_EQ(so.GetValue(EUpgradeType::Damage, save), c.damage) << c.playerIndex << "/" << c.damageIndex;
        EXPECT_FLOAT_EQ(so.GetValue(EUpgradeType::Health, save), c.health) << c.playerIndex << "/" << c.damageIndex;
        (void)so.GetStepState(EUpgradeType::Damage, save);
        (void)so.GetOverallStep(EUpgradeType::Damage, save);
        // Four reads of one save must warn once, even when two of its indexes are out of range.
        // The same table serves the whole loop, so the next bad save still has to get its own
        // warning.
        EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Warning), 1) << c.playerIndex << "/" << c.damageIndex;
        EXPECT_TRUE(log.ContainsPrefix("Saved diver upgrades outside the upgrade table: "));
    }
    // A mended step is what a purchase starts from.
    SaveData save;
    save.SetDamageIndex(-3);
    EXPECT_TRUE(so.RaiseStep(EUpgradeType::Damage, save));
    // The -3 is read as step 0 and then raised, giving 1 rather than -2. Below, 40 is read as step
    // 2, already the last, so nothing can be bought.
    EXPECT_EQ(save.DamageIndex(), 1);
    save.SetDamageIndex(40);
    EXPECT_FALSE(so.RaiseStep(EUpgradeType::Damage, save));
    EXPECT_EQ(so.GetOverallStep(EUpgradeType::Damage, save).Level, 3);
}

TEST(PlayerSeaUpgradeTest, AGoodSaveSaysNothing) {
    const PlayerSeaUpgradeSO so = ThreeThenFour();
    Engine::LogCapture log;
    SaveData save;
    save.SetPlayerIndex(1);
    save.SetFireRateIndex(3);
    // Step 3 exists only on the second level, where fire rate starts at 311, so 314 shows that the
    // saved level was used.
    EXPECT_FLOAT_EQ(so.GetValue(EUpgradeType::FireRate, save), 314.0f);
    EXPECT_EQ(log.Lines().size(), 0u);
}

namespace fs = std::filesystem;

// A throwaway asset root holding one upgrade table, removed when the object goes out of scope. The
// random suffix keeps runs at the same time out of each other's folders.
struct TableFile {
    fs::path root = fs::temp_directory_path() / ("diver-upgrades-" + std::to_string(std::random_device{}()));
    TableFile(const std::string& text) {
        fs::create_directories(root / "config");
        // The stream is a temporary, so it is closed and its text written out by the end of this
        // statement, before a database opens the file.
        std::ofstream(root / "config" / "PlayerSeaUpgrade.json") << text;
    }
    ~TableFile() {
        // With an error code remove_all reports a failed removal instead of throwing, which must
        // not happen in a destructor.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

TEST(PlayerSeaUpgradeTest, TablesWithoutLevelsOrWithAnEmptyLadderAreRefusedNamingTheKey) {
    const std::string step = R"({"Damage":1,"Price":0})";
    // Only the damage ladder varies; the other four each have one valid step, so a refusal can
    // only be about damage.
    auto level = [&](const std::string& damage) {
        return R"({"Price":0,"DamageLevels":)" + damage + R"(,"OxygenLevels":[{"Oxygen":30,"Price":0}],)" +
               R"("MoveSpeedLevels":[{"MoveSpeed":3,"Price":0}],"FireRateLevels":[{"FireRate":1,"Price":0}],)" +
               R"("HealthLevel":[{"Health":100,"Price":0}]})";
    };
    struct Case {
        std::string text, key;
    };
    // The expected keys go one level deeper each time: the list of levels, one ladder in it, and
    // one field of one step. The message must contain that whole path.
    const Case cases[] = {{R"({"PlayerLevels":[]})", "PlayerLevels"},
                          {"{\"PlayerLevels\":[" + level("[]") + "]}", "PlayerLevels[0].DamageLevels"},
                          {"{\"PlayerLevels\":[" + level("[{\"Damage\":1,\"Price\":-5}]") + "]}",
                           "PlayerLevels[0].DamageLevels[0].Price"}};
    for (const Case& c : cases) {
        TableFile file(c.text);
        Content::Scripts::Config::AssetDatabase db(file.root);
        try {
            db.Load<PlayerSeaUpgradeSO>("PlayerSeaUpgrade");
            // Reached only if a bad table loads. An exception other than ConfigError is not caught
            // below, so it fails the test too.
            ADD_FAILURE() << "loaded: " << c.text;
        } catch (const Content::Scripts::Config::ConfigError& e) {
            EXPECT_NE(std::string(e.what()).find(c.key), std::string::npos) << e.what();
        }
    }
    // The same builder with one valid step must load, which shows that the refusals above come
    // from the damage ladder and not from the surrounding JSON.
    TableFile good("{\"PlayerLevels\":[" + level("[" + step + "]") + "]}");
    Content::Scripts::Config::AssetDatabase db(good.root);
    EXPECT_EQ(db.Load<PlayerSeaUpgradeSO>("PlayerSeaUpgrade").PlayerLevels.size(), 1u);
}

// The shipped table: three evolution levels, every ladder 3 to 5 steps that each make the diver
// better (a shorter cooldown for the fire rate) for a higher price than the step before.
TEST(PlayerSeaUpgradeTest, ShippedTableHasThreeLevelsOfClimbingLadders) {
    Content::Scripts::Config::AssetDatabase db(REEF_SOURCE_ASSETS);
    const PlayerSeaUpgradeSO& so = db.Load<PlayerSeaUpgradeSO>("PlayerSeaUpgrade");
    ASSERT_EQ(so.PlayerLevels.size(), 3u);
    for (size_t i = 0; i < so.PlayerLevels.size(); ++i) {
        const PlayerLevel& level = so.PlayerLevels[i];
        if (i > 0) {
            EXPECT_GT(level.Price, so.PlayerLevels[i - 1].Price);
        }
        for (EUpgradeType type : AllUpgradeTypes) {
            const int n = level.StepCount(type);
            EXPECT_GE(n, 3) << i << " " << UpgradeTypeName(type);
            EXPECT_LE(n, 5) << i << " " << UpgradeTypeName(type);
            for (int k = 1; k < n; ++k) {
                const float gain = level.StepValue(type, k) - level.StepValue(type, k - 1);
                // A better fire rate is a smaller number, so its sign is turned: going from 1.0 to
                // 0.5 gives a gain of -0.5, which counts as +0.5.
                EXPECT_GT(type == EUpgradeType::FireRate ? -gain : gain, 0.0f) << i << " " << UpgradeTypeName(type) << k;
                // Prices are compared from step 2 on, because step 0 is never bought and its price
                // sets no bound for step 1.
                if (k > 1) {
                    EXPECT_GT(level.StepPrice(type, k), level.StepPrice(type, k - 1));
                }
            }
        }
    }
}

}  // namespace
