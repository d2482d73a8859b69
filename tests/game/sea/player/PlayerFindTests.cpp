// The diver's target search over the real fish registry: a candidate confirmed the next frame, the
// range edge, obstacles only before aiming, and targets lost to death or distance.

#include "../fish/FishFixture.h"

#include "game/sea/player/PlayerFind.h"
#include "game/sea/weapon/PlayerWeapon.h"
#include "game/sea/weapon/Weapon.h"
#include "game/upgrades/PlayerSeaUpgradeSO.h"

namespace {

using namespace Content::Scripts;
using Engine::Vector3;

class PlayerFindTest : public FishFixture {
protected:
    void SetUp() override {
        FishFixture::SetUp();
        tables.PlayerLevels.resize(1);
        auto& level = tables.PlayerLevels[0];
        level.DamageLevels.resize(1);
        level.OxygenLevels.resize(1);
        level.MoveSpeedLevels.resize(1);
        level.FireRateLevels.resize(1);
        level.HealthLevel.resize(1);
        auto* gun = world.Create("Gun")->AddComponent<Sea::Weapons::Weapon>();
        Sea::Weapons::Weapon::Parts parts;
        parts.weaponScriptable.RangeLevel.Range = Range;
        gun->SetData(parts);
        weapon = Sea::Weapons::PlayerWeapon(&gun->GetTransform(), gun);
        weapon.Init(nullptr, &tables, storage, nullptr, nullptr);
        PutDiver(DiverAt);
        find.Init(prey->GetTransform(), registry, weapon, nullptr);
    }

    Fish* Still(const Vector3& offset) {
        Fish* fish = Spawn(false, DiverAt + offset);
        fish->GetStateMachine()->SetEnabled(false);
        return fish;
    }
    void MoveFish(Fish* fish, const Vector3& offset) {
        fish->GetTransform().SetPosition(DiverAt + offset);
        world.World().GetSystem<Engine::PhysicsSystem>().SyncTransforms();
    }

    static constexpr float Range = 5.0f;
    const Vector3 DiverAt{0.0f, 0.0f, 3.0f};
    SO::Upgrades::PlayerSeaUpgradeSO tables;
    Sea::Weapons::PlayerWeapon weapon;
    Content::Scripts::Sea::Player::PlayerFind find;
};

TEST_F(PlayerFindTest, TheRangeIsTheGunsAndAFishFoundIsConfirmedTheNextSearch) {
    EXPECT_FLOAT_EQ(find.FindRadius(), Range);
    EXPECT_FALSE(find.FishFind());  // nobody in the water
    Fish* fish = Still({3.0f, 1.0f, 0.0f});
    EXPECT_FALSE(find.FishFind());  // the candidate
    EXPECT_EQ(find.CurEnemyFish(), fish);
    EXPECT_FALSE(find.IsFishFind());
    EXPECT_TRUE(find.FishFind());  // confirmed
    EXPECT_TRUE(find.IsFishFind());
    EXPECT_EQ(find.TargetPosition(), fish->GetTransform().Position());
}

// The query is strict at the range, the check of a kept target is not: a target drifting onto
// the edge stays, one past it is lost, and the search then finds nothing there.
TEST_F(PlayerFindTest, ATargetOnTheRangeEdgeStaysAndOneBeyondItIsLost) {
    Fish* fish = Still({Range, 0.0f, 0.0f});
    EXPECT_FALSE(find.FishFind());
    EXPECT_EQ(find.CurEnemyFish(), nullptr);  // exactly at the range: never chosen

    MoveFish(fish, {3.0f, 0.0f, 0.0f});
    find.FishFind();
    ASSERT_TRUE(find.FishFind());
    MoveFish(fish, {3.0f, 4.0f, 20.0f});  // 5 in the screen plane, far off in depth
    EXPECT_TRUE(find.HasFish(false));
    MoveFish(fish, {3.0f, 4.01f, 0.0f});
    EXPECT_FALSE(find.HasFish(false));
    EXPECT_FALSE(find.IsFishFind());
    EXPECT_FALSE(find.FishFind());
    EXPECT_EQ(find.CurEnemyFish(), nullptr);
}

TEST_F(PlayerFindTest, AFishBehindARockIsKeptAsCandidateButOnlyConfirmedOnceInTheOpen) {
    Fish* hidden = Still({4.0f, 0.0f, 0.0f});
    Still({-4.5f, 0.0f, 0.0f});  // in range too, registered later, in the open
    Engine::GameObject* rock = Wall(DiverAt + Vector3{2.0f, 0.0f, 0.0f}, {0.5f, 4.0f, 6.0f});
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(find.FishFind());
        EXPECT_EQ(find.CurEnemyFish(), hidden);  // the query keeps choosing it: no other target
    }
    // Once aiming, the rock plays no part.
    world.World().Destroy(rock);
    world.Step();
    ASSERT_TRUE(find.FishFind());
    Wall(DiverAt + Vector3{2.0f, 0.0f, 0.0f}, {0.5f, 4.0f, 6.0f});
    EXPECT_TRUE(find.HasObstacle());
    EXPECT_TRUE(find.HasFish(false));
    EXPECT_FALSE(find.HasFish(true));
}

TEST_F(PlayerFindTest, ADeadTargetIsLostAndTheNextFishInRangeIsFound) {
    Fish* first = Still({2.0f, 0.0f, 0.0f});
    Fish* second = Still({-3.0f, 0.0f, 0.0f});
    find.FishFind();
    ASSERT_TRUE(find.FishFind());
    ASSERT_EQ(find.CurEnemyFish(), first);
    first->GetFishHealth().TakeDamage(100.0f);
    EXPECT_FALSE(find.HasFish(false));
    EXPECT_FALSE(find.FishFind());
    EXPECT_EQ(find.CurEnemyFish(), second);
    // A target removed from the sea altogether is lost the same way.
    EXPECT_TRUE(find.FishFind());
    world.World().Destroy(&second->GetGameObject());
    world.Step();
    EXPECT_EQ(find.CurEnemyFish(), nullptr);
    EXPECT_FALSE(find.HasFish(false));
}

TEST(PlayerFindUnsetTest, ASearchNeverSetUpFindsNothing) {
    Content::Scripts::Sea::Player::PlayerFind find;
    EXPECT_FALSE(find.FishFind());
    EXPECT_FALSE(find.HasFish(false));
    EXPECT_FALSE(find.HasObstacle());
    EXPECT_EQ(find.CurEnemyFish(), nullptr);
}

// The per-frame line of a kept target is for debugging sessions only.
TEST_F(PlayerFindTest, TheKeptTargetsLineIsWrittenAtDebugLevelOnly) {
    Still({2.0f, 0.0f, 0.0f});
    find.FishFind();
    {
        Engine::LogCapture log;
        EXPECT_TRUE(find.FishFind());
        EXPECT_TRUE(log.Lines().empty());
    }
    const Engine::LogLevel level = Engine::Log::MinimumLevel();
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Debug);
    Engine::LogCapture log;
    EXPECT_TRUE(find.HasFish(false));
    Engine::Log::SetMinimumLevel(level);
    ASSERT_EQ(log.CountAtLevel(Engine::LogLevel::Debug), 1);
    EXPECT_EQ(log.Lines()[0].text, "FishFind");
}

}  // namespace
