// The real game started headless with the shipped assets, sent straight into a dive the way a pier
// sends the player: the chosen level with its water, caves and boss room, and the way back up.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/platform/Paths.h"
#include "engine/render/RenderSettings.h"
#include "game/GameSetup.h"
#include "game/audio/AnalyticsManager.h"
#include "game/cafe/area/CafeService.h"
#include "game/cafe/items/InputTrigger.h"
#include "game/cafe/scene/CafeScene.h"
#include "game/config/AssetDatabase.h"
#include "game/sea/GameplaySeaScope.h"
#include "game/sea/SeaScene.h"
#include "game/sea/boss/Boss.h"
#include "game/sea/level/ColorRay.h"
#include "game/sea/level/SeaLayers.h"
#include "game/sea/level/SeaLevel.h"
#include "game/sea/level/SeaLevelLayout.h"
#include "game/sea/level/SeaLevelService.h"
#include "game/sea/level/UiDepthProgressView.h"
#include "game/sea/player/DiverBody.h"
#include "game/sea/player/PlayerSea.h"
#include "game/sea/player/PlayerSeaStateMachine.h"
#include "game/sea/player/PlayerService.h"
#include "support/ShippedGameTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

using namespace Content::Scripts;

class SeaSceneTest : public TestSupport::ShippedGameTest {
protected:
    Sea::Level::SeaLevelService* Dive(int index) {
        EXPECT_TRUE(StartDive(index));
        return tw.World().FindObjectOfType<Sea::Level::SeaLevelService>();
    }

};

// Every shipped level, straight from the boot: its own water colour, a depth bar with a mark per
// cave, an open boss room, rays that sweep, and the sea's own analytics.
TEST_F(SeaSceneTest, EveryShippedLevelIsBuiltWithItsFogCavesOpenBossRoomAndRays) {
    const std::vector<std::string> names = Sea::Scene::SeaScene::LevelNames(setup->Assets());
    ASSERT_EQ(names.size(), 3u);
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(names[static_cast<size_t>(index)]);
        const Sea::Level::SeaLevelLayout layout = Sea::Level::SeaLevelLayout::Load(setup->Assets(), names[static_cast<size_t>(index)]);
        Sea::Level::SeaLevelService* service = Dive(index);
        ASSERT_NE(service, nullptr);
        ASSERT_NE(tw.World().FindObjectOfType<Scopes::GameplaySeaScope>(), nullptr);
        EXPECT_TRUE(tw.World().FindObjectOfType<Scopes::GameplaySeaScope>()->HasStarted());
        Sea::Level::SeaLevel* level = service->SeaLevel();
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->GetGameObject().Name(), names[static_cast<size_t>(index)]);
        EXPECT_EQ(tw.World().GetSystem<Engine::RenderSettings>().fogColor, layout.FogColor);
        EXPECT_FALSE(level->Boss()->BossGate()->ActiveSelf());
        EXPECT_FALSE(layout.CavePoints.empty());
        auto* depth = tw.World().FindObjectOfType<Sea::Level::UiDepthProgressView>();
        ASSERT_NE(depth, nullptr);
        EXPECT_TRUE(depth->IsShown());
        EXPECT_EQ(depth->CaveMarkCount(), layout.CavePoints.size());
        for (float v : depth->CaveValues()) {
            EXPECT_GT(v, 0.0f);
            EXPECT_LT(v, 1.0f);
        }
        EXPECT_NE(tw.World().FindObjectOfType<Analytics::AnalyticsManager>(), nullptr);
        EXPECT_FALSE(layout.Rays.empty());
        EXPECT_EQ(tw.World().FindObjectsOfType<Sea::Level::ColorRay>().size(), layout.Rays.size());
    }
}

// The diver spawned while the sea was wired swims freely from the start, on the layer the level's
// triggers notice, and the depth bar follows it.
TEST_F(SeaSceneTest, TheSpawnedDiverSwimsFreelyAndTheDepthBarFollowsIt) {
    Sea::Level::SeaLevelService* service = Dive(0);
    ASSERT_NE(service, nullptr);
    auto* players = tw.World().FindObjectOfType<Services::Sea::PlayerService>();
    ASSERT_NE(players, nullptr);
    ASSERT_NE(players->Diver(), nullptr);
    Engine::GameObject& diver = players->Diver()->GetGameObject();
    auto* aggregate = diver.GetComponent<Sea::Player::PlayerSea>();
    ASSERT_NE(aggregate, nullptr);
    EXPECT_TRUE(aggregate->IsInitialised());
    EXPECT_EQ(aggregate->StateMachine()->CurrentStateType(), Sea::Player::EPlayerState::Move);
    EXPECT_FALSE(aggregate->IsPlayerDontDetection());
    EXPECT_EQ(diver.Layer(), Sea::SeaLayers::Player);

    const Sea::Level::SeaLevelLayout layout = Sea::Level::SeaLevelLayout::Load(setup->Assets(), "SeaLevel1");
    const float halfway = (layout.StartPoint.y + layout.FinishPoint.y) * 0.5f;
    diver.GetTransform().SetPosition({0.0f, halfway, 0.0f});
    tw.Step(2);
    auto* depth = tw.World().FindObjectOfType<Sea::Level::UiDepthProgressView>();
    ASSERT_NE(depth, nullptr);
    EXPECT_NEAR(depth->DiverValue(), 0.5f, 0.02f);
}

// A body on the diver's layer swimming up into the exit takes the game back to the cafe, once the
// screen has faded out.
TEST_F(SeaSceneTest, SwimmingIntoTheExitReturnsToTheCafe) {
    Sea::Level::SeaLevelService* service = Dive(0);
    ASSERT_NE(service, nullptr);
    ASSERT_EQ(tw.World().FindObjectOfType<Cafe::Area::CafeService>(), nullptr);
    Cafe::Items::InputTrigger* exit = service->SeaLevel()->SeaTransitionTrigger();
    ASSERT_NE(exit, nullptr);
    Engine::GameObject* body = tw.Create("Diver");
    body->SetLayer(Sea::SeaLayers::Player);
    body->GetTransform().SetPosition({0.0f, -3.0f, 0.0f});
    body->AddComponent<Engine::CharacterController>();
    tw.Step(5);
    EXPECT_EQ(tw.World().FindObjectOfType<Cafe::Area::CafeService>(), nullptr) << "left before reaching the exit";
    body->GetTransform().SetPosition(exit->GetTransform().Position());
    tw.StepSeconds(0.3);
    EXPECT_NE(tw.World().FindObjectOfType<Cafe::Area::CafeService>(), nullptr);
    EXPECT_EQ(tw.World().FindObjectOfType<Sea::Level::SeaLevelService>(), nullptr);
}

}  // namespace
