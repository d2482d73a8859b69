#pragma once

// A test that plays the shipped game in the test's own world: the game's assets, the cafe and the
// sea registered as the app registers them, and a fresh data folder (so a fresh save) per test.
//
// ShippedGameTest starts the game and leaves the first frame to the test (a dive starts from there).
// ShippedCafeTest plays it as a player first sees it: in the cafe, three frames in, with the cafe's
// services and the player at hand, a stick to walk them with.
//
//   class KitchenRun : public TestSupport::ShippedCafeTest {};
//   TEST_F(KitchenRun, ...) { ASSERT_TRUE(WalkTo(Area<Cafe::Area::KitchenArea>("Kitchen1")->CookingPoint()->Position())); }

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Paths.h"
#include "engine/ui/Joystick.h"
#include "game/GameSetup.h"
#include "game/cafe/area/BaseArea.h"
#include "game/cafe/area/CafeService.h"
#include "game/cafe/camera/CameraService.h"
#include "game/cafe/marker/Marker.h"
#include "game/cafe/pier/TransitionRamp.h"
#include "game/cafe/player/PlayerCaffe.h"
#include "game/cafe/player/PlayerService.h"
#include "game/cafe/scene/CafeScene.h"
#include "game/cafe/tasks/TasksService.h"
#include "game/config/MarkerSO.h"
#include "game/frame/boot/GameDataSO.h"
#include "game/frame/boot/LevelSelectorService.h"
#include "game/frame/boot/SceneService.h"
#include "game/frame/save/SavesDataObject.h"
#include "game/frame/scopes/ProjectContext.h"
#include "game/frame/storage/StorageService.h"
#include "game/sea/SeaScene.h"
#include "support/TestFolder.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace TestSupport {

class ShippedGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        data = TestFolder("reef-shipped");
        std::filesystem::remove_all(data);
        Engine::Platform::Paths::SetDataFolderOverride(data);
        Launch();
    }
    void TearDown() override {
        setup.reset();
        Engine::Platform::Paths::SetDataFolderOverride({});
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }

    // What a test adds to the game before it starts, e.g. a probe in the cafe's scene.
    virtual void AddContent(Content::Scripts::GameSetup&) {}

    // Starts the game on the data folder as it stands (a fresh one, or what the last run saved).
    virtual void Launch() {
        storage = nullptr;
        setup = std::make_unique<Content::Scripts::GameSetup>(tw.World(), REEF_SOURCE_ASSETS);
        Content::Scripts::Cafe::Scene::AddCafeScene(*setup);
        Content::Scripts::Sea::Scene::AddSeaScene(*setup);
        AddContent(*setup);
        Content::Scripts::GameSetup::Result started = setup->Start();
        ASSERT_TRUE(started.Ok()) << started.Error();
        storage = tw.World().FindObjectOfType<Content::Scripts::Storage::StorageService>(true);
        ASSERT_NE(storage, nullptr);
    }
    // As the game does on quit: the save is written, then everything goes, the world too.
    void Quit() {
        if (storage) {
            EXPECT_TRUE(storage->Save());
        }
        storage = nullptr;
        setup.reset();
        tw.Restart();
    }
    // The game quit and started again on the same data folder.
    void Relaunch() {
        Quit();
        Launch();
    }

    // Into sea level `index` (0 the first) as from a pier; the level stands two frames later.
    bool StartDive(int index) {
        const bool started = Content::Scripts::Sea::Scene::SeaScene::StartDive(tw.World(), index);
        tw.Step(2);
        return started;
    }
    Content::Scripts::Save::SavesDataObject& Save() { return storage->SavesDataObject(); }

    TestWorld tw;
    std::filesystem::path data;
    std::unique_ptr<Content::Scripts::GameSetup> setup;
    Content::Scripts::Storage::StorageService* storage = nullptr;  // lives as long as the game
};

class ShippedCafeTest : public ShippedGameTest {
protected:
    // Tests that run the guided tasks their own way hold them back: as if back from a dive with a
    // little experience, the cafe's start sequence then waits for the reward panel to close, so the
    // test starts them when it wants (the open panel holds the stick: move the player by hand).
    virtual bool HoldGuidedTasks() const { return false; }
    // The save and the screen as the test wants them before the cafe's first frame.
    virtual void BeforeFirstFrame() {}

    void Launch() override {
        cafe = nullptr;
        tasks = nullptr;
        ramp = nullptr;
        cameras = nullptr;
        player = nullptr;
        stick = nullptr;
        ShippedGameTest::Launch();
        if (HasFatalFailure()) return;
        if (HoldGuidedTasks()) Save().SeaAccumulatedData().AddExperience(1);
        BeforeFirstFrame();
        if (HasFatalFailure()) return;
        tw.Step(3);
        FindCafe();
    }

    // Finds the scene's services again (after a reload).
    void FindCafe() {
        using namespace Content::Scripts;
        Engine::World& w = tw.World();
        cafe = w.FindObjectOfType<Cafe::Area::CafeService>();
        tasks = w.FindObjectOfType<Services::Caffe::TasksService>();
        ramp = w.FindObjectOfType<Cafe::Transition::TransitionRamp>();
        cameras = w.FindObjectOfType<Services::Caffe::CameraService>();
        auto* players = w.FindObjectOfType<Services::Caffe::PlayerService>();
        player = players ? players->Player() : nullptr;
        stick = w.FindObjectOfType<Engine::Joystick>();
        ASSERT_NE(cafe, nullptr);
        ASSERT_NE(tasks, nullptr);
        ASSERT_NE(ramp, nullptr);
        ASSERT_NE(cameras, nullptr);
        ASSERT_NE(player, nullptr);
        ASSERT_NE(stick, nullptr);
    }
    // The cafe scene built anew from the save in memory, as after a dive.
    void ReloadCafe() {
        auto* scenes = tw.World().FindObjectOfType<Content::Scripts::Services::SceneService>(true);
        ASSERT_NE(scenes, nullptr);
        scenes->LoadScene(setup->GameData().CaffeSceneName());
        tw.Step(3);
        FindCafe();
    }

    // The cafe's area bought through the marker with this save key, or none.
    template <class T = Content::Scripts::Cafe::Area::BaseArea>
    T* Area(const std::string& id) {
        for (auto* a : cafe->OpenableAreas())
            if (a->BuyMarker()->Config()->SaveID == id) return dynamic_cast<T*>(a);
        return nullptr;
    }
    Content::Scripts::Services::LevelSelectorService& Selector() {
        auto* project = tw.World().FindObjectOfType<Content::Scripts::Scopes::ProjectContext>(true);
        return project->GetContainer().Resolve<Content::Scripts::Services::LevelSelectorService>();
    }
    const std::string& SavedStep() { return Save().TasksData.currentStepID; }
    bool InSea() { return tw.World().ActiveSceneName() == setup->GameData().SeaSceneName(); }

    // Steers toward the point every frame, as a thumb would, slowing down for the last metre, then
    // lets go of the stick; true when the point came within reach before the frame limit.
    bool WalkTo(const Engine::Vector3& target, float reach = 0.35f, int frameLimit = 60 * 20) {
        auto& input = tw.World().GetSystem<Engine::ScriptedInput>();
        bool reached = false;
        for (int frame = 0; frame < frameLimit; ++frame) {
            const float left = FlatDistanceTo(target);
            if (left <= reach) {
                reached = true;
                break;
            }
            // Screen right is world +x, screen up is world +z for the cafe's camera.
            const Engine::Vector3 d = target - player->GetTransform().Position();
            const float push = left < 1.0f ? 0.5f : 1.0f;
            input.SetJoystickDirection(*stick, Engine::Vector2{d.x, d.z} / left * push);
            tw.Step();
        }
        input.SetJoystickDirection(*stick, {0.0f, 0.0f});
        tw.Step();
        return reached;
    }
    // How far the player stands from the point, seen from above.
    float FlatDistanceTo(const Engine::Vector3& target) const {
        Engine::Vector3 d = target - player->GetTransform().Position();
        d.y = 0.0f;
        return glm::length(d);
    }
    // The player put down at a point, as if walked there; triggers notice it at the next physics
    // step, which two frames always hold.
    void PutPlayerAt(const Engine::Vector3& at) {
        player->GetTransform().SetPosition({at.x, 0.0f, at.z});
        tw.Step(2);
    }

    Content::Scripts::Cafe::Area::CafeService* cafe = nullptr;
    Content::Scripts::Services::Caffe::TasksService* tasks = nullptr;
    Content::Scripts::Cafe::Transition::TransitionRamp* ramp = nullptr;
    Content::Scripts::Services::Caffe::CameraService* cameras = nullptr;
    Content::Scripts::Player::Caffe::PlayerCaffe* player = nullptr;
    Engine::Joystick* stick = nullptr;
};

}  // namespace TestSupport
