#pragma once

// The real game started headless with the shipped assets, stepped at 1/60 s: the cafe with its
// ramp and piers, the guided tasks' service and a player who can be walked with the stick or put
// down at a spot. For the guided-task and pier tests.

#include "engine/camera/VirtualCamera.h"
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
#include "game/cafe/pier/Pier.h"
#include "game/cafe/pier/TransitionRamp.h"
#include "game/cafe/player/PlayerCaffe.h"
#include "game/cafe/player/PlayerService.h"
#include "game/cafe/scene/CafeScene.h"
#include "game/sea/SeaScene.h"
#include "game/cafe/tasks/GuidedTasksSO.h"
#include "game/cafe/tasks/TasksArrow.h"
#include "game/cafe/tasks/TasksPrefabs.h"
#include "game/cafe/tasks/TasksSequence.h"
#include "game/cafe/tasks/TasksService.h"
#include "game/config/AssetDatabase.h"
#include "game/config/MarkerSO.h"
#include "game/frame/boot/GameDataSO.h"
#include "game/frame/boot/LevelSelectorService.h"
#include "game/frame/boot/SceneService.h"
#include "game/frame/save/SavesDataObject.h"
#include "game/frame/scopes/ProjectContext.h"
#include "game/frame/storage/StorageService.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace ShippedCafe {

using namespace Content::Scripts;
using Cafe::Tasks::TaskStep;
using Cafe::Tasks::TaskStepType;
using Cafe::Tasks::TaskWaitType;

inline TaskStep Step(const std::string& id, TaskWaitType wait, float delay = 0.0f, bool cutscene = false) {
    TaskStep s;
    s.Name = "Step " + id;
    s.Id = id;
    s.WaitType = wait;
    s.DelayBeforeTask = delay;
    s.useCutscene = cutscene;
    return s;
}
inline TaskStep Action(const std::string& id, float delay = 0.0f) {
    TaskStep s = Step(id, TaskWaitType::MarkerPurchase, delay);
    s.StepType = TaskStepType::MakeAction;
    return s;
}

class ShippedCafeTest : public ::testing::Test {
protected:
    static constexpr float StartDelay = 1.0f;

    // Tests that run their own steps start the guided tasks themselves (the open reward panel then
    // holds the stick: such tests move the player by hand).
    virtual bool HoldGuidedTasks() const { return false; }

    void SetUp() override {
        data = std::filesystem::temp_directory_path() /
               ("reef-shipped-cafe-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(data);
        Engine::Platform::Paths::SetDataFolderOverride(data);
        setup = std::make_unique<GameSetup>(tw.World(), REEF_SOURCE_ASSETS);
        Cafe::Scene::AddCafeScene(*setup);
        Sea::Scene::AddSeaScene(*setup);
        GameSetup::Result started = setup->Start();
        ASSERT_TRUE(started.Ok()) << started.Error();
        if (HoldGuidedTasks()) {
            // As if back from a dive with a little experience: the cafe's start sequence then holds
            // the guided tasks until the reward panel is closed, so the test starts them when it wants.
            auto* store = tw.World().FindObjectOfType<Storage::StorageService>(true);
            ASSERT_NE(store, nullptr);
            store->SavesDataObject().SeaAccumulatedData().AddExperience(1);
        }
        tw.Step(3);
        FindCafe();
    }
    void TearDown() override {
        setup.reset();
        Engine::Platform::Paths::SetDataFolderOverride({});
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }

    // Finds the scene's services again (after a reload).
    void FindCafe() {
        Engine::World& w = tw.World();
        cafe = w.FindObjectOfType<Cafe::Area::CafeService>();
        tasks = w.FindObjectOfType<Services::Caffe::TasksService>();
        ramp = w.FindObjectOfType<Cafe::Transition::TransitionRamp>();
        cameras = w.FindObjectOfType<Services::Caffe::CameraService>();
        auto* players = w.FindObjectOfType<Services::Caffe::PlayerService>();
        player = players ? players->Player() : nullptr;
        stick = w.FindObjectOfType<Engine::Joystick>();
        storage = w.FindObjectOfType<Storage::StorageService>(true);
        ASSERT_NE(cafe, nullptr);
        ASSERT_NE(tasks, nullptr);
        ASSERT_NE(ramp, nullptr);
        ASSERT_NE(cameras, nullptr);
        ASSERT_NE(player, nullptr);
        ASSERT_NE(storage, nullptr);
    }
    // The cafe scene built anew from the save in memory, as after a dive.
    void ReloadCafe() {
        auto* scenes = tw.World().FindObjectOfType<Services::SceneService>(true);
        ASSERT_NE(scenes, nullptr);
        scenes->LoadScene(setup->GameData().CaffeSceneName());
        tw.Step(3);
        FindCafe();
    }

    Save::SavesDataObject& Save() { return storage->SavesDataObject(); }
    Services::LevelSelectorService& Selector() {
        auto* project = tw.World().FindObjectOfType<Scopes::ProjectContext>(true);
        return project->GetContainer().Resolve<Services::LevelSelectorService>();
    }
    const SO::MarkerSO* MarkerConfig(const std::string& name) { return &setup->Assets().Load<SO::MarkerSO>(name); }
    Cafe::Area::BaseArea* Area(const std::string& id) {
        for (auto* a : cafe->OpenableAreas())
            if (a->BuyMarker()->Config()->SaveID == id) return a;
        return nullptr;
    }

    // The service runs these steps instead of the shipped ones, with the shipped arrow and camera.
    void UseSteps(std::vector<TaskStep> steps, int firstPrioritySeaIndex = 1) {
        const SO::GuidedTasksSO& shipped = setup->Assets().Load<SO::GuidedTasksSO>("GuidedTasks");
        sequence.CutsceneConfig = shipped.Sequence->CutsceneConfig;
        sequence.Tasks = std::move(steps);
        Services::Caffe::TasksService::Parts parts;
        parts.startDelay = StartDelay;
        parts.tasksTemplate = Cafe::Tasks::TasksPrefabs::SequencePrefab(sequence);
        parts.tasksArrowTemplate = Cafe::Tasks::TasksPrefabs::ArrowPrefab(shipped);
        parts.taskCameraTemplate = Cafe::Tasks::TasksPrefabs::TaskCameraPrefab();
        parts.transitionRamp = ramp;
        parts.firstPriorityTask.EnterSeaCondition.seaIndex = firstPrioritySeaIndex;
        tasks->SetData(std::move(parts));
    }

    // The player put down at a point, as if walked there; triggers notice it at the next physics
    // step, which two frames always hold.
    void PutPlayerAt(const Engine::Vector3& at) {
        player->GetTransform().SetPosition({at.x, 0.0f, at.z});
        tw.Step(2);
    }
    bool TaskCameraShown() const {
        Engine::VirtualCamera* camera = tasks->TaskCamera();
        return camera && camera->Priority() == Services::Caffe::TasksService::ShownPriority;
    }
    bool ArrowShown() const {
        Cafe::Tasks::TasksArrow* arrow = tasks->Arrow();
        return arrow && arrow->Holder() && arrow->Holder()->ActiveSelf();
    }
    const std::string& SavedStep() { return Save().TasksData.currentStepID; }
    bool InSea() { return tw.World().ActiveSceneName() == setup->GameData().SeaSceneName(); }

    TestSupport::TestWorld tw;
    std::filesystem::path data;
    std::unique_ptr<GameSetup> setup;
    SO::TasksSequenceSO sequence;
    Cafe::Area::CafeService* cafe = nullptr;
    Services::Caffe::TasksService* tasks = nullptr;
    Cafe::Transition::TransitionRamp* ramp = nullptr;
    Services::Caffe::CameraService* cameras = nullptr;
    Player::Caffe::PlayerCaffe* player = nullptr;
    Engine::Joystick* stick = nullptr;
    Storage::StorageService* storage = nullptr;
};

}  // namespace ShippedCafe
