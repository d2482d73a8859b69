/*
 * Drives the analytics component in a test world and reads its effect only through captured log
 * lines. A log capture is opened before any component is created, so the line written on start is
 * seen too. One test checks the exact text and level of each report, the other which instance
 * holds the static access point as scenes come and go.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/audio/AnalyticsManager.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>

using Content::Scripts::Analytics::AnalyticsManager;

TEST(AnalyticsManagerTest, EveryReportIsOneExactInfoLine) {
    TestSupport::TestWorld world;
    Engine::LogCapture log;
    auto* analytics = world.Create("Analytics")->AddComponent<AnalyticsManager>();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "[GA] - Initializing");

    struct Case {
        std::function<void()> report;
        const char* line;
    };
    // Zero, a negative and a large number go through as they are: an ID of -1 still gives "Boss
    // Killed : -1".
    const Case cases[] = {
        {[&] { analytics->LevelStarted(5); }, "Level started : 5"},
        {[&] { analytics->SendSeaStarted(0); }, "Sea started : 0"},
        {[&] { analytics->SendBossKill(2); }, "Boss Killed : 2"},
        {[&] { analytics->SendEvolutionEvent(3); }, "Evolution ID : 3"},
        {[&] { analytics->SendUpgradeEvent("Damage", 3); }, "Upgrade purchased_Damage_3"},
        {[&] { analytics->SendUpgradeEvent("MoveSpeed", 12); }, "Upgrade purchased_MoveSpeed_12"},
        {[&] { analytics->LevelStarted(1000000); }, "Level started : 1000000"},
        {[&] { analytics->SendBossKill(-1); }, "Boss Killed : -1"},
    };
    for (const Case& c : cases) {
        log.Clear();
        c.report();
        ASSERT_EQ(log.Lines().size(), 1u) << c.line;
        EXPECT_EQ(log.Lines()[0].text, c.line);
        EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Info);
    }
    // A design event is accepted but must leave no line at all.
    log.Clear();
    analytics->SendDesignEvent("anything", {{"value", 1}});
    EXPECT_TRUE(log.Lines().empty());
}

TEST(AnalyticsManagerTest, FoundInEachSceneAndASecondOneRemovesItself) {
    TestSupport::TestWorld world;
    Engine::LogCapture log;
    auto& w = world.World();
    // Creation order decides who stays: the second component finds the first one registered and is
    // the one removed.
    w.RegisterScene("Cafe", [](Engine::World& wd, Engine::Scene&) {
        wd.CreateGameObject("CafeAnalytics")->AddComponent<AnalyticsManager>();
        wd.CreateGameObject("Spare")->AddComponent<AnalyticsManager>();
    });
    w.RegisterScene("Sea", [](Engine::World& wd, Engine::Scene&) {
        wd.CreateGameObject("SeaAnalytics")->AddComponent<AnalyticsManager>();
    });

    ASSERT_TRUE(w.LoadSceneNow("Cafe"));
    ASSERT_NE(AnalyticsManager::Instance(), nullptr);
    EXPECT_EQ(AnalyticsManager::Instance()->GetGameObject().Name(), "CafeAnalytics");
    EXPECT_EQ(log.Count("[GA] - Initializing"), 1);
    EXPECT_TRUE(log.Contains(
        "Spare Has been destroyed. Another instance of Content::Scripts::Analytics::AnalyticsManager already exists"));

    ASSERT_TRUE(w.LoadSceneNow("Sea"));
    ASSERT_NE(AnalyticsManager::Instance(), nullptr);
    EXPECT_EQ(AnalyticsManager::Instance()->GetGameObject().Name(), "SeaAnalytics");
    // The log was not cleared between scenes, so 2 is one start per scene, and Spare never
    // announced itself.
    EXPECT_EQ(log.Count("[GA] - Initializing"), 2);
}
