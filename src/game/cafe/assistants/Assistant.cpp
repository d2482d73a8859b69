/*
 * Moves a hired assistant, keeps its animator in step with its speed and load, and unloads its
 * carried food over time. SetData must supply the parts first; Update then runs movement and
 * animation, while DispenseFood starts a routine that works beside it.
 */
#include "game/cafe/assistants/Assistant.h"

#include "engine/nav/NavMeshAgent.h"
#include "game/cafe/storage/FoodStackStorage.h"

namespace Content::Scripts::Cafe::Assistants {

void Assistant::SetData(const Parts& parts) {
    resourceConfig = parts.resourceConfig;
    storageCapacity = parts.storageCapacity;
    inputStandDistance = parts.inputStandDistance;
    movement = Visitors::AgentMovement(parts.agent);
    animations = AssistantAnimations(parts.animator, parts.knife);
    foodStackStorage = parts.foodStackStorage;
    if (Storage::FoodStackStorage* carried = foodStackStorage.Get()) {
        // The stack is set up before OnInit is raised, so listeners find its capacity and config
        // in place.
        carried->Init(storageCapacity, resourceConfig);
        carried->OnInit.Invoke();
    }
    if (parts.knife) parts.knife->SetActive(false);
}

void Assistant::Update() {
    // Movement goes first, so the animator gets the velocity that follows this update's step.
    movement.HandleMovement();
    animations.Move(movement.Velocity());
    const Storage::FoodStackStorage* carried = foodStackStorage.Get();
    animations.SetHoldingArms(carried && carried->HasFood());
}

void Assistant::DispenseFood(Storage::FoodStackStorage& destinationStorage) {
    StartRoutine(HandleDispenseFood(Engine::Ref<Storage::FoodStackStorage>(&destinationStorage)));
}

Engine::Routine Assistant::HandleDispenseFood(Engine::Ref<Storage::FoodStackStorage> destinationStorage) {
    dispensing = true;
    for (;;) {
        Storage::FoodStackStorage* carried = foodStackStorage.Get();
        if (!carried || !carried->HasFood()) break;
        // The wait precedes each item, the first included: three items take about 0.75 s.
        co_await Engine::WaitForSeconds(DispenseDelay);
        // Both stacks are looked up again, as either may have been destroyed or emptied during the
        // wait.
        carried = foodStackStorage.Get();
        Storage::FoodStackStorage* destination = destinationStorage.Get();
        if (!carried || !destination || !carried->HasFood()) break;
        Items::ResourceItem* top = carried->GetPreviousFood();
        // A full destination keeps nothing of ours: the item stays in the arms for the next trip.
        if (!destination->HasEmptySpace() || !destination->CanAdd(carried->Config())) break;
        destination->MoveToStorage(top, *carried);
    }
    dispensing = false;
}

}  // namespace Content::Scripts::Cafe::Assistants
