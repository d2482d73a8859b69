/*
 * Runs two separate loops on the player's carried stack, both paced by HandOverDelay. One begins
 * in Start, searches for a receiver around the player and offers it the top item. The other runs
 * while the player is in a dispenser's zone and pulls items in. Feedback belongs to the pulling
 * loop and stays silent until Construct has supplied it.
 */
#include "game/cafe/items/FoodInventory.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "game/cafe/items/FoodDispenser.h"
#include "game/cafe/items/IFoodReceiver.h"
#include "game/cafe/items/IHandOverFeedback.h"
#include "game/cafe/storage/FoodStackStorage.h"
#include "game/frame/save/SavesDataObject.h"
#include "game/frame/storage/StorageService.h"

namespace Content::Scripts::Cafe::Items {

FoodInventory::FoodInventory(Storage::FoodStackStorage* carried, bool haptic, uint32_t mask)
    : storage(carried), useHaptic(haptic), receiverMask(mask) {}

void FoodInventory::Construct(Content::Scripts::Storage::StorageService& service, IHandOverFeedback* fb) {
    storageService = &service;
    feedback = fb;
}

void FoodInventory::Start() { dispenseRoutine = StartRoutine(ProcessDispense()); }

void FoodInventory::Update() {
    // Debug key: one free item of the carried kind (only with debug keys switched on).
    if (const auto* input = GetWorld().FindSystem<Engine::Input>())
        if (input->GetDebugKeyDown(Engine::KeyCode::A))
            if (auto* s = storage.Get()) s->SpawnAndAdd();
}

void FoodInventory::OnTriggerEnter(Engine::Collider& other) {
    if (auto* d = other.GetGameObject().GetComponent<FoodDispenser>()) StartReceiving(*d);
}

void FoodInventory::OnTriggerExit(Engine::Collider& other) {
    // Leaving any dispenser's zone stops receiving, even while still inside another one.
    if (other.GetGameObject().GetComponent<FoodDispenser>()) StopReceiving();
}

// A running loop is ended first, so stepping from one zone into another never leaves two loops
// pulling at once; the dispenser entered last wins.
void FoodInventory::StartReceiving(FoodDispenser& d) {
    StopReceiving();
    dispenser = Engine::Ref<FoodDispenser>(&d);
    receivingRoutine = StartRoutine(ProcessReceiving());
}

void FoodInventory::StopReceiving() {
    // The routine may already have ended by itself, as it does when the component is found
    // inactive.
    if (receivingRoutine.IsRunning()) StopRoutine(receivingRoutine);
    receivingRoutine.Reset();
    dispenser.Reset();
}

Engine::Routine FoodInventory::ProcessReceiving() {
    for (;;) {
        if (!IsActiveAndEnabled()) co_return;
        FoodDispenser* d = dispenser.Get();
        Storage::FoodStackStorage* carried = storage.Get();
        // TryReceive stands before useHaptic in the chain, so the item moves even with feedback
        // off; useHaptic then gates the tap as well as the pulse.
        if (d && carried && d->TryReceive(*carried) && useHaptic && feedback) {
            if (storageService && storageService->SavesDataObject().GameSettings().IsHapticEnabled())
                feedback->PlayLightPulse();
            // The player's vibration setting holds back only the pulse, not this sound.
            feedback->PlayTap(GetTransform().Position());
        }
        // The wait also follows a failed try, so a player standing at an empty counter gets food
        // soon after it appears.
        co_await Engine::WaitForSeconds(HandOverDelay);
    }
}

void FoodInventory::FindReceiver() {
    // Cleared before the search, so finding nothing leaves no receiver from the previous step.
    receiver = nullptr;
    receiverOwner.Reset();
    auto& physics = GetWorld().GetSystem<Engine::PhysicsSystem>();
    physics.OverlapSphere(GetTransform().Position(), ReceiverRadius, overlaps, receiverMask);
    for (Engine::Collider* c : overlaps) {
        for (auto& component : c->GetGameObject().Components()) {
            // The interface is not itself a component type, hence the cast. The component is kept
            // in a reference beside the raw pointer, which lets Receiver() return null once the
            // owner is gone.
            if (auto* r = dynamic_cast<IFoodReceiver*>(component.get())) {
                receiver = r;
                receiverOwner = Engine::Ref<Engine::Component>(component.get());
                // The first match in the order of the overlap results wins; distance is not
                // compared.
                return;
            }
        }
    }
}

Engine::Routine FoodInventory::ProcessDispense() {
    for (;;) {
        if (!IsActiveAndEnabled()) co_return;
        FindReceiver();
        Storage::FoodStackStorage* carried = storage.Get();
        if (carried && carried->HasFood() && Receiver()) {
            ResourceItem* top = carried->GetPreviousFood();
            // The receiver does the move itself and may still decline; the item then stays carried
            // and is offered again on a later step.
            if (receiver->CanReceive()) receiver->TryMoveToReceiver(top, *carried);
        }
        co_await Engine::WaitForSeconds(HandOverDelay);
    }
}

}  // namespace Content::Scripts::Cafe::Items
