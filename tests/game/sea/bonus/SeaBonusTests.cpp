// The bonus spots: the weighted roll and what it shows, a spot that can only roll None, the
// pick-up by the diver (and nobody else), and the shipped spots of the three levels.

#include "../../cafe/CafeTestSupport.h"
#include "../oxygen/SeaUpgradeFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/physics/SphereCollider.h"
#include "game/config/AssetDatabase.h"
#include "game/frame/boot/AssetFactoryService.h"
#include "game/sea/SeaScene.h"
#include "game/sea/bonus/SeaBonus.h"
#include "game/sea/bonus/SeaBonusPrefab.h"
#include "game/sea/bonus/SeaBonusSpots.h"
#include "game/sea/player/PlayerSea.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace Content::Scripts;
using Sea::ESeaBonus;
using Sea::Bonus::BonusChance;
using Sea::Bonus::BonusSpot;
using Sea::Bonus::SeaBonus;

// Builds each spot through the real factory and container, so a bonus is injected and rolled as
// the factory does it. The container follows tw because it is bound to that world, and storage is
// made from it too.
class SeaBonusTest : public ::testing::Test {
protected:
    // The fixed seed makes the rolls repeat from run to run. Start comes after the bindings, and
    // Spot resolves the factory only later.
    void SetUp() override {
        Engine::Random::SetSeed(3);
        container.BindInstance<Engine::World>(tw.World());
        container.Bind<Services::AssetFactoryService>();
        container.Start();
    }

    // Turns the chances into a prefab and creates it at the given place. The roll has happened by
    // the time this returns, so callers can read the kind straight away.
    SeaBonus* Spot(std::vector<BonusChance> chances, const Engine::Vector3& at = Engine::Vector3{0.0f}) {
        BonusSpot spot;
        spot.Position = at;
        spot.Bonuses = std::move(chances);
        return container.Resolve<Services::AssetFactoryService>().InstantiateAndInject<SeaBonus>(
            Sea::Bonus::SeaBonusPrefab::Make(spot, Sea::Bonus::BonusLook{}), at, Engine::Math::Identity, nullptr);
    }

    // The diver as a bonus meets it: the aggregate on an object with its body's collider.
    Sea::Player::PlayerSea* Diver() {
        Engine::GameObject* root = tw.Create("Diver");
        // Two units above the default spot, so a picked bonus has a distance to cover.
        root->GetTransform().SetPosition({0.0f, 2.0f, 0.0f});
        // The collider sits on the same object as PlayerSea, and the pick-up test hands this
        // collider to the bonus.
        root->AddComponent<Engine::SphereCollider>()->SetRadius(0.45f);
        auto* diver = root->AddComponent<Sea::Player::PlayerSea>();
        Engine::LogCapture quiet;  // a diver without states says so
        Sea::Player::PlayerSea::Services services;
        services.storage = storage;
        services.upgrades = &upgrades;
        diver->Init(services);
        return diver;
    }

    TestSupport::TestWorld tw;
    Engine::Container container;
    Storage::StorageService* storage = CafeTest::MakeStorageService(tw.World());
    SO::Upgrades::PlayerSeaUpgradeSO upgrades = OxygenTest::OneStepTable(30.0f, 100.0f);
};

TEST_F(SeaBonusTest, TheRollFollowsTheWeightsAndShowsOnlyTheRolledKind) {
    std::map<ESeaBonus, int> rolled;
    for (int i = 0; i < 400; ++i) {
        // The weights add up to 4: oxygen should come up in 3/4 of the rolls, health in 1/4 and
        // speed never.
        SeaBonus* spot = Spot({{ESeaBonus::Oxygen, 3.0f}, {ESeaBonus::Health, 1.0f}, {ESeaBonus::MoveSpeed, 0.0f}});
        ASSERT_NE(spot, nullptr);
        ++rolled[spot->CurBonusType()];
        // One look shows: the rolled kind's.
        int shown = 0;
        for (Engine::Transform* look : spot->GetTransform().Find("Mesh")->Children()) {
            const bool active = look->GetGameObject().ActiveSelf();
            shown += active ? 1 : 0;
            if (active) {
                // The name check also guards the zero weight, since any kind but oxygen is
                // expected to show the health look.
                EXPECT_EQ(look->GetGameObject().Name(), spot->CurBonusType() == ESeaBonus::Oxygen ? "OxygenBonus" : "HealthBonus");
            }
        }
        EXPECT_EQ(shown, 1);
        tw.World().Destroy(&spot->GetGameObject());
    }
    EXPECT_EQ(rolled[ESeaBonus::MoveSpeed], 0);
    // With 400 rolls the standard deviation is about 0.022, so 0.07 is a little over three of
    // them; the fixed seed keeps the outcome the same on each run.
    EXPECT_NEAR(rolled[ESeaBonus::Oxygen] / 400.0, 0.75, 0.07);
    EXPECT_NEAR(rolled[ESeaBonus::Health] / 400.0, 0.25, 0.07);
}

TEST_F(SeaBonusTest, ASpotThatCanOnlyRollNoneIsRemovedAtBuild) {
    for (int i = 0; i < 20; ++i) {
        // Held by reference because the object is about to vanish; a raw pointer could not be
        // tested after that.
        Engine::Ref<SeaBonus> spot(Spot({{ESeaBonus::None, 1.0f}}));
        Engine::Ref<SeaBonus> kept(Spot({{ESeaBonus::None, 1.0f}, {ESeaBonus::Health, 0.0f}}));
        ASSERT_TRUE(spot);
        EXPECT_EQ(spot->CurBonusType(), ESeaBonus::None);
        // Right after the build the spot still exists and reports None; its removal takes effect
        // in this step.
        tw.Step();
        EXPECT_FALSE(spot);
        EXPECT_FALSE(kept);  // a zero weight never rolls
    }
}

TEST_F(SeaBonusTest, TheDiverTakesTheBonusAndItFliesIntoTheDiver) {
    Sea::Player::PlayerSea* diver = Diver();
    // Health starts at 100, so this leaves 20. That is low enough for the heal of 50 to end at 70
    // without reaching the maximum, where its size could not be read.
    diver->PlayerHealth().TakeDamage(80.0f);
    Engine::Ref<SeaBonus> spot(Spot({{ESeaBonus::Health, 1.0f}}));
    Engine::Collider* body = diver->GetGameObject().GetComponent<Engine::Collider>();
    // The trigger is called by hand, so the test does not depend on the physics finding the
    // overlap. The heal counts at once, before the flight begins.
    spot->OnTriggerEnter(*body);
    EXPECT_FLOAT_EQ(diver->PlayerHealth().CurHealth(), 70.0f);  // half of 100 healed
    EXPECT_TRUE(spot->IsPicked());
    // The bonus still exists while it flies, so it can be touched again; a second heal would lift
    // the health above 70.
    spot->OnTriggerEnter(*body);  // taken once only
    EXPECT_FLOAT_EQ(diver->PlayerHealth().CurHealth(), 70.0f);
    // Stops 0.05 s before the flight ends: the bonus must still exist and have closed most of the
    // 2 units between them. The next 0.1 s go past the end, where it is removed.
    tw.StepSeconds(SeaBonus::FlyDuration - 0.05);
    ASSERT_TRUE(spot);
    EXPECT_LT(Engine::Math::Distance(spot->GetTransform().Position(), diver->GetTransform().Position()), 0.5f);
    tw.StepSeconds(0.1);
    EXPECT_FALSE(spot);
}

TEST_F(SeaBonusTest, AColliderWithoutTheDiverIsIgnored) {
    Engine::GameObject* rock = tw.Create("Fish");
    // This object has a collider but no PlayerSea, which is what the bonus has to tell apart.
    auto* collider = rock->AddComponent<Engine::SphereCollider>();
    Engine::Ref<SeaBonus> spot(Spot({{ESeaBonus::Oxygen, 1.0f}}));
    spot->OnTriggerEnter(*collider);
    // A full second leaves time for a wrongly started flight to finish and remove the spot.
    tw.StepSeconds(1.0);
    ASSERT_TRUE(spot);
    EXPECT_FALSE(spot->IsPicked());
    EXPECT_EQ(spot->CurBonusType(), ESeaBonus::Oxygen);
}

TEST(SeaBonusSpotsTest, EveryShippedLevelHasSpotsThatCanGiveSomething) {
    Engine::LogCapture log;
    Config::AssetDatabase db(REEF_SOURCE_ASSETS);
    const auto& spots = db.Load<Sea::Bonus::SeaBonusSpots>("SeaBonusSpots");
    EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Warning), 0);
    // The spots and the scene names come from separate data, so a level added to only one of them
    // is caught here.
    ASSERT_EQ(spots.Levels.size(), Sea::Scene::SeaScene::LevelNames(db).size());
    for (size_t level = 0; level < spots.Levels.size(); ++level) {
        SCOPED_TRACE(level);
        EXPECT_GE(spots.Levels[level].Spots.size(), 2u);
        for (const BonusSpot& spot : spots.Levels[level].Spots) {
            float giving = 0.0f;
            // Adds up the weights of everything but None. A spot with None at 1 and health at 0
            // would give 0 and fail, because it could never hand out a bonus.
            for (const BonusChance& c : spot.Bonuses) giving += c.Type == ESeaBonus::None ? 0.0f : c.Weight;
            EXPECT_GT(giving, 0.0f);
        }
    }
}

}  // namespace
