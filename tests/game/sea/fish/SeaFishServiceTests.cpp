/*
 * Checks which fish the registry offers as a target and whether the way to it is clear. Tests
 * spawn fish through the fixture, put a point and a radius to FindNearEnemyFish and compare the
 * returned pointer. The order of the Spawn calls is part of the setup, because the choice depends
 * on registration order and health as well as on distance. CheckObstacle is a separate question,
 * so being chosen says nothing about walls in between.
 */
#include "FishFixture.h"

namespace {

using Engine::Vector3;

class SeaFishServiceTest : public FishFixture {};

TEST_F(SeaFishServiceTest, FishExactlyAtTheRadiusIsNeverChosenJustInsideIs) {
    Fish* fish = Spawn(false, {4.0f, 0.0f, 3.0f});
    // The fish is exactly 4 units away along x, so the comparison with the radius has to be
    // strict.
    EXPECT_EQ(registry->FindNearEnemyFish({0.0f, 0.0f, 3.0f}, 4.0f), nullptr);
    EXPECT_EQ(registry->FindNearEnemyFish({0.0f, 0.0f, 3.0f}, 4.001f), fish);
}

TEST_F(SeaFishServiceTest, DistanceIsMeasuredInTheScreenPlaneOnly) {
    // In three dimensions this fish is over 40 units away; only the 3 units along x count against
    // the radius of 3.5.
    Fish* fish = Spawn(false, {3.0f, 0.0f, 40.0f});
    EXPECT_EQ(registry->FindNearEnemyFish({0.0f, 0.0f, 0.0f}, 3.5f), fish);
}

TEST_F(SeaFishServiceTest, AtFullHealthTheFartherFishRegisteredFirstIsChosen) {
    Fish* far = Spawn(false, {4.0f, 0.0f, 3.0f});
    Fish* near = Spawn(false, {1.0f, 0.0f, 3.0f});
    EXPECT_EQ(registry->FindNearEnemyFish({0.0f, 0.0f, 3.0f}, 6.0f), far);
    // Registered the other way round, the nearer one is the chain's first entry.
    registry->RemoveEnemy(far);
    // Removing and adding again puts the far fish behind the near one without spawning anything
    // new.
    registry->AddEnemy(far);
    EXPECT_EQ(registry->FindNearEnemyFish({0.0f, 0.0f, 3.0f}, 6.0f), near);
}

TEST_F(SeaFishServiceTest, AWoundedFishBehindANearerHealthyOneIsChosen) {
    Fish* wounded = Spawn(false, {4.0f, 0.0f, 3.0f});
    Spawn(false, {1.0f, 0.0f, 3.0f});
    wounded->GetFishHealth().TakeDamage(3.0f);
    EXPECT_EQ(registry->FindNearEnemyFish({0.0f, 0.0f, 3.0f}, 6.0f), wounded);
}

TEST_F(SeaFishServiceTest, AFishOffTheChainIsNotChosenHoweverWounded) {
    // Registered after a nearer fish, the farther one never joins the chain.
    Fish* near = Spawn(false, {1.0f, 0.0f, 3.0f});
    Fish* far = Spawn(false, {4.0f, 0.0f, 3.0f});
    // A deeper wound than the 3 points that decide the test above, so health alone cannot bring a
    // fish in.
    far->GetFishHealth().TakeDamage(9.0f);
    EXPECT_EQ(registry->FindNearEnemyFish({0.0f, 0.0f, 3.0f}, 6.0f), near);
}

TEST_F(SeaFishServiceTest, AFishBehindAnObstacleIsChosenButItsLineOfFireIsBlocked) {
    Fish* fish = Spawn(false, {4.0f, 0.0f, 3.0f});
    const Vector3 diver{0.0f, 0.0f, 3.0f};
    // Asked before the wall exists, so the later true can only come from the wall.
    EXPECT_FALSE(registry->CheckObstacle(diver, fish->GetTransform().Position()));
    Wall({2.0f, 0.0f, 3.0f}, {0.5f, 4.0f, 4.0f});
    EXPECT_EQ(registry->FindNearEnemyFish(diver, 6.0f), fish);
    EXPECT_TRUE(registry->CheckObstacle(diver, fish->GetTransform().Position()));
}

TEST_F(SeaFishServiceTest, ADeadFishLeavesTheRegistryAndIsNoLongerATarget) {
    Fish* fish = Spawn(false, {1.0f, 0.0f, 3.0f});
    // No step follows the blow: the fish has to leave the registry within the TakeDamage call
    // itself.
    fish->GetFishHealth().TakeDamage(100.0f);
    EXPECT_TRUE(registry->FishList().empty());
    EXPECT_EQ(registry->FindNearEnemyFish({0.0f, 0.0f, 3.0f}, 6.0f), nullptr);
}

TEST_F(SeaFishServiceTest, TheQueryLinesAreDebugOnly) {
    Spawn(false, {1.0f, 0.0f, 3.0f});
    const Engine::LogLevel before = Engine::Log::MinimumLevel();
    {
        Engine::LogCapture log;
        Engine::Log::SetMinimumLevel(Engine::LogLevel::Info);
        registry->FindNearEnemyFish({0.0f, 0.0f, 3.0f}, 6.0f);
        EXPECT_TRUE(log.Lines().empty());
    }
    {
        Engine::LogCapture log;
        Engine::Log::SetMinimumLevel(Engine::LogLevel::Debug);
        registry->FindNearEnemyFish({0.0f, 0.0f, 3.0f}, 6.0f);
        EXPECT_TRUE(log.Contains("1/10000"));
        EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Debug), 1);
    }
    // The minimum level is shared by the whole program, so leaving it changed would alter what
    // later tests log.
    Engine::Log::SetMinimumLevel(before);
}

}  // namespace
