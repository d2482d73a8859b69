// The oxygen supply: its countdown, what adding time does to the maximum, the bubbles oxygen loot
// becomes, the bonus, and the debug keys that only work with --debug-keys.

#include "../../cafe/CafeTestSupport.h"
#include "SeaUpgradeFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "game/frame/boot/AssetFactoryService.h"
#include "game/sea/oxygen/OxygenDrop.h"
#include "game/sea/oxygen/OxygenDropPrefab.h"
#include "game/sea/oxygen/OxygenTimer.h"
#include "game/sea/oxygen/SeaOxygenService.h"
#include "game/sea/pools/SeaPoolService.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {

using namespace Content::Scripts;
using Sea::Oxygen::OxygenDrop;
using Sea::Oxygen::OxygenTimer;
using Sea::Oxygen::SeaOxygenService;

TEST(OxygenTimerTest, RunsDownToZeroOnceAndTimeAddedAfterwardsDoesNotRestartIt) {
    // A new timer is full and already running. GetElapsedTime gives the time that is left, not the
    // time that has passed.
    OxygenTimer timer(1.0f);
    int finished = 0;
    auto sub = timer.OnTimerFinish.Add([&] { ++finished; });
    timer.UpdateTimer(0.4f);
    EXPECT_FLOAT_EQ(timer.GetElapsedTime(), 0.6f);
    // Whole seconds, rounded down: 0.6 reads as 0.
    EXPECT_EQ(timer.GetElapsedTimeString(), "0");
    timer.UpdateTimer(0.6f);  // exactly to zero
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(timer.GetElapsedTime(), 0.0f);
    // The 5 seconds are added to the reading, but the timer has finished for good: enabling it has
    // no effect, and 10.5 further seconds neither lower the 5 nor raise the event again.
    timer.AddTime(5.0f);
    timer.EnableTimer(true);
    timer.UpdateTimer(0.5f);
    timer.UpdateTimer(10.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(timer.GetElapsedTime(), 5.0f);
    EXPECT_FALSE(timer.IsTimer());
}

TEST(OxygenTimerTest, TimeBeyondTheMaximumRaisesItAndBadTimeIsRefused) {
    OxygenTimer timer(10.0f);
    // 10 - 4 leaves 6. Adding 3 gives 9, still under the maximum; adding 4.5 gives 13.5, which
    // becomes the new maximum.
    timer.UpdateTimer(4.0f);
    timer.AddTime(3.0f);  // 9 of 10: the maximum stays
    EXPECT_FLOAT_EQ(timer.MaxTime(), 10.0f);
    timer.AddTime(4.5f);  // 13.5 of 10: the gauge grows with it
    EXPECT_FLOAT_EQ(timer.MaxTime(), 13.5f);
    EXPECT_FLOAT_EQ(timer.GetElapsedTime(), 13.5f);
    EXPECT_EQ(timer.GetElapsedTimeString(), "13");
    Engine::LogCapture log;
    // Refused with one error line each, and the reading stays put. A NaN let through would spoil
    // every later sum and comparison.
    timer.AddTime(-2.0f);
    timer.AddTime(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Error), 2);
    EXPECT_FLOAT_EQ(timer.GetElapsedTime(), 13.5f);
}

// Builds the supply with real pools and storage in a small world, and the diver as a plain object
// for the bubbles to fly to. The service is made by a separate helper so that a test can rebuild
// it with another bubble template.
class SeaOxygenTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Random::SetSeed(5);
        // The world is bound before the container starts, and MakeService can resolve the asset
        // factory only after that.
        container.BindInstance<Engine::World>(tw.World());
        container.Bind<Services::AssetFactoryService>();
        container.Start();
        diver = tw.Create("Diver");
        diver->GetTransform().SetPosition({0.0f, -10.0f, 0.0f});
        // Comes last because it needs both the diver and the started container.
        MakeService(BubbleTemplate());
    }

    static Engine::Prefab BubbleTemplate() { return Sea::Oxygen::OxygenDropPrefab::Make(0.1f, {1, 1, 1, 1}); }

    // The supply with the sea's pools holding `bubble` as their bubble template.
    void MakeService(Engine::Prefab bubble) {
        Engine::GameObject* go = tw.Create("Oxygen");
        auto* pools = go->AddComponent<Services::Sea::SeaPoolService>();
        Services::Sea::SeaPoolService::Templates templates;
        templates.oxygenDrop = std::move(bubble);
        // Templates go in before Construct, and the pools are ready before the service that is
        // handed them.
        pools->SetTemplates(std::move(templates));
        pools->Construct(container.Resolve<Services::AssetFactoryService>());
        service = go->AddComponent<SeaOxygenService>();
        SeaOxygenService::Parts parts;
        // Each bonus is worth half of the current maximum.
        parts.bonusOxygenSO.Scale = 0.5f;
        parts.diver = diver;
        service->SetData(std::move(parts));
        service->Construct(*storage, upgrades, pools, nullptr);
    }

    // A bubble that has landed is switched off and kept in the pool, so counting every OxygenDrop
    // would include those no longer flying.
    int ActiveBubbles() {
        int n = 0;
        for (auto* b : tw.World().FindObjectsOfType<OxygenDrop>()) n += b->GetGameObject().ActiveInHierarchy() ? 1 : 0;
        return n;
    }

    TestSupport::TestWorld tw;
    Engine::Container container;
    Storage::StorageService* storage = CafeTest::MakeStorageService(tw.World());
    // The first number is the oxygen step: a supply of 40 seconds.
    SO::Upgrades::PlayerSeaUpgradeSO upgrades = OxygenTest::OneStepTable(40.0f, 100.0f);
    Engine::GameObject* diver = nullptr;
    SeaOxygenService* service = nullptr;
};

TEST_F(SeaOxygenTest, StartsFullFromTheOxygenUpgradeAndRunsOutOnceInPlayTime) {
    EXPECT_FLOAT_EQ(service->GetStartOxygen(), 40.0f);
    EXPECT_FLOAT_EQ(service->Timer().MaxTime(), 40.0f);
    EXPECT_TRUE(service->IsTimerEnable());
    int finished = 0;
    auto sub = service->OnOxygenFinish.Add([&] { ++finished; });
    tw.StepSeconds(30.0);
    // The tolerance covers the rounding of many small frame steps; 40 - 30 leaves 10.
    EXPECT_NEAR(service->Timer().GetElapsedTime(), 10.0f, 0.05f);
    EXPECT_EQ(finished, 0);
    // 41 seconds in all, one more than the supply holds.
    tw.StepSeconds(11.0);
    EXPECT_EQ(finished, 1);
    service->AddTime(5.0f);
    tw.StepSeconds(6.0);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(service->Timer().GetElapsedTime(), 5.0f);
}

TEST_F(SeaOxygenTest, APausedSupplyKeepsItsAir) {
    service->EnableTimer(false);
    tw.StepSeconds(5.0);
    EXPECT_FLOAT_EQ(service->Timer().GetElapsedTime(), 40.0f);
    service->EnableTimer(true);
    tw.StepSeconds(5.0);
    EXPECT_NEAR(service->Timer().GetElapsedTime(), 35.0f, 0.05f);
}

// Loot of n oxygen flies in as min(max(n,1),5) bubbles, each carrying n / that many seconds.
TEST_F(SeaOxygenTest, OxygenLootBecomesUpToFiveBubblesThatBringAllOfItWhenTheyArrive) {
    struct Case {
        int amount;
        int bubbles;
        float each;
    };
    // 12 is split over five bubbles of 2.4, 7 over five of 1.4, and 3 over three of 1. Loot of 0
    // leaves no bubble flying and the supply unchanged. The supply carries over from case to case
    // (40, 52, 53, 56, 63), so each case measures from its own reading.
    for (const Case c : {Case{12, 5, 2.4f}, Case{1, 1, 1.0f}, Case{3, 3, 1.0f}, Case{7, 5, 1.4f}, Case{0, 0, 0.0f}}) {
        SCOPED_TRACE(c.amount);
        service->EnableTimer(false);  // only the bubbles change the supply
        const float before = service->Timer().GetElapsedTime();
        service->SpawnOxygenDrop({3.0f, -4.0f, 0.0f}, c.amount);
        EXPECT_EQ(ActiveBubbles(), c.bubbles);
        EXPECT_FLOAT_EQ(service->Timer().GetElapsedTime(), before);  // nothing before they arrive
        tw.StepSeconds(OxygenDrop::FlightDuration * 0.5);
        EXPECT_FLOAT_EQ(service->Timer().GetElapsedTime(), before);
        // The extra 0.05 s lets the last bubble land even if the flight does not end exactly on a
        // frame.
        tw.StepSeconds(OxygenDrop::FlightDuration * 0.5 + 0.05);
        EXPECT_EQ(ActiveBubbles(), 0);
        EXPECT_NEAR(service->Timer().GetElapsedTime(), before + c.each * static_cast<float>(c.bubbles), 1e-4f);
    }
}

TEST_F(SeaOxygenTest, ABubbleEndsAtTheDiverAndGoesBackToThePool) {
    service->SpawnOxygenDrop({3.0f, -4.0f, 0.0f}, 1);
    OxygenDrop* bubble = tw.World().FindObjectOfType<OxygenDrop>();
    ASSERT_NE(bubble, nullptr);
    // From (3, -4) to the diver at (0, -10) is about 6.7 units, so more than 3 leaves room for a
    // bubble that does not start exactly at the given point.
    EXPECT_GT(Engine::Math::Distance(bubble->GetTransform().Position(), diver->GetTransform().Position()), 3.0f);
    // Just before the end of the flight: the bubble must be almost at the diver but need not have
    // landed.
    tw.StepSeconds(OxygenDrop::FlightDuration - 0.02);
    EXPECT_LT(Engine::Math::Distance(bubble->GetTransform().Position(), diver->GetTransform().Position()), 0.5f);
    tw.StepSeconds(0.1);
    EXPECT_FALSE(bubble->GetGameObject().ActiveSelf());
    // The pool hands the same bubble out again.
    service->SpawnOxygenDrop({0.0f, 0.0f, 0.0f}, 1);
    // Still one object in the world after two spawns, so the second loot reused the first bubble
    // and created no other.
    EXPECT_EQ(tw.World().FindObjectsOfType<OxygenDrop>().size(), 1u);
    EXPECT_TRUE(bubble->GetGameObject().ActiveSelf());
}

TEST_F(SeaOxygenTest, WithoutABubbleTemplateLootOxygenArrivesAtOnce) {
    tw.World().Destroy(&service->GetGameObject());
    // Lets the destruction take effect, so that the supply and pools from SetUp are gone before
    // new ones are made.
    tw.Step();
    MakeService(Engine::Prefab{});
    service->EnableTimer(false);
    service->SpawnOxygenDrop({0.0f, 0.0f, 0.0f}, 12);
    // 40 + 12, with no step in between: the oxygen is added within the call.
    EXPECT_NEAR(service->Timer().GetElapsedTime(), 52.0f, 1e-4f);
}

// Time added beyond the maximum raises it, so the next bonus (a share of the maximum) is larger.
TEST_F(SeaOxygenTest, OxygenBeyondTheMaximumMakesTheNextBonusLarger) {
    service->EnableTimer(false);
    // 40 + 20 makes 60 and lifts the maximum to 60, so the second bonus is worth 30 and ends at
    // 90. A bonus taken from the starting maximum would end at 80.
    service->BonusOxygen();  // half of 40
    EXPECT_FLOAT_EQ(service->Timer().GetElapsedTime(), 60.0f);
    EXPECT_FLOAT_EQ(service->Timer().MaxTime(), 60.0f);
    service->BonusOxygen();  // half of 60
    EXPECT_FLOAT_EQ(service->Timer().GetElapsedTime(), 90.0f);
}

TEST_F(SeaOxygenTest, KeysOAndIPauseAndAddOxygenOnlyWithDebugKeys) {
    Engine::Input& input = tw.World().GetSystem<Engine::Input>();
    for (const bool enabled : {false, true}) {
        SCOPED_TRACE(enabled);
        input.SetDebugKeysEnabled(enabled);
        // The round before ended paused, and the O key only shows its effect on a running supply.
        service->EnableTimer(true);
        const float before = service->Timer().GetElapsedTime();
        // Press and release go into separate frames, so each round gives the supply a new press to
        // notice.
        input.Push(Engine::InputEvent::KeyDown(Engine::KeyCode::O));
        tw.Step();
        input.Push(Engine::InputEvent::KeyUp(Engine::KeyCode::O));
        tw.Step();
        EXPECT_EQ(service->IsTimerEnable(), !enabled);
        service->EnableTimer(false);
        const float paused = service->Timer().GetElapsedTime();
        EXPECT_LT(paused, before);
        input.Push(Engine::InputEvent::KeyDown(Engine::KeyCode::I));
        tw.Step();
        input.Push(Engine::InputEvent::KeyUp(Engine::KeyCode::I));
        tw.Step();
        EXPECT_FLOAT_EQ(service->Timer().GetElapsedTime(), paused + (enabled ? SeaOxygenService::DebugAddTime : 0.0f));
    }
}

}  // namespace
