/*
 * Checks the parts of a fish one at a time: choosing targets, noticing the diver, swimming, taking
 * damage, dying and showing loot. Movement tests switch the state machine off and call the
 * movement directly, so that no state picks a new target in between. Health and death tests let
 * the world run and look at the bar, the wallet and the flash after measured delays. Expected
 * numbers come from the shared kind or from loot with a fixed amount.
 */
#include "FishFixture.h"

#include "engine/physics/Rigidbody.h"
#include "game/sea/drops/FishDrop.h"
#include "game/sea/fish/FishBar.h"
#include "game/sea/effects/MeshFlash.h"
#include "game/sea/fish/states/FishActionMoveAttack.h"

namespace {

using Engine::Vector3;
using SO = Content::Scripts::SO::SeaItemSO;
using Content::Scripts::SO::ESeaResourceType;

// Leaves out z, because the wander and escape radii are measured in the x-y plane.
float PlaneDistance(const Vector3& a, const Vector3& b) { return Engine::Math::Magnitude(Engine::Vector2{a.x - b.x, a.y - b.y}); }

class FishTest : public FishFixture {};

TEST_F(FishTest, ABlockedWanderPointKeepsTheOldTargetAndTheNextFreeOneIsTaken) {
    // Fish behind a wide wall: every wander point (always at z 2..4) lies beyond it.
    Fish* fish = Spawn(false, {0.0f, 0.0f, -4.0f});
    fish->GetStateMachine()->SetEnabled(false);
    // The wall fills z from -0.25 to 0.25, so a path from the fish at z -4 to a point at z 2 or
    // more has to cross it.
    Engine::GameObject* wall = Wall({0.0f, 0.0f, 0.0f}, {60.0f, 60.0f, 0.5f});
    auto& movement = fish->GetFishMovement();
    // Its z of 9 is outside the wander range of 2 to 4, so a newly chosen point can never equal it
    // by chance.
    const Vector3 old{9.0f, 9.0f, 9.0f};
    movement.SetTarget(old);
    // The points are random, so one refusal could be luck; twenty in a row show the rule.
    for (int i = 0; i < 20; ++i) {
        EXPECT_FALSE(movement.UpdateRandomTarget());
        EXPECT_EQ(movement.Target(), old);
    }
    world.World().DestroyImmediate(wall);
    world.World().GetSystem<Engine::PhysicsSystem>().SyncTransforms();
    EXPECT_TRUE(movement.UpdateRandomTarget());
    EXPECT_NE(movement.Target(), old);
    EXPECT_LE(PlaneDistance(movement.Target(), movement.SpawnPos()), Kind(false).Tuning.IdleSwimRadius + 1e-4f);
}

TEST_F(FishTest, AFleeingFishAtItsPointGoesThreeUnitsOnAwayFromTheDiver) {
    Fish* fish = Spawn(false, {2.0f, 0.0f, 3.0f});
    fish->GetStateMachine()->SetEnabled(false);
    auto& movement = fish->GetFishMovement();
    movement.SetTarget({2.3f, 0.0f, 3.0f});  // within 0.5: reached
    // The diver is 6 away in z, but only x and y set the direction. Away is therefore straight
    // along +x: 2 + 3 = 5, with z left at 3. Counting z would give an x of only about 2.95.
    movement.UpdateEscapeTarget({0.0f, 0.0f, 9.0f});
    EXPECT_NEAR(movement.Target().x, 5.0f, 1e-4f);
    EXPECT_NEAR(movement.Target().y, 0.0f, 1e-4f);
    EXPECT_NEAR(movement.Target().z, 3.0f, 1e-4f);
    // Not yet reached: the point stays.
    const Vector3 next = movement.Target();
    movement.UpdateEscapeTarget({0.0f, 0.0f, 9.0f});
    EXPECT_EQ(movement.Target(), next);
}

TEST_F(FishTest, AFleeingFishWhoseWayIsBlockedTakesARandomPointWithinSeven) {
    Fish* fish = Spawn(false, {0.0f, 0.0f, 3.0f});
    fish->GetStateMachine()->SetEnabled(false);
    auto& movement = fish->GetFishMovement();
    Wall({1.5f, 0.0f, 3.0f}, {0.3f, 3.0f, 3.0f});
    for (int i = 0; i < 10; ++i) {
        // Set again in each round, since the call below replaces it. The point is 3 away, so it
        // has not been reached, and the wall at x 1.35 to 1.65 blocks the way to it. Straight away
        // from the diver is also +x, into the same wall.
        movement.SetTarget({3.0f, 0.0f, 3.0f});
        movement.UpdateEscapeTarget({-2.0f, 0.0f, 3.0f});
        EXPECT_NE(movement.Target(), (Vector3{3.0f, 0.0f, 3.0f}));
        EXPECT_LE(PlaneDistance(movement.Target(), fish->GetTransform().Position()), 7.0f + 1e-4f);
        EXPECT_GE(movement.Target().z, 2.0f);
        EXPECT_LE(movement.Target().z, 4.0f);
    }
}

TEST_F(FishTest, AnUndetectableDiverIsNotNoticedEvenAtDistanceZero) {
    Fish* fish = Spawn(false, {0.0f, 0.0f, 3.0f});
    PutDiver({0.0f, 0.0f, 3.0f});
    EXPECT_TRUE(fish->GetFishFind().HasPlayer());
    prey->dontDetect = true;
    // CheckDist looks at distance alone, while HasPlayer also needs a diver that can be detected.
    EXPECT_TRUE(fish->GetFishFind().CheckDist());
    EXPECT_FALSE(fish->GetFishFind().HasPlayer());
    EXPECT_TRUE(fish->GetFishFind().IsBossFight());
}

TEST_F(FishTest, NoticingIsThreeDimensionalAndInclusive) {
    Fish* fish = Spawn(false, {0.0f, 0.0f, 3.0f});
    // The offsets are 3 in x and 4 in z, and the root of 9 + 16 is 5, which still counts. With z
    // at 7.01 the distance is about 5.008 and the diver is missed, although it is only 3 away in
    // the plane.
    PutDiver({3.0f, 0.0f, 7.0f});  // exactly 5 away
    EXPECT_TRUE(fish->GetFishFind().HasPlayer());
    PutDiver({3.0f, 0.0f, 7.01f});
    EXPECT_FALSE(fish->GetFishFind().HasPlayer());
}

TEST_F(FishTest, SwimmingSettlesNearAThirdOfTheSwimStrength) {
    Fish* fish = Spawn(false, {0.0f, 0.0f, 3.0f});
    fish->GetStateMachine()->SetEnabled(false);
    auto& movement = fish->GetFishMovement();
    // Far enough that the fish cannot arrive and slow down or turn during the run.
    movement.SetTarget({1000.0f, 0.0f, 3.0f});
    for (int i = 0; i < 240; ++i) {
        // Called before every step, because one push does not keep the fish going. Over 4 s the
        // speed settles at 9 / 3 = 3.
        movement.Move(9.0f);
        world.Step();
    }
    const Vector3 v = movement.Body()->Velocity();
    EXPECT_NEAR(v.x, 3.0f, 0.1f);
    EXPECT_NEAR(v.y, 0.0f, 1e-3f);
    EXPECT_GT(fish->GetTransform().Position().x, 5.0f);
}

TEST_F(FishTest, AHitKeepsTheFishAngryForFiveSecondsAfterTheLastHit) {
    Fish* fish = Spawn(false, {0.0f, 0.0f, 3.0f});
    auto& health = fish->GetFishHealth();
    health.TakeDamage(1.0f);
    EXPECT_TRUE(health.IsTakeDamage());
    EXPECT_TRUE(fish->GetFishBar()->IsEnableHpBar());
    EXPECT_NEAR(health.HealthPercent(), 0.9f, 1e-5f);
    world.StepSeconds(3.0);
    health.TakeDamage(1.0f);
    // Now 7.9 s after the first hit but 4.9 s after the second, so the fish is angry only because
    // the second hit restarted the count. Another 0.2 s brings it to 5.1 s.
    world.StepSeconds(4.9);
    EXPECT_TRUE(health.IsTakeDamage());
    world.StepSeconds(0.2);
    EXPECT_FALSE(health.IsTakeDamage());
}

TEST_F(FishTest, DeathDropsTheLootOnceGreysAndRemovesTheFishAfterItsRealTimeDelays) {
    const SO fishItem(ESeaResourceType::RawFish);
    FishKind kind = Kind(false);
    // Equal bounds make the amount exactly 3, so the wallet check does not depend on chance.
    kind.Loot = {{&fishItem, {3, 3}}};
    Fish* fish = Spawn(kind, {0.0f, 0.0f, 3.0f});
    // Turns false once the object is destroyed, which the raw fish pointer cannot tell.
    Engine::Ref<Engine::GameObject> object(&fish->GetGameObject());
    const int before = wallet->GetAmount(Content::Scripts::SO::EResourceType::RawFish);
    Engine::Time::SetTimeScale(0.25f);  // the delays are real time
    fish->GetFishHealth().TakeDamage(10.0f);
    EXPECT_TRUE(fish->IsDead());
    EXPECT_FALSE(fish->GetStateMachine()->Enabled());
    EXPECT_FALSE(fish->GetFishBar()->IsEnableHpBar());
    // Harpoons already in flight still arrive: hit effects only, no second drop.
    fish->GetFishHealth().TakeDamage(10.0f);
    EXPECT_EQ(wallet->GetAmount(Content::Scripts::SO::EResourceType::RawFish), before + 3);
    // At a time scale of 0.25 only about 0.28 s of game time pass, so a delay in game time would
    // not have finished by the end of this test.
    world.Step(66);  // 1.1 s of real time
    ASSERT_TRUE(object);
    const auto* flash = object->GetComponent<Content::Scripts::Sea::Effects::MeshFlash>();
    EXPECT_EQ(flash->LastBaseColor(), (Engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_GE(flash->SequenceCount(), 1);  // the first hit flashed
    // This makes 72 frames, or 1.2 s, so the removal falls between 1.1 s and 1.2 s after death.
    world.Step(6);
    EXPECT_FALSE(object);
    // The time scale is static and outlives this world, so it is put back for the tests that
    // follow.
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(FishTest, LootLabelsShowEachKindsAmountTheLastSettingWinsAndUnknownKindsStayHidden) {
    const SO fishItem(ESeaResourceType::RawFish);
    const SO pearl(ESeaResourceType::Pearl);
    FishKind kind = Kind(false);
    kind.Loot = {{&fishItem, {4, 4}}, {&pearl, {1200, 1200}}, {&fishItem, {2, 2}}};
    Fish* fish = Spawn(kind, {0.0f, 0.0f, 3.0f});
    const auto& entries = fish->GetFishBar()->Resources();
    // The bar has four labels whatever the loot holds; this loot fills two of them.
    ASSERT_EQ(entries.size(), 4u);
    for (const auto& entry : entries) {
        switch (entry.ResourceType()) {
            case ESeaResourceType::RawFish:
                EXPECT_TRUE(entry.IsShown());
                // Raw fish is listed twice, as 4 and then 2. The label shows 2, not the sum of 6.
                EXPECT_EQ(entry.Text(), "2");
                break;
            case ESeaResourceType::Pearl:
                EXPECT_TRUE(entry.IsShown());
                // Amounts in the thousands are shortened, so 1200 reads as 1.2k.
                EXPECT_EQ(entry.Text(), "1.2k");
                break;
            default: EXPECT_FALSE(entry.IsShown()); break;
        }
    }
}

}  // namespace
