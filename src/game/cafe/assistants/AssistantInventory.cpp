/*
 * Two routines move food on their own clocks. One starts when a dispenser's zone is entered and
 * fills the carried stack; the other runs from Start and offers the stack's food to a receiver
 * found by an overlap search. They share only the carried stack, and each makes one attempt per
 * HandOverDelay while the component is active.
 */
#include "game/cafe/assistants/AssistantInventory.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "game/cafe/items/FoodDispenser.h"
#include "game/cafe/items/IFoodReceiver.h"
#include "game/cafe/storage/FoodStackStorage.h"

namespace Content::Scripts::Cafe::Assistants {

AssistantInventory::AssistantInventory(Storage::FoodStackStorage* carried, uint32_t mask)
    : storage(carried), receiverMask(mask) {}

void AssistantInventory::Start() { dispenseRoutine = StartRoutine(ProcessDispense()); }

void AssistantInventory::OnTriggerEnter(Engine::Collider& other) {
    if (auto* d = other.GetGameObject().GetComponent<Items::FoodDispenser>()) StartReceiving(*d);
}

void AssistantInventory::OnTriggerExit(Engine::Collider& other) {
    // Whichever dispenser was left, receiving stops until one is entered again.
    if (other.GetGameObject().GetComponent<Items::FoodDispenser>()) StopReceiving();
}

void AssistantInventory::StartReceiving(Items::FoodDispenser& d) {
    // Entering a second zone before leaving the first would otherwise leave two receiving loops
    // running at once.
    StopReceiving();
    dispenser = Engine::Ref<Items::FoodDispenser>(&d);
    receivingRoutine = StartRoutine(ProcessReceiving());
}

void AssistantInventory::StopReceiving() {
    if (receivingRoutine.IsRunning()) StopRoutine(receivingRoutine);
    receivingRoutine.Reset();
    dispenser.Reset();
}

Engine::Routine AssistantInventory::ProcessReceiving() {
    while (IsActiveAndEnabled()) {
        Items::FoodDispenser* d = dispenser.Get();
        // Both references are read again on each pass, since either object may be destroyed during
        // the wait.
        if (Storage::FoodStackStorage* carried = storage.Get(); d && carried) d->TryReceive(*carried);
        co_await Engine::WaitForSeconds(HandOverDelay);
    }
}

void AssistantInventory::FindReceiver() {
    // Cleared first, so a search that finds nothing does not keep the receiver of the previous
    // pass.
    receiver = nullptr;
    receiverOwner.Reset();
    auto& physics = GetWorld().GetSystem<Engine::PhysicsSystem>();
    physics.OverlapSphere(GetTransform().Position(), ReceiverRadius, overlaps, receiverMask);
    for (Engine::Collider* c : overlaps) {
        for (auto& component : c->GetGameObject().Components()) {
            // The interface is reached by a cast from the component; the first match in the
            // search's order wins, not the nearest.
            if (auto* r = dynamic_cast<Items::IFoodReceiver*>(component.get())) {
                receiver = r;
                // The raw interface pointer cannot tell whether its object still lives, so
                // Receiver() checks this owner before handing it out.
                receiverOwner = Engine::Ref<Engine::Component>(component.get());
                return;
            }
        }
    }
}

Engine::Routine AssistantInventory::ProcessDispense() {
    while (IsActiveAndEnabled()) {
        FindReceiver();
        Storage::FoodStackStorage* carried = storage.Get();
        if (carried && carried->HasFood() && Receiver() && receiver->CanReceive())
            receiver->TryMoveToReceiver(carried->GetPreviousFood(), *carried);
        co_await Engine::WaitForSeconds(HandOverDelay);
    }
}

}  // namespace Content::Scripts::Cafe::Assistants
