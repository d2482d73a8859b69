// The shipped dive wired end to end: the supply starts from a fresh save's oxygen step, oxygen loot
// routed by the drop service arrives as bubbles, the boss room pauses the air, the diver's health
// comes from its upgrade, and the level's bonus spots are in the water.

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/GameSetup.h"
#include "game/config/AssetDatabase.h"
#include "game/config/SeaItemSO.h"
#include "game/sea/SeaScene.h"
#include "game/sea/bonus/SeaBonus.h"
#include "game/sea/bonus/SeaBonusSpots.h"
#include "game/sea/drops/SeaDropService.h"
#include "game/sea/level/SeaLevelService.h"
#include "game/sea/oxygen/OxygenDrop.h"
#include "game/sea/oxygen/SeaOxygenService.h"
#include "game/sea/player/PlayerSea.h"
#include "support/ShippedGameTest.h"

#include <gtest/gtest.h>

namespace {

using namespace Content::Scripts;

// Runs on the shipped game rather than on small fixtures: SetUp starts the dive on level 0, and
// the tests find the live services in its world. The supply is already counting down when a test
// body begins.
class SeaOxygenSceneTest : public TestSupport::ShippedGameTest {
protected:
    void SetUp() override {
        ShippedGameTest::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so without this check
        // the dive would be started on a half-built game.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(StartDive(0));
        oxygen = tw.World().FindObjectOfType<Sea::Oxygen::SeaOxygenService>();
        ASSERT_NE(oxygen, nullptr);
    }

    Sea::Oxygen::SeaOxygenService* oxygen = nullptr;
};

TEST_F(SeaOxygenSceneTest, TheDiveBreathesFromTheUpgradeAndOxygenLootFliesInAsBubbles) {
    // A fresh save: step 0 of the first evolution level.
    EXPECT_FLOAT_EQ(oxygen->Timer().MaxTime(), 30.0f);
    EXPECT_TRUE(oxygen->IsTimerEnable());
    // Below the maximum of 30 because the countdown has begun, which is also why later checks
    // measure from a reading and not from 30.
    EXPECT_LT(oxygen->Timer().GetElapsedTime(), 30.0f);
    auto* diver = tw.World().FindObjectOfType<Sea::Player::PlayerSea>();
    ASSERT_NE(diver, nullptr);
    EXPECT_FLOAT_EQ(diver->PlayerHealth().MaxHealth(), 100.0f);

    // Paused, so that only the loot can change the supply during the steps below.
    oxygen->EnableTimer(false);
    const float before = oxygen->Timer().GetElapsedTime();
    auto* drops = tw.World().FindObjectOfType<Services::Sea::SeaDropService>();
    ASSERT_NE(drops, nullptr);
    const auto& oxygenItem = setup->Assets().Load<SO::SeaItemSO>("SeaOxygen");
    drops->DropItem(diver->GetTransform().Position() + Engine::Vector3{3.0f, 0.0f, 0.0f}, &oxygenItem, 12);
    int flying = 0;
    // Counts active bubbles only, since one that has arrived is switched off and kept for reuse.
    // Loot of 12 is capped at five.
    for (auto* b : tw.World().FindObjectsOfType<Sea::Oxygen::OxygenDrop>()) flying += b->GetGameObject().ActiveInHierarchy() ? 1 : 0;
    EXPECT_EQ(flying, 5);
    tw.StepSeconds(0.6);
    EXPECT_NEAR(oxygen->Timer().GetElapsedTime(), before + 12.0f, 1e-3f);
    // The supply was only a little under 30, so 12 more goes past the old maximum and raises it to
    // the same value.
    EXPECT_FLOAT_EQ(oxygen->Timer().MaxTime(), before + 12.0f);
}

TEST_F(SeaOxygenSceneTest, JoiningTheBossRoomPausesTheAir) {
    auto* level = tw.World().FindObjectOfType<Sea::Level::SeaLevelService>();
    ASSERT_NE(level, nullptr);
    // Called directly, without swimming through the trigger; the link from joining the room to
    // pausing the air is what is tested.
    level->JoinBossRoom();
    EXPECT_FALSE(oxygen->IsTimerEnable());
    const float held = oxygen->Timer().GetElapsedTime();
    tw.StepSeconds(2.0);
    EXPECT_FLOAT_EQ(oxygen->Timer().GetElapsedTime(), held);
}

TEST_F(SeaOxygenSceneTest, TheFirstLevelHasItsBonusSpotsAndNoneThatRolledNothing) {
    const auto& spots = setup->Assets().Load<Sea::Bonus::SeaBonusSpots>("SeaBonusSpots");
    const auto placed = tw.World().FindObjectsOfType<Sea::Bonus::SeaBonus>();
    EXPECT_GE(placed.size(), 1u);
    // An upper bound and not an exact count, because a spot may roll nothing and is then not
    // placed.
    EXPECT_LE(placed.size(), spots.Levels[0].Spots.size());
    for (auto* spot : placed) EXPECT_NE(spot->CurBonusType(), Sea::ESeaBonus::None);
}

}  // namespace
