// The harpoon gun on a small sea: its stats from the upgrade tables, the cooldown that only runs
// while it is aimed, harpoons that fly at 25 units a second and hit on arrival, the muzzle puff, the
// pulse, the fire-rate bonus and the gun turning toward its target.

#include "../fish/FishFixture.h"

#include "engine/di/Container.h"
#include "game/audio/HapticService.h"
#include "game/frame/boot/AssetFactoryService.h"
#include "game/sea/pools/SeaPoolService.h"
#include "game/sea/weapon/Bullet.h"
#include "game/sea/weapon/PlayerWeapon.h"
#include "game/sea/weapon/Weapon.h"
#include "game/sea/weapon/WeaponPrefab.h"
#include "game/sea/weapon/WeaponTemplateSO.h"
#include "game/upgrades/PlayerSeaUpgradeSO.h"

namespace {

using namespace Content::Scripts;
using Engine::Vector3;
using Sea::Weapons::Bullet;
using Sea::Weapons::Weapon;

// Counts what reaches it, whether or not anyone thinks it is alive.
struct DamageLog final : Sea::Damageable {
    void TakeDamage(float damage) override { hits.push_back(damage); }
    std::vector<float> hits;
};

SO::Upgrades::PlayerSeaUpgradeSO SmallTables() {
    SO::Upgrades::PlayerSeaUpgradeSO t;
    t.PlayerLevels.resize(2);
    for (auto& level : t.PlayerLevels) {
        level.OxygenLevels.resize(1);
        level.MoveSpeedLevels.resize(1);
        level.HealthLevel.resize(1);
    }
    t.PlayerLevels[0].DamageLevels = {{4.0f, 0}, {6.0f, 10}};
    t.PlayerLevels[0].FireRateLevels = {{1.0f, 0}, {0.5f, 10}};
    t.PlayerLevels[1].DamageLevels = {{10.0f, 0}};
    t.PlayerLevels[1].FireRateLevels = {{0.25f, 0}};
    return t;
}

class WeaponTest : public FishFixture {
protected:
    void SetUp() override {
        FishFixture::SetUp();
        haptics = world.Create("Haptics")->AddComponent<Services::HapticService>();
        save->GameSettings().SetHapticEnabled(true);
        haptics->Construct(*storage);
        haptics->SetPulse([this] { ++pulses; });
        pools = world.Create("Pools")->AddComponent<Services::Sea::SeaPoolService>();
        Services::Sea::SeaPoolService::Templates templates;
        templates.bullet = Sea::Weapons::WeaponPrefab::Harpoon(look);
        templates.particleFireShoot = Sea::Weapons::WeaponPrefab::MuzzleEffect(look);
        pools->SetTemplates(std::move(templates));
        pools->Construct(factory);

        gunObject = world.Create("Gun");
        gunObject->GetTransform().SetPosition({0.0f, 0.0f, 3.0f});
        muzzle = world.Create("Muzzle", &gunObject->GetTransform());
        muzzle->GetTransform().SetLocalPosition({0.0f, 0.5f, 0.0f});
        bonusEffect = world.Create("Glow", &gunObject->GetTransform());
        for (int i = 0; i < 2; ++i) models.push_back(world.Create("Model", &gunObject->GetTransform()));
        Weapon::Parts parts;
        parts.weaponScriptable.RangeLevel.Range = 6.5f;
        parts.shootPoint = &muzzle->GetTransform();
        parts.weaponVisuals = models;
        parts.bonusAttackSpeedSO = {4.0f, 2.0f};
        parts.fireRateBonusEffect = bonusEffect;
        gun = gunObject->AddComponent<Weapon>();
        gun->SetData(parts);
        shots = gun->OnShoot.Add([this] { ++shotCount; });
    }

    void InitGun() { gun->Init(pools, &tables, storage, haptics, nullptr); }
    // One aiming frame: the gun is asked during the frame, as the diver's Aim state asks it.
    void AimFrame(const Vector3& at, Sea::Damageable* target, const Engine::Object* life = nullptr) {
        gun->ShootingUpdate(at, target, life);
        world.Step();
    }
    // Frames with the diver's per-frame bonus countdown.
    void BonusFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            world.Step();
            gun->BonusUpdate();
        }
    }
    int Flying() const {
        int n = 0;
        for (const auto& b : pools->PoolBullet()->Elements())
            if (b && b->IsFlying()) ++n;
        return n;
    }

    Engine::Container container;
    Services::AssetFactoryService factory{container, world.World()};
    SO::Weapons::WeaponTemplateSO look;
    SO::Upgrades::PlayerSeaUpgradeSO tables = SmallTables();
    Services::HapticService* haptics = nullptr;
    Services::Sea::SeaPoolService* pools = nullptr;
    Engine::GameObject* gunObject = nullptr;
    Engine::GameObject* muzzle = nullptr;
    Engine::GameObject* bonusEffect = nullptr;
    std::vector<Engine::GameObject*> models;
    Weapon* gun = nullptr;
    int pulses = 0;
    int shotCount = 0;
    Engine::Subscription shots;
};

struct StatsCase {
    int player, damageStep, fireRateStep;
    float damage, fireRate;
    int model;
};

TEST_F(WeaponTest, StatsAndModelComeFromTheSavedUpgradesAndTheRangeFromTheGun) {
    const StatsCase cases[] = {
        {0, 0, 0, 4.0f, 1.0f, 0}, {0, 1, 0, 6.0f, 1.0f, 0}, {0, 0, 1, 4.0f, 0.5f, 0}, {1, 0, 0, 10.0f, 0.25f, 1}};
    for (const StatsCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.player << "/" << c.damageStep << "/" << c.fireRateStep);
        auto& data = save->PlayerUpgradeData();
        data.SetPlayerIndex(c.player);
        data.SetDamageIndex(c.damageStep);
        data.SetFireRateIndex(c.fireRateStep);
        InitGun();
        EXPECT_FLOAT_EQ(gun->Damage(), c.damage);
        EXPECT_FLOAT_EQ(gun->FireRate(), c.fireRate);
        EXPECT_FLOAT_EQ(gun->FindRadius(), 6.5f);
        for (int i = 0; i < 2; ++i) EXPECT_EQ(models[static_cast<size_t>(i)]->ActiveSelf(), i == c.model) << i;
    }
    EXPECT_FALSE(bonusEffect->ActiveSelf());
}

TEST_F(WeaponTest, AnEvolutionLevelWithoutItsOwnModelShowsTheNearestWithAWarning) {
    InitGun();
    Engine::LogCapture log;
    gun->UpdateVisualModel(5);
    EXPECT_FALSE(models[0]->ActiveSelf());
    EXPECT_TRUE(models[1]->ActiveSelf());
    EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Warning), 1);
}

// A ready gun fires on the first aiming frame; then one shot per cooldown while aimed. Frames in
// which the diver swims freely (nobody asks the gun) do not count the cooldown down.
TEST_F(WeaponTest, TheCooldownRunsOnlyWhileTheGunIsAimed) {
    InitGun();  // 1 s between shots
    DamageLog target;
    const Vector3 at{2.0f, 0.0f, 3.0f};
    world.Step(6);  // past the pulses' pacing
    AimFrame(at, &target);
    EXPECT_EQ(shotCount, 1);
    EXPECT_FLOAT_EQ(gun->CurCd(), 1.0f);
    for (int i = 0; i < 30; ++i) AimFrame(at, &target);  // half the cooldown
    EXPECT_EQ(shotCount, 1);
    world.StepSeconds(5.0);  // swimming freely: the gun waits
    EXPECT_NEAR(gun->CurCd(), 0.5f, 1e-4f);
    int frames = 0;
    while (shotCount == 1 && frames < 200) {
        AimFrame(at, &target);
        ++frames;
    }
    EXPECT_EQ(shotCount, 2);
    EXPECT_NEAR(frames, 31, 1);  // the other half, not at once
    EXPECT_EQ(pulses, 2);
}

// The harpoon leaves the muzzle, flies straight at 25 units a second to where the fish was, and
// the hit lands on arrival even though the fish swam off meanwhile.
TEST_F(WeaponTest, AHarpoonFliesAtItsSpeedToTheFiringPointAndHitsOnArrival) {
    InitGun();
    Fish* fish = Spawn(false, {0.0f, 5.5f, 3.0f});  // 5 units beyond the muzzle
    fish->GetStateMachine()->SetEnabled(false);
    AimFrame(fish->GetTransform().Position(), &fish->GetFishHealth(), fish);
    EXPECT_EQ(gun->StartPoint(), Vector3(0.0f, 0.5f, 3.0f));
    EXPECT_EQ(gun->EndPoint(), Vector3(0.0f, 5.5f, 3.0f));
    ASSERT_EQ(Flying(), 1);
    Bullet* harpoon = nullptr;
    for (const auto& b : pools->PoolBullet()->Elements())
        if (b && b->IsFlying()) harpoon = b.Get();
    ASSERT_NE(harpoon, nullptr);
    // The model points along the flight (+y here).
    EXPECT_NEAR(glm::dot(harpoon->Mesh()->Forward(), Vector3(0.0f, 1.0f, 0.0f)), 1.0f, 1e-4f);
    // The muzzle puff plays at the muzzle.
    ASSERT_NE(pools->ParticleFireShootPool(), nullptr);
    const auto& puffs = pools->ParticleFireShootPool()->Elements();
    ASSERT_FALSE(puffs.empty());
    EXPECT_TRUE(puffs[0]->GetGameObject().ActiveSelf());
    EXPECT_EQ(puffs[0]->GetTransform().Position(), Vector3(0.0f, 0.5f, 3.0f));

    fish->GetTransform().SetPosition({30.0f, 30.0f, 3.0f});  // gone from the spot
    world.Step(9);
    // Ten frames flown (the firing frame and nine more), give or take one.
    EXPECT_NEAR(harpoon->GetTransform().Position().y, 0.5f + 25.0f * 10.0f / 60.0f, 25.0f / 60.0f);
    EXPECT_FLOAT_EQ(fish->GetFishHealth().CurHealth(), 10.0f);
    world.Step(3);  // 13 frames, 0.217 s: 5 units flown

    EXPECT_FLOAT_EQ(fish->GetFishHealth().CurHealth(), 6.0f);
    EXPECT_FALSE(harpoon->GetGameObject().ActiveSelf());  // back in its pool
    EXPECT_EQ(Flying(), 0);
}

// Two harpoons fired at a fish with health for one: the second is still in flight when the first
// kills it, and still lands.
TEST_F(WeaponTest, HarpoonsInFlightStillHitAFishThatAnEarlierOneKilled) {
    save->PlayerUpgradeData().SetPlayerIndex(1);  // 10 damage, a shot every 0.25 s
    InitGun();
    DamageLog target;
    const Vector3 far{0.0f, 12.5f, 3.0f};  // 0.48 s of flight: two harpoons in the water at once
    int frames = 0;
    while (shotCount < 2 && frames < 100) {
        AimFrame(far, &target);
        ++frames;
    }
    ASSERT_EQ(shotCount, 2);
    EXPECT_EQ(Flying(), 2);
    world.StepSeconds(0.6);
    EXPECT_EQ(target.hits, (std::vector<float>{10.0f, 10.0f}));

    // The same with a real fish of 10 health: the first harpoon kills it, the second still hits.
    Fish* fish = Spawn(false, far);
    fish->GetStateMachine()->SetEnabled(false);
    shotCount = 0;
    frames = 0;
    world.StepSeconds(0.3);
    while (shotCount < 2 && frames < 100) {
        AimFrame(far, &fish->GetFishHealth(), fish);
        ++frames;
    }
    ASSERT_EQ(shotCount, 2);
    world.StepSeconds(0.3);
    EXPECT_TRUE(fish->IsDead());
    world.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(fish->GetFishHealth().CurHealth(), -10.0f);
}

TEST_F(WeaponTest, AHarpoonWhoseTargetWasRemovedInFlightLandsHarmlessly) {
    InitGun();
    Fish* fish = Spawn(false, {0.0f, 10.0f, 3.0f});
    AimFrame(fish->GetTransform().Position(), &fish->GetFishHealth(), fish);
    ASSERT_EQ(Flying(), 1);
    world.World().Destroy(&fish->GetGameObject());
    world.StepSeconds(0.6);
    EXPECT_EQ(Flying(), 0);
}

struct BonusCase {
    float fireRate, scale, expected;
};

TEST_F(WeaponTest, TheFireRateBonusDividesTheCooldownButNeverBelowItsFloor) {
    const BonusCase cases[] = {{0.1f, 5.0f, 0.03f}, {1.0f, 2.0f, 0.5f}, {0.06f, 2.0f, 0.03f}, {0.5f, 1.0f, 0.5f}};
    for (const BonusCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fireRate << " / " << c.scale);
        tables.PlayerLevels[0].FireRateLevels[0].FireRate = c.fireRate;
        Weapon::Parts parts;
        parts.bonusAttackSpeedSO = {3.0f, c.scale};
        parts.fireRateBonusEffect = bonusEffect;
        gun->SetData(parts);
        InitGun();
        gun->BonusFireRate();
        EXPECT_FLOAT_EQ(gun->FireRate(), c.expected);
        EXPECT_TRUE(bonusEffect->ActiveSelf());
        gun->BonusFinish();
        EXPECT_FLOAT_EQ(gun->FireRate(), c.fireRate);
        EXPECT_FALSE(bonusEffect->ActiveSelf());
    }
}

// The gun's own cooldown is what a bonus remembers, however many bonuses overlap: a second bonus
// during the first starts the countdown again and, when it ends, the gun fires at its own rate.
TEST_F(WeaponTest, ASecondBonusDuringTheFirstRestartsTheCountdownAndTheOwnCooldownComesBack) {
    InitGun();  // 1 s; bonus 4 s, / 2
    gun->BonusFireRate();
    BonusFrames(120);  // 2 s into it
    EXPECT_NEAR(gun->BonusTimeLeft(), 2.0f, 0.02f);
    gun->BonusFireRate();
    EXPECT_FLOAT_EQ(gun->FireRate(), 0.5f);  // not 0.25
    EXPECT_FLOAT_EQ(gun->BonusTimeLeft(), 4.0f);
    BonusFrames(180);  // 3 s: the first would be over
    EXPECT_TRUE(gun->IsBonusRunning());
    EXPECT_FLOAT_EQ(gun->FireRate(), 0.5f);
    BonusFrames(90);
    EXPECT_FALSE(gun->IsBonusRunning());
    EXPECT_FLOAT_EQ(gun->FireRate(), 1.0f);
    EXPECT_FALSE(bonusEffect->ActiveSelf());
}

TEST_F(WeaponTest, WithoutTablesOrPoolsTheGunStillCountsItsCooldownAndFiresNothingVisible) {
    Engine::LogCapture log;
    gun->Init(nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Error), 1);
    DamageLog target;
    for (int i = 0; i < 70; ++i) AimFrame({1.0f, 0.0f, 3.0f}, &target);
    EXPECT_EQ(shotCount, 2);
    EXPECT_TRUE(target.hits.empty());
}

// The wanted rotation puts the gun model's barrel (+Y) on the target; the gun eases toward it by
// the frame's share of a second.
TEST_F(WeaponTest, TheGunTurnsItsBarrelTowardTheTargetAtOnePerSecond) {
    Sea::Weapons::PlayerWeapon holder(&gunObject->GetTransform(), gun);
    InitGun();
    const Vector3 target = gunObject->GetTransform().Position() + Vector3{4.0f, -3.0f, 0.0f};
    const Vector3 want = Engine::Math::Normalized(target - gunObject->GetTransform().Position());
    auto barrel = [&] { return gunObject->GetTransform().Rotation() * Engine::Math::Up; };
    const float before = Engine::Math::Angle(barrel(), want);
    ASSERT_GT(before, 30.0f);
    world.Step();
    holder.WeaponLookAt(target);
    const float after = Engine::Math::Angle(barrel(), want);
    EXPECT_LT(after, before);
    EXPECT_GT(after, before * 0.9f);  // a frame's share, not a snap
    for (int i = 0; i < 600; ++i) {
        world.Step();
        holder.WeaponLookAt(target);
    }
    EXPECT_LT(Engine::Math::Angle(barrel(), want), 0.5f);
    EXPECT_FLOAT_EQ(holder.FindRadius(), 6.5f);
}

}  // namespace
