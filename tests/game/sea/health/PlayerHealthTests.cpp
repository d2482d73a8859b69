// The diver's health: what kills it (exactly zero too), its death reported once however many hits
// follow, the bar that shows from the first hit until a heal back to full, and the fishes' rams.

#include "../../cafe/CafeTestSupport.h"
#include "../oxygen/SeaUpgradeFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/audio/HapticService.h"
#include "game/sea/fish/DiverPrey.h"
#include "game/sea/health/PlayerHealth.h"
#include "game/sea/player/PlayerSea.h"
#include "game/sea/player/PlayerSeaBar.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using namespace Content::Scripts;
using Sea::Health::PlayerHealth;

// Holds one PlayerHealth wired to a real bar, storage and haptic service. Tests read the outcome
// from two counters: deaths, fed by OnDead, and pulses, fed by the replaced haptic pulse.
class PlayerHealthTest : public ::testing::Test {
protected:
    void SetUp() override {
        haptics = tw.Create("Haptics")->AddComponent<Services::HapticService>();
        haptics->Construct(*storage);
        haptics->SetPulse([this] { ++pulses; });
        bar = tw.Create("Bar")->AddComponent<Sea::Player::PlayerSeaBar>();
        // A bonus scale of 0.3 makes each BonusHeal worth 30 of the 100 maximum.
        Init(PlayerHealth(SO::Sea::BonusHealthSO{0.3f}));
    }
    // Swaps in another health and wires it from the start, so one test can run many cases. The
    // subscription comes after the move because it has to sit on the new value's OnDead. Deaths go
    // back to zero here but pulses do not, so a test that counts pulses must take its own
    // baseline.
    void Init(PlayerHealth value) {
        health = std::move(value);
        health.Init(tw.Create("Diver")->GetTransform(), bar, nullptr, &upgrades, storage, haptics);
        deaths = 0;
        deadSub = health.OnDead.Add([this] { ++deaths; });
    }

    TestSupport::TestWorld tw;
    Storage::StorageService* storage = CafeTest::MakeStorageService(tw.World());
    // The second number is the health step, which gives the maximum of 100 the tests rely on; the
    // first is the oxygen step.
    SO::Upgrades::PlayerSeaUpgradeSO upgrades = OxygenTest::OneStepTable(30.0f, 100.0f);
    Services::HapticService* haptics = nullptr;
    Sea::Player::PlayerSeaBar* bar = nullptr;
    PlayerHealth health;
    // Declared after health, so it is destroyed before the event it listens to.
    Engine::Subscription deadSub;
    int deaths = 0;
    int pulses = 0;
};

TEST_F(PlayerHealthTest, HitsTakeHealthAndZeroOrLessKills) {
    struct Case {
        std::vector<float> hits;
        bool dead;
        float left;
    };
    // The pair 60 and 40 reaches exactly zero over two hits, 99.5 stops just short of it, and 150
    // overshoots but must leave 0 rather than -50. A hit of 0 is accepted and changes nothing.
    const Case cases[] = {{{100.0f}, true, 0.0f},       {{60.0f, 40.0f}, true, 0.0f}, {{99.5f}, false, 0.5f},
                          {{150.0f}, true, 0.0f},       {{0.0f}, false, 100.0f},      {{25.0f, 25.0f}, false, 50.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.hits));
        // A fresh health for each case, otherwise damage and death would carry over from the one
        // before. The maximum still comes out at 100 without bonus settings, since it is read from
        // the upgrade table.
        Init(PlayerHealth{});
        EXPECT_FLOAT_EQ(health.MaxHealth(), 100.0f);
        for (float d : c.hits) health.TakeDamage(d);
        EXPECT_EQ(health.IsDead(), c.dead);
        EXPECT_EQ(deaths, c.dead ? 1 : 0);
        EXPECT_FLOAT_EQ(health.CurHealth(), c.left);
    }
}

TEST_F(PlayerHealthTest, DeathIsReportedOnceHoweverManyHitsFollow) {
    health.TakeDamage(100.0f);
    tw.Step(10);
    // Taken after the killing hit, which may pulse itself; only pulses from later hits would break
    // the check below.
    const int pulsesAtDeath = pulses;
    for (int i = 0; i < 4; ++i) {
        health.TakeDamage(10.0f);
        // Time passes between the hits, so a missing pulse cannot be put down to hits landing in
        // the same frame.
        tw.Step(10);
    }
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(pulses, pulsesAtDeath);  // no more hit feedback on the dead diver
    EXPECT_FALSE(bar->IsEnableHpBar());
    health.AddHealth(50.0f);  // and no coming back
    EXPECT_FLOAT_EQ(health.CurHealth(), 0.0f);
    EXPECT_TRUE(health.IsDead());
}

TEST_F(PlayerHealthTest, TheBarShowsFromTheFirstHitUntilAHealBackToFull) {
    EXPECT_FALSE(bar->IsEnableHpBar());
    health.TakeDamage(50.0f);
    EXPECT_TRUE(bar->IsEnableHpBar());
    health.BonusHeal();  // 30 of 100: still short of full
    EXPECT_FLOAT_EQ(health.CurHealth(), 80.0f);
    EXPECT_TRUE(bar->IsEnableHpBar());
    health.BonusHeal();  // would be 110: held at the maximum
    EXPECT_FLOAT_EQ(health.CurHealth(), 100.0f);
    EXPECT_FALSE(bar->IsEnableHpBar());
}

TEST_F(PlayerHealthTest, AHealthBonusAtFullHealthKeepsTheMaximumAndHidesTheBar) {
    health.TakeDamage(0.0f);  // a glancing hit still shows the bar
    ASSERT_TRUE(bar->IsEnableHpBar());
    // Would make 130, but the heal is held at 100, and reaching full is what hides the bar even
    // though no health was gained.
    health.BonusHeal();
    EXPECT_FLOAT_EQ(health.CurHealth(), 100.0f);
    EXPECT_FLOAT_EQ(health.MaxHealth(), 100.0f);
    EXPECT_FALSE(bar->IsEnableHpBar());
}

TEST_F(PlayerHealthTest, BadDamageIsRefusedWithAnErrorLine) {
    Engine::LogCapture log;
    // Each bad value must be turned away before the subtraction: -5 would heal, infinity would
    // kill, and NaN would leave a health that compares false with everything, zero included. Each
    // gives one error line.
    health.TakeDamage(-5.0f);
    health.TakeDamage(std::numeric_limits<float>::quiet_NaN());
    health.TakeDamage(std::numeric_limits<float>::infinity());
    EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Error), 3);
    EXPECT_FLOAT_EQ(health.CurHealth(), 100.0f);
    EXPECT_FALSE(health.IsDead());
}

// The whole diver: a fish's ram lands on its health, and the last one kills it once.
TEST_F(PlayerHealthTest, RamsOnTheDiverTakeItsHealthAndKillItOnce) {
    Engine::GameObject* root = tw.Create("PlayerSea");
    auto* diver = root->AddComponent<Sea::Player::PlayerSea>();
    Sea::Player::PlayerSea::Parts parts;
    // Half of the maximum, so the bonus taken below is worth 50.
    parts.bonusHealthSO.Scale = 0.5f;
    diver->SetData(parts);
    {
        Engine::LogCapture quiet;  // a diver without states says so
        Sea::Player::PlayerSea::Services services;
        services.storage = storage;
        services.haptics = haptics;
        services.upgrades = &upgrades;
        diver->Init(services);
    }
    // The test never adds this component; it is on the object because of PlayerSea, and the fish
    // reach the diver's health through it.
    auto* prey = root->GetComponent<Sea::Fish::DiverPrey>();
    ASSERT_NE(prey, nullptr);
    EXPECT_FALSE(prey->IsPlayerDontDetection());
    prey->TakeRamDamage(40.0f);
    EXPECT_FLOAT_EQ(diver->PlayerHealth().CurHealth(), 60.0f);
    // 60 plus 50 would be 110, so the bonus stops at 100.
    diver->TakeBonus(Sea::ESeaBonus::Health);
    EXPECT_FLOAT_EQ(diver->PlayerHealth().CurHealth(), 100.0f);
    // 70 and 30 add up to exactly the full 100, so the second ram lands on zero and must still
    // count as a kill.
    prey->TakeRamDamage(70.0f);
    prey->TakeRamDamage(30.0f);
    EXPECT_TRUE(diver->IsDead());
    EXPECT_TRUE(prey->IsPlayerDontDetection());  // fish leave a dead diver alone
    // Started only after the death, so any line captured here would come from the extra ram.
    Engine::LogCapture log;
    prey->TakeRamDamage(30.0f);
    EXPECT_TRUE(diver->IsDead());
    EXPECT_EQ(log.Lines().size(), 0u);  // nothing more is reported
}

}  // namespace
