// The ramp and its piers in the shipped cafe, and a pier on its own over a memory save.

#include "../CafeTestSupport.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "game/cafe/input/IInputService.h"
#include "game/cafe/player/CharacterMovement.h"
#include "game/cafe/items/InputTrigger.h"
#include "game/cafe/progress/ProgressHandler.h"
#include "game/cafe/pier/Pier.h"
#include "support/ShippedGameTest.h"

#include <gtest/gtest.h>

namespace {

using namespace Content::Scripts;
using Cafe::Transition::Pier;
using Cafe::Transition::TransitionRamp;

// Drives the real ramp by placing the player and letting time pass, then reads the result from the
// level selector, the save and the ramp.
class RampTest : public TestSupport::ShippedCafeTest {
protected:
    Engine::Vector3 SpotOf(int level) { return ramp->GetPier(level)->TutorialTarget()->Position(); }
    Engine::Vector3 OnTheDeck() { return {0.0f, 0.0f, 5.0f}; }
    Engine::Transform& Zone(const char* name) {
        // Zones are found by object name among the input triggers, so renaming one in the scene
        // makes this fail.
        for (auto* t : tw.World().FindObjectsOfType<Cafe::Items::InputTrigger>())
            if (t->GetGameObject().Name() == name) return t->GetTransform();
        ADD_FAILURE() << "no zone " << name;
        // ADD_FAILURE does not stop the test and a reference must be returned, so the ramp's own
        // transform stands in.
        return ramp->GetTransform();
    }
};

TEST_F(RampTest, StandingOnAPierForLessThanItsTimeDoesNotDive) {
    // Starting from level 2 makes the 0 below meaningful: only stepping onto the first pier can
    // have set it.
    Selector().SetLevelIndex(2);
    PutPlayerAt(SpotOf(0));
    // Stepping on chooses the pier's level even when no dive follows.
    EXPECT_EQ(Selector().LevelSelectIndex(), 0);
    tw.StepSeconds(2.0);
    EXPECT_FALSE(ramp->IsEntered());
    PutPlayerAt(OnTheDeck());
    // Two seconds on the pier and three off it exceed the time a dive needs, so a timer that kept
    // running after the player left would show up here.
    tw.StepSeconds(3.0);
    EXPECT_FALSE(ramp->IsEntered());
    EXPECT_FALSE(InSea());
    EXPECT_FALSE(ramp->GetPier(0)->Progress()->IsStarted());
    EXPECT_TRUE(Save().SeaData().IsFirstDive(0));
}

TEST_F(RampTest, AFullPierDivesIntoItsLevelOnTheDivesTimeline) {
    // The second pier opens once boss 0 is beaten. Piers settle this when they are initialised,
    // hence the reload after the save is changed.
    Save().SeaData().SetBossComplete(0, true);
    ReloadCafe();
    Engine::LogCapture log;
    PutPlayerAt(SpotOf(1));
    EXPECT_EQ(Selector().LevelSelectIndex(), 1);
    ASSERT_GE(tw.StepUntil([&] { return ramp->IsEntered(); }, 60 * 3), 0);
    // The dive has begun: the level's first dive is recorded, input is off, the analytics line is out.
    EXPECT_FALSE(Save().SeaData().IsFirstDive(1));
    EXPECT_TRUE(log.Contains("Sea started : 1"));
    EXPECT_EQ(player->targetIndicator.Target(), nullptr);
    // Taken once the dive has begun, as the reference for the turn, the jump and the landing.
    const float startZ = player->GetTransform().Position().z;
    const float startX = player->GetTransform().Position().x;
    // Facing the water after the turn, still on the pier until the jump at 1.25 s.
    tw.StepSeconds(1.2);
    EXPECT_NEAR(player->GetTransform().Position().x, startX, 1e-3f);
    // The water lies toward negative x; -0.99 allows the model to be about 8 degrees off.
    EXPECT_LT(player->Movement()->ModelHolder()->Forward().x, -0.99f);
    tw.StepSeconds(0.6);
    // In the water beyond the pier, at the same distance out to sea.
    EXPECT_LT(player->GetTransform().Position().x, startX - 2.0f);
    EXPECT_LT(player->GetTransform().Position().y, -0.5f);
    EXPECT_NEAR(player->GetTransform().Position().z, startZ, 1e-3f);
    // At 1.8 s the player is in the water but the sea scene has not taken over; that has to follow
    // within another 60 steps.
    EXPECT_FALSE(InSea());
    ASSERT_GE(tw.StepUntil([&] { return InSea(); }, 60), 0);
}

TEST_F(RampTest, ALockedPierStartsNoDiveAndShowsItsLock) {
    Pier* second = ramp->GetPier(1);
    ASSERT_FALSE(second->IsOpen());
    PutPlayerAt(SpotOf(1));
    // Longer than the three seconds within which an open pier must start its dive, so waiting more
    // would not help.
    tw.StepSeconds(4.0);
    EXPECT_FALSE(ramp->IsEntered());
    EXPECT_EQ(Selector().LevelSelectIndex(), 0);
    EXPECT_TRUE(Save().SeaData().IsFirstDive(1));
    Engine::GameObject* lock = nullptr;
    for (auto* t : second->GetTransform().Children())
        if (t->GetGameObject().Name() == "Locked") lock = &t->GetGameObject();
    ASSERT_NE(lock, nullptr);
    // Checked through the hierarchy, since a lock that is active itself stays invisible under an
    // inactive parent.
    EXPECT_TRUE(lock->ActiveInHierarchy());
}

TEST_F(RampTest, DownTheRampAndBackUpChangesTheLookTwice) {
    ASSERT_EQ(player->CurrentSkinID(), 0);
    const Engine::Vector3 down = Zone("DressUpZone").Position();
    // Only z comes from the zone; x is the ramp's own, which keeps the player on the walkway.
    PutPlayerAt({ramp->GetTransform().Position().x, 0.0f, down.z});
    tw.StepSeconds(1.5);
    EXPECT_EQ(player->CurrentSkinID(), 1);
    PutPlayerAt(OnTheDeck());
    tw.StepSeconds(1.5);
    EXPECT_EQ(player->CurrentSkinID(), 0);
}

TEST_F(RampTest, TheRampCameraTakesOverOnTheWalkwayAndGivesBackOnTheDeck) {
    PutPlayerAt({ramp->GetTransform().Position().x, 0.0f, ramp->GetTransform().Position().z + 1.0f});
    // The camera with the higher priority is the one shown, so the test compares the two and does
    // not fix their values.
    EXPECT_GT(cameras->RampTransitionCamera()->Priority(), cameras->MainVirtualCamera()->Priority());
    PutPlayerAt(OnTheDeck());
    EXPECT_LT(cameras->RampTransitionCamera()->Priority(), cameras->MainVirtualCamera()->Priority());
}

TEST_F(RampTest, TheDeckEndsInARailingExceptWhereTheWalkwayLeadsOut) {
    // Walking straight at the sea edge beside the walkway stops at the rail; at the walkway it goes on.
    auto& input = tw.World().GetSystem<Engine::ScriptedInput>();
    const float edge = ramp->GetTransform().Position().z;
    // x = 0 lies beside the walkway and must be blocked; the ramp's own x lies on it and must let
    // the player through.
    const std::pair<float, bool> cases[] = {{0.0f, false}, {ramp->GetTransform().Position().x, true}};
    for (const auto& [x, through] : cases) {
        SCOPED_TRACE(x);
        PutPlayerAt({x, 0.0f, edge - 3.0f});
        input.SetJoystickDirection(*stick, {0.0f, 1.0f});
        tw.StepSeconds(1.5);
        // Releasing the stick and stepping once keeps this case's movement from carrying over into
        // the next.
        input.SetJoystickDirection(*stick, {0.0f, 0.0f});
        tw.Step();
        EXPECT_EQ(player->GetTransform().Position().z > edge + 1.0f, through);
        // A blocked player must still have come within 1 unit of the edge. Without this, one who
        // never moved from 3 units inside would pass as stopped by the rail.
        EXPECT_GT(player->GetTransform().Position().z, edge - 1.0f);
    }
}

// A pier on its own: whether its level shows open, and its spot.
class PierTest : public ::testing::Test {
protected:
    // Open is created before Locked because the tests address them as children 0 and 1. Both start
    // active, and it is left to Init to choose between them.
    Pier* MakePier(int level) {
        Engine::GameObject* root = tw.Create("Pier");
        Engine::GameObject* open = tw.Create("Open", &root->GetTransform());
        Engine::GameObject* locked = tw.Create("Locked", &root->GetTransform());
        Engine::GameObject* spot = tw.Create("Spot", &root->GetTransform());
        auto* box = spot->AddComponent<Engine::BoxCollider>();
        box->SetIsTrigger(true);
        auto* trigger = spot->AddComponent<Cafe::Items::InputTrigger>(box, 1u);
        auto* progress = root->AddComponent<Cafe::Progress::ProgressHandler>();
        auto* pier = root->AddComponent<Pier>();
        pier->SetData({open, locked, level, trigger, progress, nullptr});
        pier->Construct(selector, *storage);
        return pier;
    }
    TestSupport::TestWorld tw;
    // Built from the test world, so it has to stay declared after it: members are initialised in
    // declaration order.
    Storage::StorageService* storage = CafeTest::MakeStorageService(tw.World());
    Services::LevelSelectorService selector;
};

TEST_F(PierTest, ALaterPierIsOpenExactlyWhenTheBossBeforeItIsBeaten) {
    const std::pair<bool, bool> cases[] = {{false, false}, {true, true}};
    for (const auto& [beaten, open] : cases) {
        SCOPED_TRACE(beaten);
        // Pier 2 depends on boss 1, the one before it. The save is written before Init because
        // that is when the pier reads it.
        storage->SavesDataObject().SeaData().SetBossComplete(1, beaten);
        Pier* pier = MakePier(2);
        pier->Init(2.5f);
        EXPECT_EQ(pier->IsOpen(), open);
        EXPECT_EQ(pier->GetTransform().Children()[0]->GetGameObject().ActiveSelf(), open);
        EXPECT_EQ(pier->GetTransform().Children()[1]->GetGameObject().ActiveSelf(), !open);
        EXPECT_EQ(pier->Progress()->ProcessTime(), 2.5f);
    }
}

TEST_F(PierTest, TheFirstPierIsOpenAsTheSceneMadeItAndAsksTheSaveNothing) {
    Pier* pier = MakePier(0);
    // The first pier's look comes from the scene, so the lock is hidden by hand here, and Init
    // must leave the open model showing.
    pier->GetTransform().Children()[1]->GetGameObject().SetActive(false);
    pier->Init(2.5f);
    EXPECT_TRUE(pier->IsOpen());
    EXPECT_TRUE(pier->GetTransform().Children()[0]->GetGameObject().ActiveSelf());
    // An empty level list shows that Init left no level record behind in the save.
    EXPECT_TRUE(storage->SavesDataObject().SeaData().LevelList().empty());
}

TEST_F(PierTest, GetPierGivesTheLastPastTheEndAndNoneWithoutPiers) {
    Pier* first = MakePier(0);
    Pier* second = MakePier(1);
    auto* ramp = tw.Create("Ramp")->AddComponent<TransitionRamp>();
    TransitionRamp::Parts parts;
    parts.piers = {first, second};
    ramp->SetData(parts);
    EXPECT_EQ(ramp->GetPier(0), first);
    EXPECT_EQ(ramp->GetPier(1), second);
    // Indexes past the end are held to the last pier: with two piers, both 2 and 7 give the
    // second.
    EXPECT_EQ(ramp->GetPier(2), second);
    EXPECT_EQ(ramp->GetPier(7), second);

    // SetData is never called on this ramp, so it has no piers to fall back on.
    auto* bare = tw.Create("Bare")->AddComponent<TransitionRamp>();
    Engine::LogCapture log;
    EXPECT_EQ(bare->GetPier(0), nullptr);
    EXPECT_EQ(bare->GetPier(3), nullptr);
    // Two lookups on the bare ramp, but exactly one error line between them.
    EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Error), 1);
}

}  // namespace
