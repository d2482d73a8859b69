/*
 * Runs ExperienceService against a small three-row table and the fixture's in-memory save. The
 * tests follow a total from Add to the saved value, the level derived from it, the listeners'
 * calls and the analytics line in the log, then check the rewards and food orders that depend on
 * the level. A service picks up the save when it is built, so saved totals and launch flags must
 * be set before that.
 */
#include "EconomyFixture.h"
#include "engine/core/Random.h"
#include "game/economy/ExperienceService.h"

#include <set>

using Content::Scripts::Services::ExperienceService;
using Content::Scripts::SO::ExperienceStorageSO;

namespace {

// Requirements 100, 200, 300: levels start at totals 0, 100, 300 and 600.
class ExperienceServiceTest : public EconomyFixture {
protected:
    // The base must run first, since it creates the save used below.
    void SetUp() override {
        EconomyFixture::SetUp();
        int i = 0;
        // `i` goes up after each push, so the rows' options are {1, 2, 10, 5}, {2, 3, 20, 10} and
        // {3, 4, 30, 15}: least and most food, visitor money, reception reward.
        for (int r : {100, 200, 300}) table.data.push_back({r, {1 + i, 2 + i, 10 * (i + 1), 5 * (i + 1)}}), ++i;
        save->General().SetFirstLaunch();  // an existing player unless a test says otherwise
    }
    ExperienceStorageSO table;
};

}  // namespace

TEST_F(ExperienceServiceTest, TotalsToLevelStartEndAndFactor) {
    ExperienceService service(table, *storage);
    struct Case {
        int total, level, start, end;
        float factor;
    };
    // `end` is what the level itself requires, not a total. A total of 150 is 50 into a level that
    // needs 200, so the factor is 50 / 200 = 0.25; at 300 the start and the requirement just
    // happen to be equal.
    const Case cases[] = {
        {0, 0, 0, 100, 0.0f},      {50, 0, 0, 100, 0.5f},     {99, 0, 0, 100, 0.99f},   {100, 1, 100, 200, 0.0f},
        {150, 1, 100, 200, 0.25f}, {299, 1, 100, 200, 0.995f}, {300, 2, 300, 300, 0.0f}, {450, 2, 300, 300, 0.5f},
        // End of the table: the goal is the largest int, the wrapped sum reads as no progress.
        {600, 3, 600, 2147483647, 0.0f}, {5000, 3, 600, 2147483647, 0.0f},
    };
    for (const Case& c : cases) {
        const auto d = service.GetData(c.total);
        EXPECT_EQ(d.Experience, c.total);
        EXPECT_EQ(d.Level, c.level) << c.total;
        EXPECT_EQ(d.StartExperience, c.start) << c.total;
        EXPECT_EQ(d.EndExperience, c.end) << c.total;
        EXPECT_NEAR(d.LevelExperienceFactor(), c.factor, 1e-4f) << c.total;
    }
}

TEST_F(ExperienceServiceTest, FactorStaysInsideZeroToOne) {
    // Unclamped this would be (50 - 100) / 200 = -0.25, and with 400 below it would be 300 / 200 =
    // 1.5.
    ExperienceService::ExperienceData d{50, 100, 200, 1};  // below its level's start
    EXPECT_EQ(d.LevelExperienceFactor(), 0.0f);
    d.Experience = 400;  // past its level's end
    EXPECT_EQ(d.LevelExperienceFactor(), 1.0f);
    // A requirement of zero must not reach the division.
    d.EndExperience = 0;  // a level that needs nothing
    EXPECT_EQ(d.LevelExperienceFactor(), 0.0f);
}

TEST_F(ExperienceServiceTest, AddTakesTheAbsoluteValueAndRaisesLevelOnceForSeveralLevels) {
    ExperienceService service(table, *storage);
    std::vector<int> totals;
    int levelChanges = 0;
    Engine::Subscription experienceChanged = service.OnExperienceChanged.Add([&](int t) { totals.push_back(t); });
    Engine::Subscription levelChanged = service.OnLevelChanged.Add([&] {
        ++levelChanges;
        // The save already holds the new total when listeners hear of the level.
        EXPECT_EQ(save->General().CurExperience(), service.CurrentExperience());
    });

    service.Add(-20);
    service.Add(0);
    EXPECT_EQ(service.CurrentExperience(), 20);
    EXPECT_EQ(levelChanges, 0);
    EXPECT_FALSE(log.ContainsPrefix("Level started : "));

    service.Add(600);  // 620: from level 0 straight past levels 1 and 2
    EXPECT_EQ(service.CurrentLevel(), 3);
    EXPECT_EQ(levelChanges, 1);
    // The reported number is one above CurrentLevel, so level 3 is sent as 4. The levels passed on
    // the way are not reported.
    EXPECT_EQ(log.Count("Level started : 4"), 1);
    EXPECT_EQ(log.Count("Level started : 2") + log.Count("Level started : 3"), 0);
    // Adding zero still notifies the listeners, which is why 20 appears twice.
    EXPECT_EQ(totals, (std::vector<int>{20, 20, 620}));
    EXPECT_EQ(save->General().CurExperience(), 620);
}

TEST_F(ExperienceServiceTest, ExperienceNeverWrapsNegative) {
    ExperienceService service(table, *storage);
    // The absolute value of the smallest int does not fit in an int, so it is held at the largest
    // one.
    service.Add(std::numeric_limits<int>::min());
    EXPECT_EQ(service.CurrentExperience(), std::numeric_limits<int>::max());
    service.Add(10);
    EXPECT_EQ(service.CurrentExperience(), std::numeric_limits<int>::max());
    EXPECT_EQ(service.CurrentLevel(), 3);
}

TEST_F(ExperienceServiceTest, FirstLaunchLineIsSentOncePerNewSave) {
    save->General().SetExperience(0);
    auto fresh = std::make_shared<Content::Scripts::Save::InitialSaveData>();
    storage->SetData(nullptr, fresh);
    // The flag lives in the save and not in the service: the first service built clears it, and
    // the two after it find it cleared and send nothing.
    ASSERT_TRUE(fresh->General().IsFirstLaunch());
    { ExperienceService cafe(table, *storage); }
    { ExperienceService sea(table, *storage); }
    ExperienceService cafeAgain(table, *storage);
    EXPECT_EQ(log.Count("Level started : 1"), 1);
    EXPECT_FALSE(fresh->General().IsFirstLaunch());
}

TEST_F(ExperienceServiceTest, ANewServiceStartsFromTheSavedTotal) {
    save->General().SetExperience(320);
    ExperienceService service(table, *storage);
    EXPECT_EQ(service.CurrentExperience(), 320);
    EXPECT_EQ(service.CurrentLevel(), 2);
    // Required levels count from 1 while CurrentLevel counts from 0, so level 2 meets a
    // requirement of 3 but not of 4.
    EXPECT_TRUE(service.HasEnoughLevel(3));
    EXPECT_FALSE(service.HasEnoughLevel(4));
    EXPECT_TRUE(service.HasEnoughLevel(0));
}

TEST_F(ExperienceServiceTest, VisitorEconomyFollowsTheLevelAndContinuesPastTheTable) {
    ExperienceService service(table, *storage);
    EXPECT_EQ(service.GetVisitorRewardMoney(), 10);
    EXPECT_EQ(service.GetReceptionReward(), 5);
    // A total of 1000 is past 600 and gives level 3, one beyond the last row's index of 2, so that
    // row's 30 and 15 apply.
    service.Add(1000);
    EXPECT_EQ(service.GetVisitorRewardMoney(), 30);
    EXPECT_EQ(service.GetReceptionReward(), 15);
    // Level 3 is past the table: the last entry orders 3 or 4 dishes.
    Engine::Random::SetSeed(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(service.GetVisitorFoodAmount());
    EXPECT_EQ(seen, (std::set<int>{3, 4}));
}

TEST_F(ExperienceServiceTest, FoodAmountCoversMinToMaxBothIncluded) {
    table.data[0].VisitorsOptions.minFood = 2;
    table.data[0].VisitorsOptions.maxFood = 4;
    ExperienceService service(table, *storage);
    std::set<int> seen;
    // With 300 draws over three values, missing one by chance is practically impossible.
    for (int i = 0; i < 300; ++i) seen.insert(service.GetVisitorFoodAmount());
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
    // Changed after the service was built, so this expects it to read the table live. With equal
    // bounds a single draw is enough.
    table.data[0].VisitorsOptions.maxFood = 2;
    EXPECT_EQ(service.GetVisitorFoodAmount(), 2);
}

TEST_F(ExperienceServiceTest, WithoutAnAnalyticsManagerTheReportIsSkippedWithTheErrorLine) {
    // Removed before the service exists, so its report finds no manager.
    for (auto* m : world.World().FindObjectsOfType<Content::Scripts::Analytics::AnalyticsManager>())
        world.World().DestroyImmediate(&m->GetGameObject());
    ExperienceService service(table, *storage);
    service.Add(150);
    // Only the report is lost; the level still rises.
    EXPECT_EQ(service.CurrentLevel(), 1);
    EXPECT_FALSE(log.ContainsPrefix("Level started"));
    EXPECT_TRUE(log.Contains("An instance of Content::Scripts::Analytics::AnalyticsManager is needed in the scene, "
                             "but there is none."));
}
