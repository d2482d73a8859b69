/*
 * Hires a waiter once the area is purchased and then directs its deliveries. A request routine
 * wakes once per timeout and, if no task is running and a dining area needs food, starts a task
 * routine. That task sends the waiter to the counter, watches its stack fill, sends it to the
 * dining area and watches the stack empty. The flag isBusy links the two routines and keeps them
 * to one task at a time. SetWaiterData and Construct must come before Init or Activate, since
 * hiring uses the template and the factory.
 */
#include "game/cafe/assistants/WaiterAssistantArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/cafe/area/CafeService.h"
#include "game/cafe/assistants/Assistant.h"
#include "game/cafe/dining/DiningArea.h"
#include "game/cafe/storage/FoodStackStorage.h"
#include "game/frame/boot/AssetFactoryService.h"

namespace Content::Scripts::Cafe::Area {

void WaiterAssistantArea::SetWaiterData(Parts parts) {
    assistantTemplate = std::move(parts.assistantTemplate);
    assistantSpawnpoint = parts.assistantSpawnpoint ? parts.assistantSpawnpoint->GetGameObject().Self()
                                                    : Engine::Ref<Engine::GameObject>();
    readyFoodStorage = parts.readyFoodStorage;
    readyFoodPoint = parts.readyFoodPoint ? parts.readyFoodPoint->GetGameObject().Self() : Engine::Ref<Engine::GameObject>();
    assistantTaskTimeout = parts.assistantTaskTimeout;
}

void WaiterAssistantArea::Construct(CafeService& cafe, Services::AssetFactoryService* factory) {
    cafeService = &cafe;
    assetFactory = factory;
}

void WaiterAssistantArea::Init(const AreaData& data) {
    BaseArea::Init(data);
    if (IsPurchased()) Hire();
}

void WaiterAssistantArea::Activate() {
    BaseArea::Activate();
    Hire();
}

void WaiterAssistantArea::Hire() {
    if (assistantInstance) return;  // one waiter per area, however often it is loaded
    CreateAssistant();
    // A missing factory also ends up here, as CreateAssistant then returns without making
    // anything. The instance stays empty, so a later Hire tries again.
    if (!assistantInstance) {
        Engine::Log::Error("Waiter area \"{}\" has no waiter template; nobody serves", GetGameObject().Name());
        return;
    }
    StartRoutine(RequestTask());
}

void WaiterAssistantArea::CreateAssistant() {
    if (!assetFactory) return;
    const Engine::Vector3 at = assistantSpawnpoint ? assistantSpawnpoint->GetTransform().Position() : GetTransform().Position();
    assistantInstance = assetFactory->InstantiateAndInject<Assistants::Assistant>(assistantTemplate, at, Engine::Math::Identity,
                                                                                &GetTransform());
}

DiningArea* WaiterAssistantArea::NeedingArea() const {
    if (!cafeService) return nullptr;
    return cafeService->GetArea<DiningArea>([](DiningArea* a) { return a->IsPurchased() && a->OverallNeededFood() > 0; });
}

Engine::Vector3 WaiterAssistantArea::CounterSpot() const {
    Engine::Vector3 at = readyFoodPoint ? readyFoodPoint->GetTransform().Position()
                         : readyFoodStorage ? readyFoodStorage->GetTransform().Position()
                                            : GetTransform().Position();
    at.y = GetTransform().Position().y;  // the floor under it
    return at;
}

Engine::Routine WaiterAssistantArea::RequestTask() {
    while (IsActiveAndEnabled()) {
        // The wait comes first, so the first task is chosen one full timeout after hiring.
        co_await Engine::WaitForSeconds(assistantTaskTimeout);
        CreateNewTask();
    }
}

void WaiterAssistantArea::CreateNewTask() {
    if (isBusy || !NeedingArea()) return;
    currentTaskType = EAssistantTaskType::DeliverFood;
    // Set before the routine starts, so that a task that ends early has the last word when it
    // clears the flag.
    isBusy = true;
    StartRoutine(ProcessTask());
}

// The waits are per-frame checks over members; they do not wait for the walks to end.
Engine::Routine WaiterAssistantArea::ProcessTask() {
    if (!IsActiveAndEnabled()) co_return;
    for (;;) {
        // The need is looked up again here because it may have gone since the task was chosen; the
        // task then stays busy and asks once per timeout.
        target = currentTaskType == EAssistantTaskType::DeliverFood ? NeedingArea() : nullptr;
        if (target) break;
        co_await Engine::WaitForSeconds(assistantTaskTimeout);
    }
    // Fixed for the whole pick-up. With room for 5 and a need of 3, the waiter leaves the counter
    // at 3; with a need of 8 it leaves at 5, when the stack is full.
    const int neededFood = target->OverallNeededFood();
    debugNeededFood = neededFood;
    Assistants::Assistant* waiter = assistantInstance.Get();
    if (neededFood <= 0 || !waiter || !waiter->Storage()) {
        isBusy = false;
        co_return;
    }
    // Food left from an earlier delivery counts, so a waiter already holding enough, or with a
    // full stack, skips the counter.
    if (waiter->Storage()->Count() < neededFood && waiter->Storage()->HasEmptySpace())
        waiter->Movement().MoveTo(CounterSpot(), nullptr);
    debugString = "w8ff";
    for (;;) {
        const Storage::FoodStackStorage* carried = assistantInstance ? assistantInstance->Storage() : nullptr;
        if (!carried || carried->Count() >= neededFood || !carried->HasEmptySpace()) break;
        co_await Engine::NextFrame{};
    }
    // Fetched again, because the waiter may have been destroyed during the wait and the earlier
    // pointer would dangle.
    waiter = assistantInstance.Get();
    // A dining area without its waiter's spot is served from its middle.
    if (waiter && target)
        waiter->Movement().MoveTo(target->WaiterArrivePoint() ? target->WaiterArrivePoint()->Position()
                                                              : target->GetTransform().Position(),
                                  nullptr);
    debugString = "w8 Deliv";
    for (;;) {
        const Storage::FoodStackStorage* carried = assistantInstance ? assistantInstance->Storage() : nullptr;
        // The need is read live here, unlike at the counter. If it drops to 0 while 2 items are
        // still carried, the task ends and those 2 count towards the next one.
        if (!carried || !target || !carried->HasFood() || target->OverallNeededFood() == 0) break;
        co_await Engine::NextFrame{};
    }
    debugString = "Delivered";
    isBusy = false;
}

}  // namespace Content::Scripts::Cafe::Area
