// The diver aggregate: its states from frame to frame with a scripted target search, the forced
// boss fight, bonuses, the exit at the end of the dive and the floating bar.

#include "../../cafe/CafeTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "game/audio/HapticService.h"
#include "game/frame/input/JoystickService.h"
#include "game/sea/player/PlayerSea.h"
#include "game/sea/player/PlayerSeaBar.h"
#include "game/sea/player/PlayerSeaStateMachine.h"
#include "game/sea/player/PlayerSeaTargeting.h"
#include "game/sea/player/states/PlayerActionAim.h"
#include "game/sea/player/states/PlayerActionBossFight.h"
#include "game/sea/player/states/PlayerActionMove.h"
#include "game/sea/weapon/PlayerFinalHarpoon.h"
#include "game/sea/weapon/PlayerWeapon.h"
#include "game/sea/weapon/Weapon.h"
#include "game/upgrades/PlayerSeaUpgradeSO.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using namespace Content::Scripts;
using Sea::ESeaBonus;
using Sea::Player::EPlayerState;
using Sea::Player::PlayerSea;

// A fish search the test steers: a fish in range becomes a candidate, and the next frame's search
// confirms it, the way the diver's real search does.
class ScriptedTargets final : public Sea::Player::PlayerSeaTargeting {
public:
    bool FishFind() override {
        ++searches;
        if (!fishInRange) {
            candidate = confirmed = false;
            return false;
        }
        if (!candidate) {
            candidate = true;
            return false;
        }
        confirmed = true;
        return true;
    }
    bool IsFishFind() const override { return confirmed; }
    bool HasFish(bool checkObstacles) override {
        lastObstacleCheck = checkObstacles;
        if (!fishInRange) confirmed = candidate = false;
        return confirmed;
    }
    Engine::Vector3 TargetPosition() const override { return fishAt; }
    Sea::Fish::Fish* CurEnemyFish() const override { return nullptr; }

    bool fishInRange = false;
    Engine::Vector3 fishAt{2.0f, -5.0f, 0.0f};
    int searches = 0;
    bool candidate = false;
    bool confirmed = false;
    bool lastObstacleCheck = true;
};

class PlayerSeaTest : public ::testing::Test {
protected:
    void SetUp() override {
        haptics = tw.Create("Haptics")->AddComponent<Services::HapticService>();
        haptics->Construct(*storage);
        haptics->SetPulse([this] { ++pulses; });
        stick = tw.Create("Stick")->AddComponent<Engine::Joystick>();
        joystick = tw.Create("JoystickService")->AddComponent<Services::JoystickService>(stick);

        Engine::GameObject* root = tw.Create("Diver");
        auto* machine = root->AddComponent<Sea::Player::PlayerSeaStateMachine>();
        move = root->AddComponent<Sea::Player::PlayerActionMove>();
        aim = root->AddComponent<Sea::Player::PlayerActionAim>();
        boss = root->AddComponent<Sea::Player::PlayerActionBossFight>();
        machine->AddState(EPlayerState::Move, move);
        machine->AddState(EPlayerState::Aim, aim);
        machine->AddState(EPlayerState::BossFight, boss);
        machine->SetStartAction(EPlayerState::Move);
        // A gun of 0.5 s between shots, and the exit's rope.
        tables.PlayerLevels.resize(1);
        auto& level = tables.PlayerLevels[0];
        level.DamageLevels.resize(1);
        level.OxygenLevels.resize(1);
        level.MoveSpeedLevels.resize(1);
        level.FireRateLevels = {{0.5f, 0}};
        level.HealthLevel.resize(1);
        Engine::GameObject* gunObject = tw.Create("Gun", &root->GetTransform());
        gun = gunObject->AddComponent<Sea::Weapons::Weapon>();
        Sea::Weapons::Weapon::Parts gunParts;
        gunParts.bonusAttackSpeedSO = {2.0f, 2.0f};
        gun->SetData(gunParts);
        shots = gun->OnShoot.Add([this] { ++shotCount; });
        rope = tw.Create("Rope", &root->GetTransform());
        auto* harpoon = root->AddComponent<Sea::Weapons::PlayerFinalHarpoon>();
        harpoon->SetData(&rope->GetTransform(), nullptr);
        diver = root->AddComponent<PlayerSea>();
        diver->SetData({machine, nullptr, &targets, nullptr, Sea::Weapons::PlayerWeapon(&gunObject->GetTransform(), gun),
                        harpoon});
        diver->Init({joystick, nullptr, storage, haptics, nullptr, nullptr, nullptr, &tables});
    }

    Sea::Player::PlayerSeaStateMachine& Machine() { return *diver->StateMachine(); }
    auto* Current() { return Machine().CurrentAction(); }

    TestSupport::TestWorld tw;
    Storage::StorageService* storage = CafeTest::MakeStorageService(tw.World());
    Services::HapticService* haptics = nullptr;
    Engine::Joystick* stick = nullptr;
    Services::JoystickService* joystick = nullptr;
    ScriptedTargets targets;
    SO::Upgrades::PlayerSeaUpgradeSO tables;
    Sea::Weapons::Weapon* gun = nullptr;
    Engine::GameObject* rope = nullptr;
    int shotCount = 0;
    Engine::Subscription shots;
    PlayerSea* diver = nullptr;
    Sea::Player::PlayerActionMove* move = nullptr;
    Sea::Player::PlayerActionAim* aim = nullptr;
    Sea::Player::PlayerActionBossFight* boss = nullptr;
    int pulses = 0;
};

TEST_F(PlayerSeaTest, WithNoFishInRangeTheDiverSwimsOnAndAsksForATargetEveryFrame) {
    EXPECT_EQ(Current(), move);
    tw.Step(30);
    EXPECT_EQ(Current(), move);
    EXPECT_FALSE(move->IsEnded());
    EXPECT_EQ(targets.searches, 30);
}

// Frame 1 finds the candidate, frame 2 confirms it and ends Move, frame 3 starts Aim without
// processing it, frame 4 aims at the fish. Losing the fish ends Aim, and Move follows.
TEST_F(PlayerSeaTest, AFishFoundIsConfirmedOneFrameLaterThenAimedAtUntilItIsLost) {
    targets.fishInRange = true;
    tw.Step();
    EXPECT_TRUE(targets.candidate);
    EXPECT_FALSE(move->IsEnded());
    tw.Step();
    EXPECT_TRUE(move->IsEnded());
    EXPECT_EQ(Current(), move);
    tw.Step();
    EXPECT_EQ(Current(), aim);
    EXPECT_EQ(Machine().CurrentStateType(), EPlayerState::Aim);
    EXPECT_EQ(targets.searches, 2);  // no searching while aiming
    tw.Step();
    EXPECT_EQ(aim->TargetPos(), targets.fishAt);
    EXPECT_FALSE(targets.lastObstacleCheck);

    targets.fishAt = {3.0f, -6.0f, 0.0f};
    tw.Step();
    EXPECT_EQ(aim->TargetPos(), targets.fishAt);  // it follows the fish

    targets.fishInRange = false;
    tw.Step();
    EXPECT_TRUE(aim->IsEnded());
    EXPECT_EQ(aim->TargetPos(), Engine::Vector3(3.0f, -6.0f, 0.0f));  // the last aimed point stays
    tw.Step();
    EXPECT_EQ(Current(), move);
    EXPECT_EQ(Machine().CurrentStateType(), EPlayerState::Move);
}

TEST_F(PlayerSeaTest, TheBossFightIsForcedInFromEitherStateNeverEndsItselfAndIsForcedOut) {
    for (bool aiming : {false, true}) {
        SCOPED_TRACE(aiming ? "from Aim" : "from Move");
        targets.fishInRange = aiming;
        tw.Step(4);
        ASSERT_EQ(Current(), aiming ? static_cast<void*>(aim) : static_cast<void*>(move));
        diver->EnableBossFightState(true);
        EXPECT_EQ(Current(), boss);
        EXPECT_TRUE(diver->IsPlayerDontDetection());
        targets.fishInRange = !aiming;
        tw.Step(120);
        EXPECT_EQ(Current(), boss);
        EXPECT_FALSE(boss->IsEnded());
        diver->EnableBossFightState(false);
        EXPECT_EQ(Current(), move);
        EXPECT_FALSE(diver->IsPlayerDontDetection());
        targets.fishInRange = false;
        tw.Step(2);
    }
}

struct BonusCase {
    int value;
    int pulses;
    bool error;
};

TEST_F(PlayerSeaTest, ABonusPulsesBeforeItsEffectAndAnUnknownOneIsAnErrorNamingTheParameter) {
    const BonusCase cases[] = {{0, 0, false}, {1, 1, false}, {2, 1, false}, {3, 1, false}, {4, 1, false},
                               {5, 0, true},  {-1, 0, true}};
    for (const BonusCase& c : cases) {
        SCOPED_TRACE(c.value);
        tw.Step(6);  // past the pulses' pacing
        pulses = 0;
        Engine::LogCapture log;
        diver->TakeBonus(static_cast<ESeaBonus>(c.value));
        EXPECT_EQ(pulses, c.pulses);
        EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Error), c.error ? 1 : 0);
        if (c.error) {
            ASSERT_FALSE(log.Lines().empty());
            EXPECT_NE(log.Lines()[0].text.find("\"eSeaBonus\""), std::string::npos) << log.Lines()[0].text;
        }
        EXPECT_EQ(Current(), move);
        EXPECT_EQ(gun->IsBonusRunning(), c.value == 4);
        gun->BonusFinish();
    }
}

// The diver counts the fire-rate bonus down every frame, whatever state it is in.
TEST_F(PlayerSeaTest, TheFireRateBonusRunsOutOnTheDiversOwnFrames) {
    diver->TakeBonus(ESeaBonus::AttackSpeed);
    EXPECT_FLOAT_EQ(gun->FireRate(), 0.25f);
    tw.StepSeconds(1.9);
    EXPECT_TRUE(gun->IsBonusRunning());
    tw.StepSeconds(0.2);
    EXPECT_FALSE(gun->IsBonusRunning());
    EXPECT_FLOAT_EQ(gun->FireRate(), 0.5f);
}

// Aiming turns the gun and fires it at the target on its cooldown; swimming freely leaves it alone.
TEST_F(PlayerSeaTest, WhileAimingTheGunFiresAtTheTargetAndWhileSwimmingItWaits) {
    tw.Step(30);
    EXPECT_EQ(shotCount, 0);
    const Engine::Quaternion rest = gun->GetTransform().Rotation();
    targets.fishInRange = true;
    tw.Step(3);  // candidate, confirmed, Aim starts
    ASSERT_EQ(Current(), aim);
    tw.Step();
    EXPECT_EQ(shotCount, 1);  // a ready gun fires at once
    EXPECT_EQ(gun->EndPoint(), targets.fishAt);
    EXPECT_NE(gun->GetTransform().Rotation(), rest);
    tw.StepSeconds(1.1);  // a shot on the frame after each spent cooldown: two more
    EXPECT_EQ(shotCount, 3);
    targets.fishInRange = false;
    tw.Step(2);
    ASSERT_EQ(Current(), move);
    const float waiting = gun->CurCd();
    tw.StepSeconds(2.0);
    EXPECT_EQ(shotCount, 3);
    EXPECT_FLOAT_EQ(gun->CurCd(), waiting);
}

// The exit: no state runs, the stick goes, fish ignore the diver; in real time the diver is pulled
// 3 towards the camera side from 0.6 s and 10 up from 1.6 s. A bonus taken meanwhile still counts.
TEST_F(PlayerSeaTest, TheFinalHarpoonStopsTheStatesAndPullsTheDiverOutOnRealTime) {
    Engine::Transform& t = diver->GetTransform();
    t.SetPosition({1.0f, -20.0f, 0.0f});
    diver->PlayFinalHarpoon();
    EXPECT_FALSE(Machine().Enabled());
    EXPECT_TRUE(diver->IsPlayerDontDetection());
    EXPECT_FALSE(stick->GetGameObject().ActiveSelf());
    const int searches = targets.searches;
    targets.fishInRange = true;
    tw.StepSeconds(0.55);
    EXPECT_EQ(t.Position(), Engine::Vector3(1.0f, -20.0f, 0.0f));
    EXPECT_EQ(targets.searches, searches);
    EXPECT_FALSE(rope->ActiveSelf());  // the rope comes at 0.6 s
    tw.StepSeconds(0.1);
    EXPECT_TRUE(rope->ActiveSelf());
    tw.StepSeconds(0.55);  // 1.2 s: the pull towards the camera side is over
    EXPECT_NEAR(t.Position().z, 3.0f, 1e-4f);
    EXPECT_FLOAT_EQ(t.Position().y, -20.0f);
    tw.StepSeconds(1.0);  // 2.2 s: rising
    EXPECT_GT(t.Position().y, -20.0f);
    EXPECT_LT(t.Position().y, -10.0f);
    pulses = 0;
    diver->TakeBonus(ESeaBonus::Health);
    EXPECT_EQ(pulses, 1);
    tw.StepSeconds(2.6);  // 4.8 s: out of the scene
    EXPECT_NEAR(t.Position().y, -10.0f, 1e-3f);
    EXPECT_NEAR(t.Position().z, 3.0f, 1e-4f);
    EXPECT_FLOAT_EQ(t.Position().x, 1.0f);
}

class PlayerSeaBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        panel = tw.Create("Panel");
        hp = tw.Create("Hp", &panel->GetTransform())->AddComponent<Engine::Image>();
        white = tw.Create("White", &panel->GetTransform())->AddComponent<Engine::Image>();
        bar = tw.Create("Bar")->AddComponent<Sea::Player::PlayerSeaBar>();
        bar->SetData({panel, hp, white});
        bar->Init();
    }
    TestSupport::TestWorld tw;
    Engine::GameObject* panel = nullptr;
    Engine::Image* hp = nullptr;
    Engine::Image* white = nullptr;
    Sea::Player::PlayerSeaBar* bar = nullptr;
};

TEST_F(PlayerSeaBarTest, TheBarPopsInAndOutOnceAndItsWhiteTrailFollowsTheHealthDown) {
    EXPECT_FALSE(panel->ActiveSelf());
    bar->EnableHpBar(true);
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_FLOAT_EQ(panel->GetTransform().LocalScale().x, 0.0f);
    tw.StepSeconds(0.25);
    EXPECT_FLOAT_EQ(panel->GetTransform().LocalScale().x, 1.0f);
    bar->EnableHpBar(true);  // already shown: no second pop
    EXPECT_FLOAT_EQ(panel->GetTransform().LocalScale().x, 1.0f);

    bar->HpBarFill(0.4f);
    EXPECT_FLOAT_EQ(hp->FillAmount(), 0.4f);
    EXPECT_FLOAT_EQ(white->FillAmount(), 1.0f);
    tw.StepSeconds(0.35);
    EXPECT_GT(white->FillAmount(), 0.4f);
    EXPECT_LT(white->FillAmount(), 1.0f);
    tw.StepSeconds(0.4);
    EXPECT_FLOAT_EQ(white->FillAmount(), 0.4f);

    bar->EnableHpBar(false);
    EXPECT_TRUE(panel->ActiveSelf());
    tw.StepSeconds(0.25);
    EXPECT_FALSE(panel->ActiveSelf());
}

}  // namespace
