/*
 * Runs the cooking cycle from events. The spot's enter and exit events start and stop the timer,
 * and the timer's own events take a raw item from the input stack, move it on halfway and swap it
 * for a cooked one on the output stack. Two flags are kept apart, one for somebody being there and
 * one for cooking in progress, so a routine can retry a kitchen that stopped for want of food or
 * space. SetKitchenData has to come before Init, which gives up without the config, stacks and
 * timer.
 */
#include "game/cafe/kitchen/KitchenArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/cafe/items/InputTrigger.h"
#include "game/items/ResourceItem.h"
#include "game/cafe/kitchen/KitchenSO.h"
#include "game/cafe/player/CharacterAnimations.h"
#include "game/cafe/player/PlayerCaffe.h"
#include "game/cafe/progress/ProgressHandler.h"
#include "game/cafe/storage/FoodStackStorage.h"
#include "game/cafe/storage/StorageCurrencyInput.h"
#include "game/cafe/view/Popup.h"

namespace Content::Scripts::Cafe::Area {

void KitchenArea::SetKitchenData(const SO::KitchenSO* kitchenConfig, const Parts& parts) {
    config = kitchenConfig;
    outputStorage = parts.outputStorage;
    inputStorage = parts.inputStorage;
    rawFoodInput = parts.rawFoodInput;
    rawFoodInputCooking = parts.rawFoodInputCooking;
    processTrigger = parts.processTrigger;
    progressHandler = parts.progressHandler;
    progressPopup = parts.progressPopup;
    // A missing point leaves an empty ref; the item is still cooked, but that move is skipped.
    processingFoodPoint = parts.processingFoodPoint ? parts.processingFoodPoint->GetGameObject().Self()
                                                    : Engine::Ref<Engine::GameObject>();
    preparingFoodPoint = parts.preparingFoodPoint ? parts.preparingFoodPoint->GetGameObject().Self()
                                                  : Engine::Ref<Engine::GameObject>();
}

Engine::Transform* KitchenArea::CookingPoint() const {
    return processTrigger ? &processTrigger->GetTransform() : nullptr;
}

void KitchenArea::Init(const AreaData& data) {
    BaseArea::Init(data);
    Storage::FoodStackStorage* in = inputStorage.Get();
    Storage::FoodStackStorage* out = outputStorage.Get();
    Progress::ProgressHandler* timer = progressHandler.Get();
    if (!config || !in || !out || !timer) {
        Engine::Log::Error("Kitchen \"{}\" lacks its config, stacks or timer; it cannot cook", GetGameObject().Name());
        return;
    }
    Unsubscribe();
    timer->Init(config->ProcessingTime);
    in->Init(config->InputCapacity, config->InputResource);
    out->Init(config->OutputCapacity, config->OutputResource);
    // The converters subscribe once, however often the kitchen is loaded.
    if (Storage::StorageCurrencyInput* converter = rawFoodInput.Get()) converter->Init();
    if (Storage::StorageCurrencyInput* converter = rawFoodInputCooking.Get()) converter->Init();
    // The stacks got their capacity and item kind just above, so the saved counts are refilled
    // only now.
    for (int i = 0; i < data.InputResources; ++i) in->SpawnAndAdd();
    for (int i = 0; i < data.OutputResources; ++i) out->SpawnAndAdd();
    if (Items::InputTrigger* spot = processTrigger.Get()) {
        enterSubscription = spot->OnInputTriggerEnter.Add([this] { StartCooking(); });
        exitSubscription = spot->OnInputTriggerExit.Add([this] { StopCooking(); });
    }
    startedSubscription = timer->OnProcessingStarted.Add([this] { CheckConditions(); });
    doneSubscription = timer->OnProcessingDone.Add([this] { SpawnReadyFood(); });
    progressSubscription = timer->OnProgressChanged.Add([this](float p) { CheckProgress(p); });
    // After the restore, so that restoring does not write the save.
    inputSubscription = in->OnAmountChanged.Add([this] { SaveKitchenValues(); });
    outputSubscription = out->OnAmountChanged.Add([this] { SaveKitchenValues(); });
    StartRoutine(RequestForStart());
}

// Drives one animation set: the assistant's in automatic mode, otherwise that of the player who
// started cooking. The assistant's set is a plain pointer that is trusted only while the owner ref
// is alive, so without an owner it is not driven at all.
void KitchenArea::SetAnimations(bool cooking, bool idleCooking) {
    Player::Caffe::ICookingAnimations* animations =
        isAutomatic ? (assistantOwner ? assistantAnimations : nullptr) : playerAnimations.Get();
    if (!animations) return;
    animations->SetCooking(cooking);
    animations->SetIdleCooking(idleCooking);
}

void KitchenArea::ShowPopup(bool value) {
    if (View::Popup* popup = progressPopup.Get()) popup->Switch(value);
}

void KitchenArea::StartCooking() {
    hasInteractor = true;
    // Set before the timer starts: when the started event finds nothing to cook, StopProgress
    // clears this flag, and setting it afterwards would undo that and block the retry.
    processingStarted = true;
    if (!isAutomatic) {
        Items::InputTrigger* spot = processTrigger.Get();
        Player::Caffe::PlayerCaffe* player = spot ? spot->Player() : nullptr;
        // Fetched again on each start, because StopCooking drops it.
        playerAnimations = player ? player->Animations() : nullptr;
    }
    SetAnimations(true, false);
    if (Progress::ProgressHandler* timer = progressHandler.Get()) timer->StartProgress();
}

void KitchenArea::StopCooking() {
    // Has to run before the player's animations are dropped, since it uses them to leave the
    // cooking pose.
    StopProgress();
    playerAnimations = nullptr;
    hasInteractor = false;
}

// Pauses the work without forgetting it: the item in hand and its half-done flag stay, so the next
// start goes on with the same item. The interactor flag stays too, which lets RequestForStart try
// again.
void KitchenArea::StopProgress() {
    processingStarted = false;
    if (Progress::ProgressHandler* timer = progressHandler.Get()) timer->StopProgress();
    ShowPopup(false);
    SetAnimations(false, false);
}

void KitchenArea::MakeAutomatic(Player::Caffe::ICookingAnimations* animations, Engine::Component* owner) {
    assistantAnimations = animations;
    assistantOwner = owner;
    if (Items::InputTrigger* spot = processTrigger.Get()) spot->GetGameObject().SetActive(false);
    // From here on a player's exit cannot stop the assistant's cooking. The automatic flag is set
    // last, so an exit raised by switching the spot off would still reset the player's animations.
    UnsubscribeSpot();
    isAutomatic = true;
}

bool KitchenArea::CanProduce() const {
    const Storage::FoodStackStorage* in = inputStorage.Get();
    const Storage::FoodStackStorage* out = outputStorage.Get();
    if (!in || !out) return false;
    // An item in hand counts as input. With one raw item left, CheckConditions takes it and
    // empties the stack, yet the cycle must still be able to finish. A full output stack blocks
    // cooking in either case.
    return out->HasEmptySpace() && (in->HasFood() || currentProcessingResource);
}

void KitchenArea::SaveKitchenValues() {
    const Storage::FoodStackStorage* in = inputStorage.Get();
    const Storage::FoodStackStorage* out = outputStorage.Get();
    if (!StorageServiceRef() || !in || !out) return;
    Saves().AreaDatas().SetData(AreaData(SaveID(), IsPurchased(), in->Count(), out->Count(), 0));
}

// Runs at the timer's start event and decides whether the cycle may go on. A new item is taken
// only when none is in hand, so a resumed cycle does not use up a second one.
void KitchenArea::CheckConditions() {
    if (!CanProduce()) {
        StopProgress();
        return;
    }
    if (!currentProcessingResource) {
        Items::ResourceItem* item = inputStorage->RemovePreviousFood();
        if (item && preparingFoodPoint) {
            Engine::Transform& point = preparingFoodPoint->GetTransform();
            Engine::Transform& t = item->GetTransform();
            // Reparented first, so that a local position of zero means the point itself and the
            // tween ends there.
            t.SetParent(&point, true);
            // The callback holds a ref because the item may be gone before the move ends: with a
            // ProcessingTime of 0.05 the cycle is shorter than the 0.25 second move, and
            // SpawnReadyFood destroys the item.
            Engine::Ref<Items::ResourceItem> itemRef(item);
            Engine::Tweens::LocalMove(t, Engine::Vector3(0.0f), ItemMoveTime).OnComplete([itemRef] {
                if (itemRef) itemRef->SetProcessed();
            });
            t.SetForward(point.Forward());
        }
        currentProcessingResource = item;
        isFinishedFirstStep = false;
    }
    ShowPopup(true);
    SetAnimations(true, false);
}

void KitchenArea::CheckProgress(float progress) {
    // Acts once per item, on the first progress above one half: 0.5 does nothing, 0.51 moves the
    // item, and later calls stop at the flag.
    if (progress <= 0.5f || isFinishedFirstStep || !currentProcessingResource) return;
    isFinishedFirstStep = true;
    if (processingFoodPoint) {
        Engine::Transform& t = currentProcessingResource->GetTransform();
        t.SetParent(&processingFoodPoint->GetTransform(), true);
        Engine::Tweens::LocalMove(t, Engine::Vector3(0.0f), ItemMoveTime);
    }
    SetAnimations(false, true);
}

void KitchenArea::SpawnReadyFood() {
    // Asked again because the output stack may have filled during the cycle; the item then stays
    // in hand for a later one.
    if (!CanProduce() || !currentProcessingResource) return;
    isFinishedFirstStep = false;
    GetWorld().Destroy(&currentProcessingResource->GetGameObject());
    // Cleared before the cooked item is added, so whatever reacts to the new amount finds no item
    // in hand, and the next cycle takes a fresh one.
    currentProcessingResource = nullptr;
    outputStorage->SpawnAndAdd();
}

Engine::Routine KitchenArea::RequestForStart() {
    while (IsActiveAndEnabled()) {
        co_await Engine::WaitForSeconds(RestartInterval);
        if (hasInteractor && !processingStarted) StartCooking();
    }
}

// Kept apart from Unsubscribe because MakeAutomatic drops only the spot's events and still needs
// those of the timer and stacks.
void KitchenArea::UnsubscribeSpot() {
    enterSubscription.Reset();
    exitSubscription.Reset();
}

// Before a reload's restore, so that restoring does not write the save.
void KitchenArea::Unsubscribe() {
    UnsubscribeSpot();
    startedSubscription.Reset();
    doneSubscription.Reset();
    progressSubscription.Reset();
    inputSubscription.Reset();
    outputSubscription.Reset();
}

}  // namespace Content::Scripts::Cafe::Area
