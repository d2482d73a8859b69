// The real game started headless with the shipped assets: a diver who stays still beside a fish
// aims at it and harpoons it, one shot per cooldown, until it dies.

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/Paths.h"
#include "game/GameSetup.h"
#include "game/cafe/scene/CafeScene.h"
#include "game/sea/SeaScene.h"
#include "game/sea/fish/Fish.h"
#include "game/sea/fish/FishSettings.h"
#include "game/sea/fish/SeaFishService.h"
#include "game/sea/fish/states/FishStateMachine.h"
#include "game/sea/player/PlayerSea.h"
#include "game/sea/player/PlayerSeaStateMachine.h"
#include "game/sea/pools/SeaPoolService.h"
#include "game/sea/weapon/PlayerFinalHarpoon.h"
#include "game/sea/weapon/Weapon.h"
#include "support/ShippedGameTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <unistd.h>

namespace {

using namespace Content::Scripts;

class ShippedHarpoonTest : public TestSupport::ShippedGameTest {
protected:
    void SetUp() override {
        ShippedGameTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(StartDive(0));
    }

};

TEST_F(ShippedHarpoonTest, TheDiverStandingStillBesideAFishShootsItUntilItDies) {
    auto* diver = tw.World().FindObjectOfType<Sea::Player::PlayerSea>();
    auto* registry = tw.World().FindObjectOfType<Services::Sea::SeaFishService>();
    ASSERT_NE(diver, nullptr);
    ASSERT_NE(registry, nullptr);
    ASSERT_FALSE(registry->FishList().empty());
    Sea::Weapons::Weapon* gun = diver->PlayerWeapon().CurWeapon();
    ASSERT_NE(gun, nullptr);
    ASSERT_NE(tw.World().FindObjectOfType<Services::Sea::SeaPoolService>()->PoolBullet(), nullptr);
    EXPECT_NE(diver->FinalHarpoon(), nullptr);
    EXPECT_FALSE(diver->FinalHarpoon()->Rope()->ActiveSelf());
    // A fresh save: the first evolution level's first steps.
    EXPECT_FLOAT_EQ(gun->Damage(), 10.0f);
    EXPECT_FLOAT_EQ(gun->FireRate(), 1.0f);
    EXPECT_GT(gun->FindRadius(), 3.0f);

    // The level's toughest fish, held still beside the diver in open water away from the others.
    Sea::Fish::Fish* fish = registry->FishList().front();
    for (Sea::Fish::Fish* f : registry->FishList())
        if (f->GetFishSettings().Health() > fish->GetFishSettings().Health()) fish = f;
    fish->GetStateMachine()->SetEnabled(false);
    fish->GetFishMovement().ResetVelocity();
    const Engine::Vector3 at = diver->GetTransform().Position() + Engine::Vector3{300.0f, 0.0f, 0.0f};
    diver->GetTransform().SetPosition(at);
    fish->GetTransform().SetPosition({at.x + 2.5f, at.y - 1.0f, fish->GetTransform().Position().z});
    tw.World().GetSystem<Engine::PhysicsSystem>().SyncTransforms();
    const float health = fish->GetFishSettings().Health();
    ASSERT_GT(health, gun->Damage());  // more than one harpoon

    int shots = 0;
    int shotsAtFish = 0;
    Engine::Subscription counting = gun->OnShoot.Add([&] {
        ++shots;
        if (diver->PlayerFind()->CurEnemyFish() == fish) ++shotsAtFish;
    });
    const int frames = tw.StepUntil([&] { return fish->IsDead(); }, 60 * 60);
    ASSERT_GE(frames, 0) << "the fish is still alive after a minute; shots: " << shots;
    EXPECT_EQ(shotsAtFish, shots);
    EXPECT_EQ(shots, static_cast<int>(std::ceil(health / gun->Damage())));
    EXPECT_LE(fish->GetFishHealth().CurHealth(), 0.0f);
    // Found, confirmed, aiming from the fourth frame with the first shot at once, then one shot per
    // cooldown (a second and the frame after it); the last harpoon flies 2.7 units.
    EXPECT_NEAR(frames, 4 + (shots - 1) * 61 + 7, 4 + shots);
    EXPECT_TRUE(std::find(registry->FishList().begin(), registry->FishList().end(), fish) == registry->FishList().end());
}

}  // namespace
