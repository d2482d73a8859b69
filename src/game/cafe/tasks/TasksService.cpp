/*
 * Runs the guided steps as one long coroutine. StartTasks instantiates the templates and starts
 * ProcessTasks, which takes the step id from the save, awaits the wait routine that fits the step,
 * then advances and saves. The waits poll the cafe's state once per frame, and the camera's return
 * runs beside them on its own timer. They share tasksSequence for the position and endsRoutine for
 * the one wait that does its own advancing. SetData and Construct have to run before StartTasks.
 */
#include "game/cafe/tasks/TasksService.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/cafe/area/BaseArea.h"
#include "game/cafe/area/CafeService.h"
#include "game/cafe/camera/CameraService.h"
#include "game/cafe/dining/DiningArea.h"
#include "game/cafe/fridge/Refrigerator.h"
#include "game/cafe/kitchen/KitchenArea.h"
#include "game/cafe/marker/Marker.h"
#include "game/cafe/pier/Pier.h"
#include "game/cafe/pier/TransitionRamp.h"
#include "game/cafe/player/PlayerCaffe.h"
#include "game/cafe/player/PlayerService.h"
#include "game/cafe/reception/ReceptionArea.h"
#include "game/cafe/storage/FoodStackStorage.h"
#include "game/cafe/tasks/TasksArrow.h"
#include "game/cafe/tasks/TasksSequence.h"
#include "game/frame/boot/LevelSelectorService.h"
#include "game/frame/save/SavesDataObject.h"
#include "game/frame/storage/StorageService.h"
#include "game/items/GridCurrencyStorage.h"

namespace Content::Scripts::Services::Caffe {

using Cafe::Tasks::TaskStep;
using Cafe::Tasks::TaskStepType;
using Cafe::Tasks::TaskWaitType;

namespace {

// Null stays null, so a missing component ends up clearing the pointers instead of being
// dereferenced.
Engine::Transform* TransformOf(Engine::Component* c) { return c ? &c->GetTransform() : nullptr; }

// An empty reference counts as no food, which keeps a wait for food polling.
int CountOf(const Engine::Ref<Cafe::Storage::FoodStackStorage>& stack) { return stack ? stack->Count() : 0; }

}  // namespace

void TasksService::SetData(Parts parts) {
    startDelay = parts.startDelay;
    tasksTemplate = std::move(parts.tasksTemplate);
    tasksArrowTemplate = std::move(parts.tasksArrowTemplate);
    taskCameraTemplate = std::move(parts.taskCameraTemplate);
    transitionRamp = Engine::Ref<Cafe::Transition::TransitionRamp>(parts.transitionRamp);
    firstPriorityTask = std::move(parts.firstPriorityTask);
}

void TasksService::Construct(Cafe::Area::CafeService& cafe, Storage::StorageService& storage, PlayerService& players,
                             CameraService& cameras, LevelSelectorService& selector) {
    cafeService = &cafe;
    storageService = &storage;
    playerService = &players;
    cameraService = &cameras;
    levelSelector = &selector;
}

void TasksService::StartTasks() {
    // A second routine would advance the same sequence alongside the first, so a repeated call
    // only warns.
    if (started) {
        Engine::Log::Warning("TasksService: the guided tasks have already started in this scene");
        return;
    }
    // Construct sets all five services together, so this one stands for the rest. The flag is
    // still false here, and a call after Construct can start normally.
    if (!storageService) {
        Engine::Log::Error("TasksService: not constructed; no guided tasks");
        return;
    }
    // Set before the templates are checked: a start that fails below is not tried again by a later
    // call.
    started = true;
    Engine::World& world = GetWorld();
    Engine::GameObject* sequence = tasksTemplate ? world.Instantiate(tasksTemplate, &GetTransform()) : nullptr;
    Engine::GameObject* arrow = tasksArrowTemplate ? world.Instantiate(tasksArrowTemplate, &GetTransform()) : nullptr;
    Engine::GameObject* camera = taskCameraTemplate ? world.Instantiate(taskCameraTemplate, &GetTransform()) : nullptr;
    // Only the sequence is required. Without an arrow or a task camera the steps still run, as
    // each use of those two checks for null.
    tasksSequence = Engine::Ref<Cafe::Tasks::TasksSequence>(sequence ? sequence->GetComponent<Cafe::Tasks::TasksSequence>() : nullptr);
    arrowInstance = Engine::Ref<Cafe::Tasks::TasksArrow>(arrow ? arrow->GetComponent<Cafe::Tasks::TasksArrow>() : nullptr);
    taskCameraInstance = Engine::Ref<Engine::VirtualCamera>(camera ? camera->GetComponent<Engine::VirtualCamera>() : nullptr);
    if (!tasksSequence) {
        Engine::Log::Error("TasksService: the task sequence template has no TasksSequence; no guided tasks");
        return;
    }
    if (auto* a = arrowInstance.Get()) {
        a->SetPlayerService(*playerService);
        a->SetTarget(nullptr);
    }
    SetupTaskCamera();
    StartRoutine(ProcessTasks());
}

// Gives the task camera the main camera's offset, lens and rotation, so switching between them
// changes the place looked at and not the framing. It needs taskCameraInstance to be set already.
void TasksService::SetupTaskCamera() {
    Engine::GameObject* target = GetWorld().CreateGameObject("CameraTarget");
    taskCameraTargetObject = Engine::Ref<Engine::GameObject>(target);
    Engine::VirtualCamera* task = taskCameraInstance.Get();
    Engine::VirtualCamera* main = cameraService ? cameraService->MainVirtualCamera() : nullptr;
    if (!task || !main) return;
    task->SetFollowOffset(main->FollowOffset());
    task->SetLens(main->Lens());
    task->GetTransform().SetRotation(main->Rotation());
    task->UseTransformRotation();
}

// Switches cameras by swapping priorities: a target puts the main camera at -1000 and the task
// camera at 1000, and null swaps them back. The blend time is set before the priorities, so that
// the switch uses it.
void TasksService::SetTaskCameraTarget(Engine::Transform* target) {
    Engine::VirtualCamera* task = taskCameraInstance.Get();
    if (!cameraService || !tasksSequence) return;
    if (target) {
        // The position is copied once into a separate point which the camera follows, so a target
        // that moves later does not drag the view along.
        if (auto* point = taskCameraTargetObject.Get()) point->GetTransform().SetPosition(target->Position());
        cameraService->SetBlendTime(tasksSequence->CutsceneConfig.BlendDuration);
        cameraService->SetPriority(HiddenPriority);
        if (task) {
            task->SetPriority(ShownPriority);
            task->SetFollow(taskCameraTargetObject.Get());
        }
    } else {
        cameraService->SetBlendTime(cameraService->DefaultBlendTime());
        if (task) task->SetPriority(HiddenPriority);
        cameraService->SetPriority(ShownPriority);
    }
}

// Null clears only the indicator and the arrow: Show ignores it, and a camera visit under way
// still ends on its own timer.
void TasksService::SetTutorialTarget(Engine::Transform* target) {
    Show(target);
    PointAt(target);
}

void TasksService::Show(Engine::Transform* target) {
    if (!target || !tasksSequence) return;
    SetTaskCameraTarget(target);
    // A new visit replaces the return of the one before.
    if (cameraReturn.IsRunning()) StopRoutine(cameraReturn);
    // With two timers alive, a visit begun 2 seconds into a 5 second one would be cut off after 3
    // seconds by the older timer.
    cameraReturn = StartRoutine(ReturnCamera(tasksSequence->CutsceneConfig.TotalTime()));
}

// The camera goes back by time alone, whether or not the step has been done by then.
Engine::Routine TasksService::ReturnCamera(float seconds) {
    co_await Engine::WaitForSeconds(seconds);
    SetTaskCameraTarget(nullptr);
}

// Indicator and arrow change together, and null clears both. The player is looked up on each call,
// and the arrow is still updated when there is none.
void TasksService::PointAt(Engine::Transform* target) {
    if (Player::Caffe::PlayerCaffe* player = playerService ? playerService->Player() : nullptr)
        player->SetIndicatorTarget(target);
    if (auto* arrow = arrowInstance.Get()) arrow->SetTarget(target);
}

// Copies the current id into the save object. After the last step that is EmptyId, which the next
// ProcessTasks reads as a finished list.
void TasksService::SaveStep() {
    storageService->SavesDataObject().TasksData.currentStepID = tasksSequence->CurrentStepId;
}

// The order matters: the log line must come before NextTask, or it would name the following step,
// and the save must come after it, or the finished step would be repeated on the next load.
void TasksService::CompleteStep() {
    ClearPointers();
    Engine::Log::Info(tasksSequence->DebugStringStep() + " is completed");
    tasksSequence->NextTask();
    SaveStep();
}

// Any food in the player's storage counts, whatever its kind or origin. No player or no storage
// means nothing is carried.
bool TasksService::PlayerCarries() const {
    Player::Caffe::PlayerCaffe* player = playerService ? playerService->Player() : nullptr;
    Cafe::Storage::FoodStackStorage* carried = player ? player->Storage() : nullptr;
    return carried && carried->Count() >= 1;
}

Engine::Routine TasksService::ProcessTasks() {
    Save::SavesDataObject& save = storageService->SavesDataObject();
    tasksSequence->CurrentStepId = save.TasksData.currentStepID;
    co_await Engine::WaitForSeconds(startDelay);

    // A level that has just opened comes first: the player is sent to its pier and the list waits.
    // The first level has no previous boss to ask about.
    const int first = firstPriorityTask.EnterSeaCondition.seaIndex;
    // With seaIndex 2 this asks whether boss 1 is beaten and level 2 is still to be dived into for
    // the first time; with 0 the whole branch is skipped.
    if (first >= 1 && save.SeaData().GetBossComplete(first - 1) && save.SeaData().IsFirstDive(first)) {
        Cafe::Transition::Pier* pier = transitionRamp ? transitionRamp->GetPier(first) : nullptr;
        if (pier) {
            SetTutorialTarget(pier->TutorialTarget());
            while (!Entered(first)) co_await Engine::NextFrame{};
            // The step id is neither advanced nor saved on this path, so the list later resumes at
            // the step it had.
            ClearPointers();
            co_return;
        }
        Engine::Log::Error("TasksService: no pier for sea level {}; the guided steps go on", first);
    }

    for (;;) {
        if (!tasksSequence) co_return;
        // Has to come before CurrentStep, which would replace the finished id with that of the
        // first step.
        if (tasksSequence->IsComplete()) {
            Engine::Log::Info(tasksSequence->DebugStringSequence() + " is completed");
            co_return;
        }
        // A copy kept in this coroutine's frame: the wait routines take the step by reference and
        // read it across several frames, so it must outlive them.
        const TaskStep step = tasksSequence->CurrentStep();
        co_await Engine::WaitForSeconds(step.DelayBeforeTask);
        // Such a step has nothing to wait for beyond its delay, and completes right after it.
        if (step.StepType == TaskStepType::MakeAction) {
            CompleteStep();
            continue;
        }
        Engine::Log::Info(tasksSequence->DebugStringStep() + " waiting for complete");
        Engine::Routine wait = WaitFor(step);
        co_await wait;
        // WaitEnterToSea has already advanced and saved. Calling CompleteStep as well would skip a
        // step: from index 4 it moved to 5, and this would make it 6.
        if (endsRoutine) co_return;
        CompleteStep();
    }
}

// Not a coroutine itself: it only picks the routine and hands the reference on, so the caller's
// step must live until the wait ends.
Engine::Routine TasksService::WaitFor(const TaskStep& step) {
    switch (step.WaitType) {
        case TaskWaitType::MarkerPurchase: return WaitMarkerPurchase(step);
        case TaskWaitType::EnterToSea: return WaitEnterToSea(step);
        case TaskWaitType::CookFood: return WaitCookFood(step);
        case TaskWaitType::DeliverFood: return WaitDeliverFood(step);
        case TaskWaitType::GrabMoney: return WaitGrabMoney();
        case TaskWaitType::FillRef: return WaitFillRef();
        case TaskWaitType::Reception: return WaitReception();
    }
    // Nothing to wait for: the step completes at once.
    return Engine::Routine{};
}

// Both parts are needed: the ramp can be entered for another level, and a selected level alone
// does not mean that the dive has begun.
bool TasksService::Entered(int seaIndex) const {
    return transitionRamp && transitionRamp->IsEntered() && levelSelector->LevelSelectIndex() == seaIndex;
}

// Waits in two phases, first until the marker can be bought, then until it has been. Pointing
// starts only in between, so the player is not sent to a marker that is not on offer yet. If no
// area has the marker, the step completes at once.
Engine::Routine TasksService::WaitMarkerPurchase(const TaskStep& step) {
    processingType = ProcessingType::WaitingCondition;
    Cafe::Area::BaseArea* found = cafeService->GetAreaByMarker(step.PurchaseCondition.Marker);
    if (!found) co_return;
    Engine::Ref<Cafe::Area::BaseArea> area(found);
    // A free area opens by itself and its marker is never offered: bought is bought.
    while (!(area && (area->IsPurchased() || area->BuyMarker()->CurrentState() == Cafe::Markers::EMarkerState::Available)))
        co_await Engine::NextFrame{};
    // The first phase also ends when the area is already bought, and then there is nothing left to
    // point at.
    if (area->IsPurchased()) co_return;
    Engine::Transform* marker = TransformOf(area->BuyMarker());
    if (step.useCutscene) Show(marker);
    PointAt(marker);
    processingType = ProcessingType::WaitingForComplete;
    while (!(area && area->IsPurchased())) co_await Engine::NextFrame{};
}

// Leads the player from the input stack to the cooking point and on to the output stack. Progress
// is read from the stack counts, so food already lying in the output passes the first two waits at
// once. Only the first stop gets a camera visit.
Engine::Routine TasksService::WaitCookFood(const TaskStep& step) {
    Cafe::Area::KitchenArea* kitchen = cafeService->GetAvailableKitchen();
    if (!kitchen) co_return;
    Engine::Ref<Cafe::Storage::FoodStackStorage> input(kitchen->InputStorage());
    Engine::Ref<Cafe::Storage::FoodStackStorage> output(kitchen->OutputStorage());
    if (step.useCutscene) Show(TransformOf(input.Get()));
    PointAt(TransformOf(input.Get()));
    while (CountOf(input) < 1 && CountOf(output) < 1) co_await Engine::NextFrame{};
    PointAt(kitchen->CookingPoint());
    while (CountOf(output) < 1) co_await Engine::NextFrame{};
    PointAt(TransformOf(output.Get()));
    while (!PlayerCarries()) co_await Engine::NextFrame{};
}

// Completion is read from the dining area, which must have empty space again, and not from what
// the player holds. With no busy area the step completes at once.
Engine::Routine TasksService::WaitDeliverFood(const TaskStep& step) {
    Cafe::Area::DiningArea* found = cafeService->GetBusyDiningArea();
    if (!found) co_return;
    Engine::Ref<Cafe::Area::DiningArea> dining(found);
    if (step.useCutscene) Show(found->TutorialTarget());
    PointAt(found->TutorialTarget());
    while (!(dining && dining->HasEmptySpace())) co_await Engine::NextFrame{};
}

// The pile has to be emptied: taking 30 of 50 leaves 20, and the wait goes on. The camera visits
// the pile regardless of useCutscene, as the step is not passed in.
Engine::Routine TasksService::WaitGrabMoney() {
    Cafe::Area::DiningArea* found = cafeService->GetArea<Cafe::Area::DiningArea>([](Cafe::Area::DiningArea* a) { return a->HasReward(); });
    Cafe::Currency::GridCurrencyStorage* pile = found ? found->CurrencyStorage() : nullptr;
    if (!pile) co_return;
    Engine::Ref<Cafe::Currency::GridCurrencyStorage> ref(pile);
    Show(pile->TutorialTarget());
    PointAt(pile->TutorialTarget());
    while (!(ref && ref->StoredAmount() <= 0)) co_await Engine::NextFrame{};
}

Engine::Routine TasksService::WaitFillRef() {
    const Cafe::Area::CafeService::AreaList* fridges = cafeService->GetAreas<Cafe::Area::Refrigerator>();
    if (!fridges || fridges->empty()) co_return;
    // The cast relies on GetAreas listing only areas of the requested type. Only the first
    // refrigerator is watched.
    auto* found = static_cast<Cafe::Area::Refrigerator*>(fridges->front());
    Engine::Ref<Cafe::Area::Refrigerator> fridge(found);
    // The goal is relative to the stock at the start: from 4 it takes at least 5, and food taken
    // out meanwhile does not lower that mark.
    const int before = found->StoredAmount();
    Show(found->TutorialTarget());
    PointAt(found->TutorialTarget());
    while (!(fridge && fridge->StoredAmount() > 0 && fridge->StoredAmount() > before)) co_await Engine::NextFrame{};
}

Engine::Routine TasksService::WaitReception() {
    Cafe::Area::ReceptionArea* found =
        cafeService->GetArea<Cafe::Area::ReceptionArea>([](Cafe::Area::ReceptionArea* a) { return a->IsPurchased(); });
    if (!found) co_return;
    Engine::Ref<Cafe::Area::ReceptionArea> reception(found);
    // Nothing is pointed at until a visitor has arrived or a dining area is busy, so the player is
    // not sent to an empty reception.
    while (!(reception && (reception->ArrivedVisitors() > 0 || cafeService->GetBusyDiningArea() != nullptr)))
        co_await Engine::NextFrame{};
    Show(found->TutorTarget());
    PointAt(found->TutorTarget());
    while (!cafeService->GetArea<Cafe::Area::DiningArea>(
        [](Cafe::Area::DiningArea* a) { return a->IsPurchased() && !a->HasEmptySpace(); }))
        co_await Engine::NextFrame{};
}

// Holds back the pointers until the previous level's boss is beaten, then waits for the dive.
// Without a pier it returns with endsRoutine still false, so ProcessTasks completes the step and
// goes on with the list.
Engine::Routine TasksService::WaitEnterToSea(const TaskStep& step) {
    const int s = step.EnterSeaCondition.seaIndex;
    Cafe::Transition::Pier* pier = transitionRamp ? transitionRamp->GetPier(s) : nullptr;
    if (!pier) co_return;
    Save::SavesDataObject& save = storageService->SavesDataObject();
    if (s >= 1)
        while (!save.SeaData().GetBossComplete(s - 1)) co_await Engine::NextFrame{};
    PointAt(pier->TutorialTarget());
    if (step.useCutscene) Show(pier->TutorialTarget());
    while (!Entered(s)) co_await Engine::NextFrame{};
    // The scene is about to change: the next cafe goes on with the following step.
    ClearPointers();
    // Advancing and saving happen here, in the frame the dive is noticed, and endsRoutine then
    // tells ProcessTasks to stop without doing them again.
    tasksSequence->NextTask();
    SaveStep();
    endsRoutine = true;
}

}  // namespace Content::Scripts::Services::Caffe
