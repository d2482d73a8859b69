/*
 * Tests the way from the boot scene to the playable ones and the services that outlive a scene
 * change. A scene asked for through the service is up after the next step, so the tests request
 * it, step once and then look. Each scene builder creates one root object, whose presence or
 * absence tells which scene is loaded, while the services sit on an object kept across scenes.
 */
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "game/frame/boot/AssetProviderService.h"
#include "game/frame/boot/BootLoader.h"
#include "game/frame/boot/LevelSelectorService.h"
#include "game/frame/boot/SceneService.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Content::Scripts;
using namespace Content::Scripts::Services;

namespace {

// Application-lifetime services on one kept object, and two empty playable scenes.
class BootTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& w = tw.World();
        w.RegisterScene("Boot", [](Engine::World& world, Engine::Scene&) { world.CreateGameObject("BootRoot"); });
        w.RegisterScene("ReefCafe", [](Engine::World& world, Engine::Scene&) { world.CreateGameObject("CafeRoot"); });
        w.RegisterScene("ReefSea", [](Engine::World& world, Engine::Scene&) { world.CreateGameObject("SeaRoot"); });
        // Loaded at once instead of on a step, because the tests look up BootRoot as soon as the
        // fixture is ready.
        ASSERT_TRUE(w.LoadSceneNow("Boot"));
        Engine::GameObject* project = w.CreateGameObject("ProjectContext");
        // Without this the object would go with the boot scene and take along both services that
        // the tests still hold pointers to.
        w.DontDestroyOnLoad(project);
        scenes = project->AddComponent<SceneService>();
        assets = project->AddComponent<AssetProviderService>(std::make_shared<SO::GameDataSO>("ReefCafe", "ReefSea"));
    }

    TestSupport::TestWorld tw;
    SceneService* scenes = nullptr;
    AssetProviderService* assets = nullptr;
};

TEST_F(BootTest, BootSetsSixtyFramesAndLoadsTheCafeNamedInGameData) {
    BootLoader* boot = tw.World().Find("BootRoot")->AddComponent<BootLoader>();
    // Called by hand in place of a container. The frame rate changes during this call, while the
    // cafe comes up only with the step.
    boot->Construct(*scenes, *assets);
    EXPECT_EQ(Engine::Time::TargetFrameRate(), 60);
    tw.Step();
    EXPECT_EQ(tw.World().ActiveSceneName(), "ReefCafe");
    EXPECT_EQ(tw.World().Find("BootRoot"), nullptr);
    EXPECT_NE(tw.World().Find("CafeRoot"), nullptr);
}

TEST_F(BootTest, ContainerWiresBootLoaderWithTheApplicationServices) {
    // Any value other than 60 would do. That it is still 25 after AddComponent shows that adding
    // the loader does not construct it; the injection further down does.
    Engine::Time::SetTargetFrameRate(25);
    Engine::Container application;
    application.BindComponent<SceneService>(*tw.World().Find("ProjectContext"));
    application.BindComponent<AssetProviderService>(*tw.World().Find("ProjectContext"));
    application.Start();
    // This container binds nothing itself, so both services the loader asks for have to be found
    // in its parent.
    Engine::Container boot(&application);
    boot.Start();
    BootLoader* loader = tw.World().Find("BootRoot")->AddComponent<BootLoader>();
    EXPECT_EQ(Engine::Time::TargetFrameRate(), 25);
    boot.InjectGameObject(loader->GetGameObject());
    EXPECT_TRUE(loader->IsInjected());
    EXPECT_EQ(Engine::Time::TargetFrameRate(), 60);
    tw.Step();
    EXPECT_EQ(tw.World().ActiveSceneName(), "ReefCafe");
}

TEST_F(BootTest, SwitchingKeepsApplicationServicesAndRaisesLoadingFirst) {
    std::vector<std::string> journal;
    // The entry names the scene that is active when the event is raised. It must be the one being
    // left, which holds only if the event comes before the switch.
    Engine::Subscription loading = scenes->OnSceneLoading.Add([&] { journal.push_back("loading in " + tw.World().ActiveSceneName()); });
    LevelSelectorService levels;
    // A Ref compares equal to nullptr once its object is destroyed, so the check at the end shows
    // that the service lived through all three loads.
    Engine::Ref<SceneService> kept(scenes);
    scenes->LoadScene(assets->GameData().CaffeSceneName());
    tw.Step();
    levels.SetLevelIndex(2);
    scenes->LoadScene(assets->GameData().SeaSceneName());
    tw.Step();
    EXPECT_EQ(tw.World().ActiveSceneName(), "ReefSea");
    EXPECT_EQ(tw.World().Find("CafeRoot"), nullptr);
    scenes->LoadScene(assets->GameData().CaffeSceneName());
    tw.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"loading in Boot", "loading in ReefCafe", "loading in ReefSea"}));
    EXPECT_NE(kept, nullptr);
    EXPECT_EQ(levels.LevelSelectIndex(), 2);
    // A new selector starts at 0, so the index belongs to the object and is not shared between
    // instances.
    EXPECT_EQ(LevelSelectorService().LevelSelectIndex(), 0);
}

TEST_F(BootTest, UnknownSceneNameFailsWithEngineError) {
    Engine::LogCapture log;
    EXPECT_FALSE(scenes->LoadScene("NoSuchScene"));
    EXPECT_GE(log.CountAtLevel(Engine::LogLevel::Error), 1);
    // The step shows that the refused request left nothing pending: the boot scene stays active.
    tw.Step();
    EXPECT_EQ(tw.World().ActiveSceneName(), "Boot");
}

}  // namespace
