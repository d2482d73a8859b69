/*
 * Checks how a fish moves between its states: idle, escape, alert, chase, prepare and ram. Each
 * test places a fish and the diver, starts the change with distance, a hit or a direct
 * StartAction, then counts frames until the expected state appears. Times are turned into frames
 * at 60 a second, with a few frames of slack for the switch itself. The gauge, the bar, the facing
 * and the recorded rams confirm what happened inside a state.
 */
#include "FishFixture.h"

#include "engine/physics/Rigidbody.h"
#include "game/sea/fish/FishBar.h"
#include "game/sea/fish/states/FishActionIdleAlert.h"
#include "game/sea/fish/states/FishActionMoveAttack.h"

namespace {

using Engine::Vector3;
using Content::Scripts::Sea::Fish::FishActionIdleAlert;
using Content::Scripts::Sea::Fish::FishActionMoveAttack;

class FishStateTest : public FishFixture {
protected:
    // Frames until the fish is in `state`, at most `limit`; -1 if it never gets there.
    int FramesUntil(Fish* fish, EFishState state, int limit) {
        return world.StepUntil([&] { return State(fish) == state; }, limit);
    }
};

TEST_F(FishStateTest, APeacefulFishFleesWhileTheDiverIsNoticedAndCalmsDownWhenItCannotBe) {
    Fish* fish = Spawn(false, {0.0f, 0.0f, 3.0f});
    world.Step(5);
    EXPECT_EQ(State(fish), EFishState::Idle);
    // Two units away, well inside the detection radius of 5.
    PutDiver({2.0f, 0.0f, 3.0f});
    EXPECT_GE(FramesUntil(fish, EFishState::Escape, 3), 0);
    world.Step(30);
    EXPECT_EQ(State(fish), EFishState::Escape);
    prey->dontDetect = true;
    EXPECT_GE(FramesUntil(fish, EFishState::Idle, 3), 0);
    EXPECT_FALSE(fish->GetFishFind().IsPlayerFind());
}

TEST_F(FishStateTest, TheFirstAlertOfAFreshFishLastsTheWholeAlertTime) {
    Fish* fish = Spawn(true, {0.0f, 0.0f, 3.0f});
    PutDiver({1.0f, 0.0f, 3.0f});
    const int frames = FramesUntil(fish, EFishState::Chase, 600);
    // 1 s of gauge at 60 frames a second, then the frame that ends it and the switch.
    EXPECT_GE(frames, 60);
    EXPECT_LE(frames, 63);
    EXPECT_FALSE(fish->GetFishBar()->IsEnableAlert());  // hidden when the alert ends
}

TEST_F(FishStateTest, AShortPassAtTheEdgeDoesNotAttackAndTheGaugeDrainsAndHides) {
    Fish* fish = Spawn(true, {0.0f, 0.0f, 3.0f});
    // The diver will stand only 0.1 inside the radius of 5, so a wandering fish could carry itself
    // out of range and spoil the timing.
    fish->GetFishSettings().EditValues().IdleSwimSpeed = 0.0f;  // hold it at its spot
    PutDiver({4.9f, 0.0f, 3.0f});
    world.Step(36);  // 0.6 s of a 1 s alert
    auto* alert = fish->GetStateMachine()->GetStateByType<FishActionIdleAlert>();
    EXPECT_EQ(State(fish), EFishState::IdleAlert);
    EXPECT_TRUE(fish->GetFishBar()->IsEnableAlert());
    EXPECT_NEAR(alert->CurAlertTime(), 0.6f, 0.02f);
    PutDiver({40.0f, 0.0f, 3.0f});
    world.Step(30);
    // Half a second without the diver takes 0.5 off the 0.6, so the gauge drains as fast as it
    // fills.
    EXPECT_NEAR(alert->CurAlertTime(), 0.1f, 0.02f);
    EXPECT_TRUE(fish->GetFishBar()->IsEnableAlert());
    // Ten more frames are about 0.17 s, enough to use up the remaining 0.1. The state does not
    // change; only the bar goes away.
    world.Step(10);
    EXPECT_EQ(State(fish), EFishState::IdleAlert);
    EXPECT_LE(alert->CurAlertTime(), 0.0f);
    EXPECT_FALSE(fish->GetFishBar()->IsEnableAlert());
    EXPECT_TRUE(prey->rams.empty());
}

TEST_F(FishStateTest, AHitFromOutsideTheRadiusChasesAtOnce) {
    Fish* fish = Spawn(true, {0.0f, 0.0f, 3.0f});
    PutDiver({30.0f, 0.0f, 3.0f});
    world.Step(3);
    // The diver is 30 away, six times the radius, so the hit alone has to start the chase. One
    // point of ten leaves the fish alive.
    fish->GetFishHealth().TakeDamage(1.0f);
    EXPECT_GE(FramesUntil(fish, EFishState::Chase, 3), 0);
}

TEST_F(FishStateTest, AChaseHasNoDistanceOrTimeLimit) {
    Fish* fish = Spawn(true, {0.0f, 0.0f, 3.0f});
    fish->GetFishHealth().TakeDamage(1.0f);
    ASSERT_GE(FramesUntil(fish, EFishState::Chase, 3), 0);
    PutDiver({300.0f, 0.0f, 3.0f});
    // Twenty seconds is much longer than the five for which a hit keeps a fish angry, so the chase
    // cannot be living on the hit that began it.
    for (int second = 0; second < 20; ++second) {
        world.Step(60);
        ASSERT_EQ(State(fish), EFishState::Chase) << "after " << second + 1 << " s";
    }
    EXPECT_GT(fish->GetTransform().Position().x, 20.0f);  // it keeps coming
}

TEST_F(FishStateTest, AChaseGivesUpWhenTheDiverBecomesUndetectable) {
    Fish* fish = Spawn(true, {0.0f, 0.0f, 3.0f});
    fish->GetFishHealth().TakeDamage(1.0f);
    ASSERT_GE(FramesUntil(fish, EFishState::Chase, 3), 0);
    prey->dontDetect = true;
    // The hit is only a few frames old here, yet an undetectable diver ends the chase all the
    // same.
    world.Step(2);
    EXPECT_EQ(State(fish), EFishState::IdleAlert);
}

TEST_F(FishStateTest, ABlockedRamStaysInPrepareFacingTheDiverUntilTheWayClears) {
    Fish* fish = Spawn(true, {0.0f, 0.0f, 3.0f});
    PutDiver({3.0f, 0.0f, 3.0f});
    fish->GetStateMachine()->StartAction(EFishState::Prepare);
    // The wall fills x from 1.4 to 1.6, between the fish at 0 and the diver at 3.
    Engine::GameObject* wall = Wall({1.5f, 0.0f, 3.0f}, {0.2f, 3.0f, 3.0f});
    world.Step(120);  // 2 s, four times the wind-up
    EXPECT_EQ(State(fish), EFishState::Prepare);
    // The direction is read from the Model child, not from the fish's root transform. The diver
    // lies along +x, so an x near 1 means the fish is facing it.
    const Vector3 facing = fish->GetTransform().Find("Model")->Forward();
    EXPECT_GT(facing.x, 0.9f);
    world.World().DestroyImmediate(wall);
    EXPECT_GE(FramesUntil(fish, EFishState::MoveAttack, 3), 0);
}

TEST_F(FishStateTest, ARamHurtsTheDiverOnceHoweverLongItOverlaps) {
    Fish* fish = Spawn(true, {0.0f, 0.0f, 3.0f});
    // A big diver body: the fish overlaps it for the whole dash.
    prey->GetComponent<Engine::SphereCollider>()->SetRadius(6.0f);
    PutDiver({2.0f, 0.0f, 3.0f});
    // The test jumps straight into the dash, so it has to set the dash target itself beforehand.
    fish->GetFishMovement().UpdateAttackTarget(prey->GetTransform().Position());
    fish->GetStateMachine()->StartAction(EFishState::MoveAttack);
    int overlapping = 0;
    // The cap of 200 frames keeps a dash that never ends from hanging the test.
    while (State(fish) == EFishState::MoveAttack && overlapping < 200) {
        world.Step();
        ++overlapping;
    }
    // The dash must span several frames of overlap, otherwise a single recorded ram would prove
    // nothing.
    EXPECT_GT(overlapping, 5);
    ASSERT_EQ(prey->rams.size(), 1u);
    EXPECT_FLOAT_EQ(prey->rams[0], 7.0f);
    EXPECT_EQ(State(fish), EFishState::IdleAlert);
}

TEST_F(FishStateTest, ARamHeldByARockEndsAfterTwiceItsDashTimeAsIfItHadArrived) {
    Fish* fish = Spawn(true, {0.0f, 0.0f, 3.0f});
    // Far from the dash line, so that only the wall can stop the fish and no ram ends the dash
    // early.
    PutDiver({40.0f, 40.0f, 3.0f});
    fish->GetFishMovement().SetTarget({4.0f, 0.0f, 3.0f});
    Wall({1.0f, 0.0f, 3.0f}, {0.3f, 6.0f, 6.0f});
    fish->GetStateMachine()->StartAction(EFishState::MoveAttack);
    const float limit = fish->GetStateMachine()->GetStateByType<FishActionMoveAttack>()->DashTimeLimit();
    // The target is 4 away and a strength of 12 gives a speed of 12 / 3 = 4, so the dash needs 1 s
    // and the limit is 2 s, or 120 frames.
    EXPECT_NEAR(limit, 2.0f * 4.0f / (12.0f / 3.0f), 1e-4f);
    const int limitFrames = static_cast<int>(limit * 60.0f);
    // At frame 117 the dash must still be running; the wait below allows it six more frames to
    // end.
    world.Step(limitFrames - 3);
    EXPECT_EQ(State(fish), EFishState::MoveAttack);
    EXPECT_LT(fish->GetTransform().Position().x, 1.0f);  // held on the near side
    EXPECT_GE(FramesUntil(fish, EFishState::IdleAlert, 6), 0);
    EXPECT_FALSE(fish->GetFishFind().IsPlayerFind());
}

}  // namespace
