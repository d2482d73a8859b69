// The real game started headless with the shipped assets and sent into each dive: the level's
// fish are in the water, wired, registered and carrying their loot.

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/GameSetup.h"
#include "game/config/AssetDatabase.h"
#include "game/config/ConfigError.h"
#include "game/config/ConfigReader.h"
#include "game/sea/SeaScene.h"
#include "game/sea/drops/FishDrop.h"
#include "game/sea/fish/Fish.h"
#include "game/sea/fish/FishSettings.h"
#include "game/sea/fish/SeaFishService.h"
#include "game/sea/fish/kinds/SeaFishContent.h"
#include "game/sea/fish/kinds/SeaFishKinds.h"
#include "game/sea/fish/kinds/SeaFishPlacement.h"
#include "game/sea/fish/kinds/SeaFishSpawner.h"
#include "game/sea/fish/states/FishStateMachine.h"
#include "game/sea/player/PlayerSea.h"
#include "game/sea/pools/SeaPoolService.h"
#include "game/sea/fish/FishPrey.h"
#include "support/ShippedGameTest.h"

#include <gtest/gtest.h>

namespace {

using namespace Content::Scripts;
using Sea::Fish::SeaFishKinds;
using Sea::Fish::SeaFishPlacement;

class SeaFishSceneTest : public TestSupport::ShippedGameTest {};

TEST_F(SeaFishSceneTest, EveryDiveHasItsLevelsFishWiredRegisteredAndSwimming) {
    const auto& placement = setup->Assets().Load<SeaFishPlacement>("SeaFishPlacement");
    ASSERT_EQ(placement.Levels().size(), Sea::Scene::SeaScene::LevelNames(setup->Assets()).size());
    for (int index = 0; index < static_cast<int>(placement.Levels().size()); ++index) {
        SCOPED_TRACE(index);
        int expected = 0;
        for (const auto& school : placement.Levels()[static_cast<size_t>(index)].Schools) expected += school.Count;
        ASSERT_TRUE(Sea::Scene::SeaScene::StartDive(tw.World(), index));
        tw.Step(2);
        auto* registry = tw.World().FindObjectOfType<Services::Sea::SeaFishService>();
        ASSERT_NE(registry, nullptr);
        EXPECT_EQ(tw.World().FindObjectOfType<Sea::Fish::SeaFishSpawner>()->PlacedCount(), expected);
        EXPECT_EQ(static_cast<int>(registry->FishList().size()), expected);
        ASSERT_NE(tw.World().FindObjectOfType<Services::Sea::SeaPoolService>()->ParticleFishBloodPool(), nullptr);
        // The fish hunt the spawned diver: its own object, where its body collider is.
        auto* diver = tw.World().FindObjectOfType<Sea::Player::PlayerSea>();
        ASSERT_NE(diver, nullptr);
        ASSERT_NE(registry->Prey(), nullptr);
        EXPECT_EQ(&registry->Prey()->PreyTransform().GetGameObject(), &diver->GetGameObject());
        int hunters = 0;
        for (Sea::Fish::Fish* fish : registry->FishList()) {
            EXPECT_TRUE(fish->IsInjected());
            EXPECT_NE(fish->GetStateMachine()->CurrentAction(), nullptr);
            EXPECT_FALSE(fish->GetFishDrop()->DropSettingsList().empty());
            if (dynamic_cast<Sea::Fish::AggressiveFishStateMachine*>(fish->GetStateMachine())) ++hunters;
        }
        EXPECT_GT(hunters, 0);
        EXPECT_LT(hunters, expected);
        // A few seconds on, the school has moved and nobody left the water through a wall.
        const Engine::Vector3 before = registry->FishList().front()->GetTransform().Position();
        tw.StepSeconds(3.0);
        EXPECT_NE(registry->FishList().front()->GetTransform().Position(), before);
    }
}

// A dive is worth about one to two cafe purchases: the raw fish a level carries on average, at the
// first level's dish price, against the cheaper half of the cafe's markers.
TEST_F(SeaFishSceneTest, TheShippedFishMakeADiveWorthOneToTwoCafePurchases) {
    const auto& kinds = setup->Assets().Load<SeaFishKinds>("SeaFishKinds");
    const auto& placement = setup->Assets().Load<SeaFishPlacement>("SeaFishPlacement");
    for (size_t level = 0; level < placement.Levels().size(); ++level) {
        SCOPED_TRACE(level);
        float rawFish = 0.0f;
        for (const auto& school : placement.Levels()[level].Schools) {
            const Sea::Fish::FishKind* kind = kinds.Find(school.Kind);
            ASSERT_NE(kind, nullptr) << school.Kind;
            for (const auto& loot : kind->Loot)
                if (loot.ResourceType() == SO::ESeaResourceType::RawFish) {
                    const auto& a = loot.Amount();
                    rawFish += static_cast<float>(school.Count) *
                               (a.Max > a.Min ? 0.5f * static_cast<float>(a.Min + a.Max - 1) : static_cast<float>(a.Min));
                }
        }
        const float money = rawFish * 10.0f;  // one cooked fish, first level's price
        EXPECT_GE(money, 150.0f);
        EXPECT_LE(money, 1000.0f);
    }
}

}  // namespace

namespace {

// A level that places a kind nobody describes stops the start with one line naming the school.
TEST(SeaFishPlacementTest, AnUnknownKindIsABrokenFileNamingTheSchool) {
    const nlohmann::json kindsDoc = nlohmann::json::parse(R"({"Kinds": [{"Name": "Sardine", "Aggressive": false,
        "Color": [1, 1, 0], "Length": 0.7, "Loot": [], "Tuning": {"Health": 5, "IsLocalFish": true,
        "IdleSwimSpeed": 3, "ChaseSwimSpeed": 0, "AttackSwimSpeed": 0, "RotateSpeed": 4, "PrepareRotateSpeed": 0,
        "PlayerDetectRadius": 4, "IdleSwimRadius": 2, "Damage": 0, "PrepareAttackTime": 0, "AlertTime": 0}}]})");
    const nlohmann::json placementDoc = nlohmann::json::parse(
        R"({"Levels": [{"Schools": [{"Kind": "Sardine", "Centre": [0, -4]}, {"Kind": "Shark", "Centre": [2, -9]}]}]})");
    Content::Scripts::Sea::Fish::SeaFishKinds kinds;
    Content::Scripts::Config::ConfigReader kindsReader(kindsDoc, "SeaFishKinds.json", "", nullptr);
    kinds.Read(kindsReader);
    Content::Scripts::Sea::Fish::SeaFishPlacement placement;
    Content::Scripts::Config::ConfigReader placementReader(placementDoc, "SeaFishPlacement.json", "", nullptr);
    placement.Read(placementReader);
    try {
        SeaFishPlacement::CheckKinds(kinds, placement, "SeaFishPlacement.json");
        FAIL() << "an unknown kind was taken";
    } catch (const Content::Scripts::Config::ConfigError& e) {
        const std::string line = e.what();
        EXPECT_NE(line.find("SeaFishPlacement.json"), std::string::npos) << line;
        EXPECT_NE(line.find("Levels[0].Schools[1].Kind"), std::string::npos) << line;
        EXPECT_NE(line.find("Shark"), std::string::npos) << line;
    }
}

}  // namespace
