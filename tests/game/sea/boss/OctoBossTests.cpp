// The octopus of the shipped first level, in the real sea: asleep until its room is joined, its
// wake-up's real-time wait, its volleys and their projectiles, its hits and its one death; and a
// diver steered by the stick who beats it and comes back to the cafe's reward.

#include "engine/anim/Animator.h"
#include "engine/anim/RigConstraint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/ui/Text.h"
#include "game/cafe/area/CafeService.h"
#include "game/cafe/items/InputTrigger.h"
#include "game/cafe/ui/CaffeUIService.h"
#include "game/cafe/ui/RewardScreenView.h"
#include "game/cafe/ui/UIResourceView.h"
#include "game/frame/save/SavesDataObject.h"
#include "game/frame/storage/StorageService.h"
#include "game/sea/boss/BossSettings.h"
#include "game/sea/boss/EnemyBullet.h"
#include "game/sea/boss/OctoBoss.h"
#include "game/sea/boss/Tentacle.h"
#include "game/sea/boss/states/OctoBossActionAttack.h"
#include "game/sea/boss/states/OctoBossActionIdle.h"
#include "game/sea/boss/states/OctoBossStateMachine.h"
#include "game/sea/effects/MeshFlash.h"
#include "game/sea/level/SeaLayers.h"
#include "game/sea/level/SeaLevelService.h"
#include "game/sea/player/PlayerSea.h"
#include "game/sea/player/PlayerSeaStateMachine.h"
#include "game/sea/pools/SeaPoolService.h"
#include "game/sea/transition/SeaTransitionService.h"
#include "game/sea/ui/MainScreenSeaView.h"
#include "game/sea/ui/UiBossBarView.h"
#include "support/ShippedGameTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

namespace {

using namespace Content::Scripts;
using Sea::Boss::EBossState;
using Sea::Boss::EnemyBullet;
using Sea::Boss::OctoBoss;
using Engine::Vector3;

class OctoBossTest : public TestSupport::ShippedGameTest {
protected:
    void SetUp() override {
        ShippedGameTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(StartDive(0));
        ASSERT_NE(Boss(), nullptr);
        ASSERT_NE(Diver(), nullptr);
    }
    void TearDown() override {
        Engine::Time::SetTimeScale(1.0f);
        ShippedGameTest::TearDown();
    }

    OctoBoss* Boss() { return tw.World().FindObjectOfType<OctoBoss>(); }
    Sea::Player::PlayerSea* Diver() { return tw.World().FindObjectOfType<Sea::Player::PlayerSea>(); }
    Sea::Level::SeaLevelService* Levels() { return tw.World().FindObjectOfType<Sea::Level::SeaLevelService>(); }
    Sea::Transition::SeaTransitionService* Ending() {
        return tw.World().FindObjectOfType<Sea::Transition::SeaTransitionService>();
    }
    Services::Sea::SeaPoolService* Pools() { return tw.World().FindObjectOfType<Services::Sea::SeaPoolService>(); }
    UI::UiBossBarView* Bar() { return tw.World().FindObjectOfType<UI::MainScreenSeaView>()->BossBar(); }
    Sea::Boss::OctoBossActionAttack* AttackState() {
        return Boss()->StateMachine()->GetStateByType<Sea::Boss::OctoBossActionAttack>();
    }
    Sea::Boss::BossTuning& Tuning() { return Boss()->Settings()->EditValues(); }
    EBossState State() { return Boss()->StateMachine()->CurrentStateType(); }
    std::string BodyState() {
        Engine::Animator* a = Boss()->GetOctoAnimator().Animator();
        return std::string(a->GetCurrentStateInfo(0).name);
    }
    int Accumulated(SO::EResourceType type) {
        for (const auto& r : Save().SeaAccumulatedData().GetResources())
            if (r.Id() == type) return r.Amount();
        return 0;
    }

    // Wakes the boss and waits out its wake-up; the diver is then in the fight.
    void Wake() {
        Levels()->JoinBossRoom();
        tw.StepSeconds(OctoBoss::WakeUpDelay + 0.05);
        ASSERT_TRUE(Boss()->StateMachine()->Enabled());
    }
    // The diver keeps out of the fight (no harpoons of its own), far from the boss's line of fire.
    void HoldDiversFire() { Diver()->StateMachine()->SetEnabled(false); }
    void PutDiver(const Vector3& at) {
        Diver()->GetTransform().SetPosition(at);
        tw.World().GetSystem<Engine::PhysicsSystem>().SyncTransforms();
    }
    // Steps frame by frame until `done`, counting the projectiles each pool sends out (an element
    // going from put away to out is one shot: a shot swells out for half a second, longer than a frame).
    struct Shots {
        int plain = 0;
        int homing = 0;
    };
    template <class Pool>
    static void CountLaunches(const Pool* pool, std::vector<bool>& out, int& count) {
        const auto& elements = pool->Elements();
        out.resize(elements.size(), false);
        for (size_t i = 0; i < elements.size(); ++i) {
            const bool active = elements[i] && elements[i]->GetGameObject().ActiveSelf();
            if (active && !out[i]) ++count;
            out[i] = active;
        }
    }
    Shots StepCountingShots(const std::function<bool()>& done, int maxFrames = 600) {
        Shots shots;
        std::vector<bool> plain, homing;
        CountLaunches(Pools()->PoolOctoBossBullet(), plain, shots.plain);
        CountLaunches(Pools()->PoolOctoBossChaseBullet(), homing, shots.homing);
        shots = {};
        for (int i = 0; i < maxFrames && !done(); ++i) {
            tw.Step();
            CountLaunches(Pools()->PoolOctoBossBullet(), plain, shots.plain);
            CountLaunches(Pools()->PoolOctoBossChaseBullet(), homing, shots.homing);
        }
        EXPECT_TRUE(done()) << "within " << maxFrames << " frames";
        return shots;
    }
    // One projectile taken from the plain or homing pool, as the boss's shot takes it.
    EnemyBullet* Take(bool homing) {
        if (homing) return Pools()->PoolOctoBossChaseBullet()->GetFreeElement();
        return Pools()->PoolOctoBossBullet()->GetFreeElement();
    }
};

// Built with the level, the octopus sleeps: its fight is off, its body does not follow the diver,
// its arms wave slowly in more than one pattern, and its hit point wanders around its own body
// from the start (not first out to the world's origin and back).
TEST_F(OctoBossTest, ItSleepsWithSlowArmsAndItsHitPointWandersAroundItsBody) {
    OctoBoss* boss = Boss();
    EXPECT_FALSE(boss->StateMachine()->Enabled());
    EXPECT_EQ(State(), EBossState::Idle);
    EXPECT_EQ(boss->Rig()->Weight(), 0.0f);
    EXPECT_EQ(BodyState(), "Sleep");
    ASSERT_EQ(boss->Tentacles().size(), 8u);
    std::set<int> patterns;
    for (const auto& t : boss->Tentacles()) {
        EXPECT_FLOAT_EQ(t->Animator()->GetFloat(Sea::Boss::Tentacle::TentacleSpeed), OctoBoss::SleepingTentacleSpeed);
        EXPECT_EQ(t->Animator()->GetInteger(Sea::Boss::Tentacle::TentacleAnim), t->StartAnimIndex());
        patterns.insert(t->StartAnimIndex());
    }
    EXPECT_GE(patterns.size(), 3u);

    const auto& health = boss->GetBossHealth();
    ASSERT_GT(Engine::Math::Magnitude(health.HitPointCentre()), 10.0f) << "the room lies far from the origin";
    // The body breathes in its sleep, so the centre itself moves a little under the wandering point.
    const float breathing = 0.4f;
    float farthest = 0.0f;
    for (int i = 0; i < 600; ++i) {
        tw.Step();
        farthest = std::max(farthest, Engine::Math::Distance(health.HitPoint(), health.HitPointCentre()));
    }
    EXPECT_LE(farthest, health.HitPointRadius() + breathing);
    EXPECT_GT(farthest, 0.0f) << "it wanders";
}

// Joining the room wakes the octopus at once (wake-up clip, arms at full speed); the fight starts
// two real seconds later, whatever the game's time scale: bar shown, machine on, the diver in its
// boss fight, and the body turning to follow the diver over a second.
TEST_F(OctoBossTest, TheFightStartsTwoRealSecondsAfterTheRoomIsJoined) {
    Engine::Time::SetTimeScale(0.25f);
    Levels()->JoinBossRoom();
    tw.Step();
    EXPECT_EQ(BodyState(), "WakeUp");
    for (const auto& t : Boss()->Tentacles()) EXPECT_FLOAT_EQ(t->Animator()->GetFloat(Sea::Boss::Tentacle::TentacleSpeed), 1.0f);
    tw.StepSeconds(OctoBoss::WakeUpDelay - 0.1);
    EXPECT_FALSE(Boss()->StateMachine()->Enabled());
    EXPECT_FALSE(Bar()->IsEnableHpBar());
    EXPECT_NE(Diver()->StateMachine()->CurrentStateType(), Sea::Player::EPlayerState::BossFight);
    tw.StepSeconds(0.15);
    EXPECT_TRUE(Boss()->StateMachine()->Enabled());
    EXPECT_TRUE(Bar()->IsEnableHpBar());
    EXPECT_EQ(Diver()->StateMachine()->CurrentStateType(), Sea::Player::EPlayerState::BossFight);
    Engine::Time::SetTimeScale(1.0f);
    tw.StepSeconds(OctoBoss::RigBlendTime + 0.05);
    EXPECT_FLOAT_EQ(Boss()->Rig()->Weight(), 1.0f);
}

// The rest runs only while the fight is on: the first volley comes a full cooldown after the
// wake-up, not sooner because the boss slept a long time.
TEST_F(OctoBossTest, TheFirstVolleyComesACooldownAfterTheWakeUp) {
    HoldDiversFire();
    tw.StepSeconds(10.0);  // a long sleep first
    Wake();
    const float cooldown = Tuning().AttackCooldown;
    tw.StepSeconds(cooldown - 0.1);
    EXPECT_EQ(State(), EBossState::Idle);
    EXPECT_FALSE(Boss()->GetBossAttack().IsReadyAttack());
    tw.StepSeconds(0.2);
    EXPECT_EQ(State(), EBossState::Attack);
}

// The kind of a volley: homing when the draw is at most the chance (a draw of exactly 0 with a
// chance of 0 too), plain otherwise; each shot comes from its kind's pool with its kind's tuning,
// one per swing, as many as the volley's count; then the boss rests again.
TEST_F(OctoBossTest, AVolleyIsHomingWhenTheDrawIsAtMostTheChanceAndFiresItsCount) {
    struct Case {
        float chance;
        float draw;
        bool homing;
    };
    HoldDiversFire();
    PutDiver({8.0f, -33.0f, 0.0f});
    Wake();
    Sea::Boss::BossTuning& t = Tuning();
    t.ProjectileCount = {2, 2};
    t.ProjectileChaseCount = {3, 3};
    for (const Case& c : {Case{0.0f, 0.0f, true}, Case{0.0f, 0.001f, false}, Case{0.5f, 0.5f, true}, Case{0.5f, 0.6f, false},
                          Case{1.0f, 1.0f, true}}) {
        SCOPED_TRACE(::testing::Message() << "chance " << c.chance << ", draw " << c.draw);
        t.ChanceAttackType2 = c.chance;
        AttackState()->SetDraw([d = c.draw] { return d; });
        ASSERT_GT(tw.StepUntil([&] { return State() == EBossState::Attack; }, 600), 0);
        EXPECT_EQ(AttackState()->IsAttackType2(), c.homing);
        EXPECT_EQ(AttackState()->MaxProjectile(), c.homing ? 3 : 2);
        const Shots shots = StepCountingShots([&] { return State() == EBossState::Idle; });
        EXPECT_EQ(shots.plain, c.homing ? 0 : 2);
        EXPECT_EQ(shots.homing, c.homing ? 3 : 0);
        EXPECT_FALSE(Boss()->GetBossAttack().IsReadyAttack());
    }
}

// A volley whose count rolls 0 fires nothing: it ends on its first frame and the boss rests a
// whole cooldown again.
TEST_F(OctoBossTest, AVolleyOfNoShotsEndsAtOnceAndTheBossRestsAgain) {
    HoldDiversFire();
    Wake();
    Tuning().ProjectileCount = {0, 0};
    Tuning().ProjectileChaseCount = {0, 0};
    ASSERT_GT(tw.StepUntil([&] { return State() == EBossState::Attack; }, 600), 0);
    tw.Step();
    EXPECT_TRUE(AttackState()->IsEnded()) << "over on its first frame";
    tw.Step();
    EXPECT_EQ(State(), EBossState::Idle);
    EXPECT_FALSE(Boss()->GetBossAttack().IsReadyAttack());
    EXPECT_NEAR(Boss()->StateMachine()->GetStateByType<Sea::Boss::OctoBossActionIdle>()->AttackCd(), Tuning().AttackCooldown,
                0.02f);
    for (const auto& e : Pools()->PoolOctoBossBullet()->Elements()) EXPECT_FALSE(e->GetGameObject().ActiveSelf());
    for (const auto& e : Pools()->PoolOctoBossChaseBullet()->Elements()) EXPECT_FALSE(e->GetGameObject().ActiveSelf());
}

// A projectile swells out to its launch point, then the first collider it touches stops it: the
// diver takes its damage once; a rock takes nothing and the diver behind it is unhurt.
TEST_F(OctoBossTest, AProjectileStopsAtTheFirstColliderItTouches) {
    HoldDiversFire();
    Sea::Player::PlayerSea* diver = Diver();
    struct Case {
        const char* name;
        bool wall;
    };
    for (const Case& c : {Case{"the diver", false}, Case{"a rock before the diver", true}}) {
        SCOPED_TRACE(c.name);
        const float full = diver->PlayerHealth().CurHealth();
        PutDiver({0.0f, -20.0f, 0.0f});
        Engine::GameObject* rock = nullptr;
        if (c.wall) {
            rock = tw.World().CreateGameObject("Rock");
            rock->SetLayer(Sea::SeaLayers::Obstacles);
            rock->GetTransform().SetPosition({0.0f, -17.0f, 0.0f});
            rock->AddComponent<Engine::BoxCollider>()->SetSize({6.0f, 1.0f, 6.0f});
        }
        EnemyBullet* shot = Take(false);
        ASSERT_NE(shot, nullptr);
        shot->Init({0.0f, -13.0f, 0.0f}, {0.0f, -14.0f, 0.0f}, {0.0f, -50.0f, 0.0f}, 30.0f, 9.0f, 10.0f, diver);
        EXPECT_FALSE(shot->IsInit());
        tw.StepSeconds(EnemyBullet::GrowTime + 0.05);
        EXPECT_TRUE(shot->IsInit());
        EXPECT_NEAR(shot->GetTransform().LocalScale().x, 1.0f, 1e-3f);
        ASSERT_GT(tw.StepUntil([&] { return !shot->GetGameObject().ActiveSelf(); }, 600), 0);
        if (c.wall) {
            EXPECT_FLOAT_EQ(diver->PlayerHealth().CurHealth(), full);
            EXPECT_GT(shot->GetTransform().Position().y, -18.0f) << "stopped at the rock";
            tw.World().Destroy(rock);
            tw.Step();
        } else {
            EXPECT_FLOAT_EQ(diver->PlayerHealth().CurHealth(), full - 9.0f);
        }
        tw.StepSeconds(1.0);
        EXPECT_FALSE(shot->GetGameObject().ActiveSelf());
        EXPECT_FALSE(shot->IsInit());
    }
}

// A projectile that touches something while it still swells out stops there for good: its launch
// does not finish later in the pool, and the next shot taken from the pool starts still.
TEST_F(OctoBossTest, AProjectileStoppedWhileSwellingOutStaysStopped) {
    HoldDiversFire();
    PutDiver({0.0f, -14.0f, 0.0f});
    EnemyBullet* shot = Take(false);
    ASSERT_NE(shot, nullptr);
    shot->Init({0.0f, -13.0f, 0.0f}, {0.0f, -15.0f, 0.0f}, {0.0f, -50.0f, 0.0f}, 30.0f, 9.0f, 10.0f, Diver());
    ASSERT_GT(tw.StepUntil([&] { return !shot->GetGameObject().ActiveSelf(); }, 20), 0) << "stopped at the diver";
    tw.StepSeconds(1.0);
    EXPECT_FALSE(shot->IsInit());
    EXPECT_FALSE(shot->GetGameObject().ActiveSelf());
    PutDiver({8.0f, -30.0f, 0.0f});
    EnemyBullet* next = Take(false);
    ASSERT_EQ(next, shot) << "the pool hands the same one out again";
    next->Init({0.0f, -13.0f, 0.0f}, {0.0f, -14.0f, 0.0f}, {0.0f, -50.0f, 0.0f}, 30.0f, 9.0f, 10.0f, Diver());
    tw.StepSeconds(EnemyBullet::LaunchTime * 0.5);
    EXPECT_LT(Engine::Math::Distance(next->GetTransform().Position(), {0.0f, -13.5f, 0.0f}), 1.0f) << "still on its way out";
}

// A homing projectile follows the diver; once the diver is gone it flies on to where it last was
// and still ends with its lifetime, not sooner.
TEST_F(OctoBossTest, AHomingProjectileFollowsTheDiverAndExpiresWithItsLifetime) {
    HoldDiversFire();
    PutDiver({6.0f, -20.0f, 0.0f});
    EnemyBullet* shot = Take(true);
    ASSERT_NE(shot, nullptr);
    const float life = 3.0f;
    shot->Init({0.0f, -10.0f, 0.0f}, {0.0f, -11.0f, 0.0f}, {0.0f, -60.0f, 0.0f}, 2.0f, 5.0f, life, Diver());
    tw.StepSeconds(EnemyBullet::GrowTime + 0.05);
    ASSERT_TRUE(shot->IsInit());
    EXPECT_EQ(shot->Target(), Diver()->GetTransform().Position());
    PutDiver({-6.0f, -20.0f, 0.0f});
    tw.Step();
    EXPECT_EQ(shot->Target(), Diver()->GetTransform().Position());
    const Vector3 last = shot->Target();
    tw.World().Destroy(&Diver()->GetGameObject());
    tw.Step();
    EXPECT_EQ(shot->Target(), last);
    tw.StepSeconds(life - 0.3);
    EXPECT_TRUE(shot->GetGameObject().ActiveSelf());
    tw.StepSeconds(0.4);
    EXPECT_FALSE(shot->GetGameObject().ActiveSelf());
}

// A harpoon's hit bleeds 5.5 units back along its path from the hit point, lowers the health and
// the bar; the lethal hit wins the dive and drops the loot once; harpoons still in flight only
// flash and bleed again.
TEST_F(OctoBossTest, HitsBleedBackAlongTheHarpoonAndTheBossDiesOnce) {
    HoldDiversFire();
    Wake();
    OctoBoss* boss = Boss();
    auto& health = boss->GetBossHealth();
    const Vector3 centre = health.HitPointCentre();
    const Vector3 muzzle = centre + Vector3{0.0f, 8.0f, 0.0f};
    health.CalculateBlood(muzzle, centre + Vector3{0.0f, 0.3f, 0.0f});
    EXPECT_NEAR(Engine::Math::Distance(health.PosForBlood(), centre + Vector3{0.0f, 5.5f, 0.0f}), 0.0f, 1e-4f);

    const float full = Tuning().Health;
    health.TakeDamage(full * 0.25f);
    EXPECT_FLOAT_EQ(health.Health(), full * 0.75f);
    EXPECT_FLOAT_EQ(Bar()->Value(), 0.75f);
    EXPECT_FALSE(Ending()->IsTransition());

    const int sequences = boss->GetMeshFlash()->SequenceCount();
    tw.StepSeconds(0.5);
    health.TakeDamage(full);  // overkill
    EXPECT_TRUE(boss->IsDead());
    EXPECT_TRUE(Ending()->IsTransition()) << "the win";
    EXPECT_FALSE(boss->StateMachine()->Enabled());
    EXPECT_FLOAT_EQ(Bar()->Value(), 0.0f);
    EXPECT_FALSE(Bar()->IsEnableHpBar());
    const int fish = Accumulated(SO::EResourceType::RawFish);
    EXPECT_GE(fish, 15);
    EXPECT_LT(fish, 21);
    EXPECT_GE(Accumulated(SO::EResourceType::Pearl), 3);
    tw.Step();
    EXPECT_EQ(BodyState(), "Dead");
    for (const auto& t : boss->Tentacles()) EXPECT_EQ(t->Animator()->GetCurrentStateInfo(0).name, "Dead");

    tw.StepSeconds(0.5);
    health.TakeDamage(10.0f);  // a harpoon that was already on its way
    EXPECT_EQ(Accumulated(SO::EResourceType::RawFish), fish) << "the loot drops once";
    EXPECT_GT(boss->GetMeshFlash()->SequenceCount(), sequences + 1) << "the later hit still flashes";
}

// Played through: the diver swims down with the stick into the room, dodges left and right while
// its gun works on the octopus, wins, and the cafe's reward panel lists the boss's catch.
TEST_F(OctoBossTest, ASteeredDiverBeatsTheFirstBossAndTheCafeShowsTheReward) {
    Engine::ScriptedInput& input = tw.World().GetSystem<Engine::ScriptedInput>();
    input.HoldKey(Engine::KeyCode::DownArrow);
    ASSERT_GT(tw.StepUntil([&] { return Levels()->IsBossRoomJoined(); }, 60 * 30), 0) << "swam into the room";
    input.ReleaseKey(Engine::KeyCode::DownArrow);
    ASSERT_GT(tw.StepUntil([&] { return Diver()->StateMachine()->CurrentStateType() == Sea::Player::EPlayerState::BossFight; },
                           60 * 5),
              0);
    bool left = true;
    int frames = 0;
    while (!Boss()->IsDead() && !Diver()->IsDead() && frames < 60 * 90) {
        input.HoldKey(left ? Engine::KeyCode::LeftArrow : Engine::KeyCode::RightArrow);
        tw.Step(60);
        input.ReleaseKey(left ? Engine::KeyCode::LeftArrow : Engine::KeyCode::RightArrow);
        left = !left;
        frames += 60;
    }
    ASSERT_TRUE(Boss()->IsDead()) << "diver health " << Diver()->PlayerHealth().CurHealth();
    EXPECT_FALSE(Diver()->IsDead());
    EXPECT_TRUE(Save().SeaData().GetBossComplete(0));
    const int fish = Accumulated(SO::EResourceType::RawFish);
    ASSERT_GE(fish, 15);
    ASSERT_GT(tw.StepUntil([&] { return tw.World().FindObjectOfType<Cafe::Area::CafeService>() != nullptr; }, 60 * 20), 0);
    tw.Step(2);
    auto* ui = tw.World().FindObjectOfType<Services::Caffe::CaffeUIService>();
    ASSERT_NE(ui, nullptr);
    UI::Views::RewardScreenView* reward = ui->RewardScreenView();
    ASSERT_NE(reward, nullptr);
    EXPECT_TRUE(reward->IsShown());
    std::vector<std::string> amounts;
    for (Engine::Text* t : reward->RewardsParent()->GetGameObject().GetComponentsInChildren<Engine::Text>())
        amounts.push_back(t->GetText());
    EXPECT_NE(std::find(amounts.begin(), amounts.end(), std::to_string(fish)), amounts.end())
        << ::testing::PrintToString(amounts);
}

}  // namespace
