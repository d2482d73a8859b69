#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/di/Injectable.h"
#include "engine/routine/Routine.h"
#include "game/cafe/tasks/TaskStep.h"

namespace Engine {
class VirtualCamera;
}
namespace Content::Scripts::Cafe::Area {
class CafeService;
}
namespace Content::Scripts::Storage {
class StorageService;
}
namespace Content::Scripts::Services {
class LevelSelectorService;
}
namespace Content::Scripts::Cafe::Tasks {
class TasksArrow;
class TasksSequence;
}  // namespace Content::Scripts::Cafe::Tasks
namespace Content::Scripts::Cafe::Transition {
class TransitionRamp;
}

namespace Content::Scripts::Services::Caffe {

class CameraService;
class PlayerService;

// Leads a new player through the cafe loop one guided step at a time: points at the step's target
// with the player's indicator and the floating arrow, swings the task camera over to it for a
// moment, waits until the player has done it, then moves on and keeps the step in the save. Before
// the list, a level that has just opened sends the player to its pier first.
//
//   tasks->StartTasks();   // once per cafe scene, when the last dive's rewards are settled
class TasksService : public Engine::Injectable<TasksService> {
public:
    enum class ProcessingType { WaitingCondition = 0, WaitingForComplete = 1 };

    static constexpr int ShownPriority = 1000;    // the camera showing a target, or the main one after
    static constexpr int HiddenPriority = -1000;  // the camera that steps aside

    struct Parts {
        float startDelay = 1.0f;  // seconds from the start to the first check
        Engine::Prefab tasksTemplate;       // carries a TasksSequence
        Engine::Prefab tasksArrowTemplate;  // carries a TasksArrow
        Engine::Prefab taskCameraTemplate;  // carries a VirtualCamera
        Cafe::Transition::TransitionRamp* transitionRamp = nullptr;
        Cafe::Tasks::TaskStep firstPriorityTask;  // its EnterSeaCondition.seaIndex: the level to point to first
    };
    // Scene data.
    void SetData(Parts parts);
    void Construct(Cafe::Area::CafeService& cafeService, Storage::StorageService& storageService,
                   PlayerService& playerService, CameraService& cameraService,
                   LevelSelectorService& levelSelectorService);

    // Called once per cafe scene, when the rewards of the last dive are settled.
    void StartTasks();
    void SetupTaskCamera();
    void SetTaskCameraTarget(Engine::Transform* target);
    void SetTutorialTarget(Engine::Transform* target);

    Cafe::Tasks::TasksSequence* CurrentTasks() const { return tasksSequence.Get(); }
    Cafe::Tasks::TasksArrow* Arrow() const { return arrowInstance.Get(); }
    Engine::VirtualCamera* TaskCamera() const { return taskCameraInstance.Get(); }
    Engine::Transform* CameraTarget() const { return taskCameraTargetObject ? &taskCameraTargetObject->GetTransform() : nullptr; }
    ProcessingType TaskProcessingType() const { return processingType; }

private:
    Engine::Routine ProcessTasks();
    // The wait of a step's kind; none (done at once) for a kind it does not know.
    Engine::Routine WaitFor(const Cafe::Tasks::TaskStep& step);
    Engine::Routine WaitMarkerPurchase(const Cafe::Tasks::TaskStep& step);
    Engine::Routine WaitCookFood(const Cafe::Tasks::TaskStep& step);
    Engine::Routine WaitDeliverFood(const Cafe::Tasks::TaskStep& step);
    Engine::Routine WaitGrabMoney();
    Engine::Routine WaitFillRef();
    Engine::Routine WaitReception();
    Engine::Routine WaitEnterToSea(const Cafe::Tasks::TaskStep& step);
    Engine::Routine ReturnCamera(float seconds);

    void PointAt(Engine::Transform* target);
    void ClearPointers() { PointAt(nullptr); }
    void Show(Engine::Transform* target);
    void CompleteStep();
    void SaveStep();
    bool PlayerCarries() const;
    // A dive has begun from the pier of this sea level.
    bool Entered(int seaIndex) const;

    float startDelay = 1.0f;
    Engine::Prefab tasksTemplate;
    Engine::Prefab tasksArrowTemplate;
    Engine::Prefab taskCameraTemplate;
    Engine::Ref<Cafe::Transition::TransitionRamp> transitionRamp;
    Cafe::Tasks::TaskStep firstPriorityTask;
    Engine::Ref<Engine::GameObject> taskCameraTargetObject;
    Engine::Ref<Cafe::Tasks::TasksSequence> tasksSequence;
    Engine::Ref<Cafe::Tasks::TasksArrow> arrowInstance;
    Engine::Ref<Engine::VirtualCamera> taskCameraInstance;
    ProcessingType processingType = ProcessingType::WaitingCondition;
    bool started = false;
    // Set by a fulfilled dive step: the scene is about to change, the routine ends.
    bool endsRoutine = false;
    Engine::RoutineHandle cameraReturn;

    Cafe::Area::CafeService* cafeService = nullptr;
    Storage::StorageService* storageService = nullptr;
    PlayerService* playerService = nullptr;
    CameraService* cameraService = nullptr;
    LevelSelectorService* levelSelector = nullptr;
};

}  // namespace Content::Scripts::Services::Caffe
