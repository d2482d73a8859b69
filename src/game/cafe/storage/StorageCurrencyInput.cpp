/*
 * Sells units of the player's wallet for items on a stack while a trigger is occupied. Entering
 * the trigger starts the progress handler and leaving it stops the handler; when processing is
 * done, the handler's event runs the conversion. Construct has to supply the wallet before a
 * conversion can do anything, and Init makes the subscriptions that drive it all.
 */
#include "game/cafe/storage/StorageCurrencyInput.h"

#include "engine/core/Log.h"
#include "game/cafe/items/IHandOverFeedback.h"
#include "game/cafe/items/InputTrigger.h"
#include "game/cafe/progress/ProgressHandler.h"
#include "game/cafe/storage/FoodStackStorage.h"
#include "game/economy/Wallet.h"
#include "game/frame/save/SavesDataObject.h"
#include "game/frame/storage/StorageService.h"

namespace Content::Scripts::Cafe::Storage {

StorageCurrencyInput::StorageCurrencyInput(FoodStackStorage* s, Items::InputTrigger* trigger,
                                           Progress::ProgressHandler* handler, float delay, int perOperation)
    : storage(s), inputTrigger(trigger), progressHandler(handler), receivingDelay(delay),
      currencyPerOperation(perOperation) {}

void StorageCurrencyInput::Construct(Player::Caffe::Wallet& w, Content::Scripts::Storage::StorageService& service,
                                     Items::IHandOverFeedback* fb) {
    // Only the address is kept, so the wallet must outlive this object; the same goes for the
    // storage service.
    wallet = &w;
    storageService = &service;
    feedback = fb;
}

void StorageCurrencyInput::Init() {
    if (initialised) return;  // a second load must not double the subscriptions
    initialised = true;
    if (auto* trigger = inputTrigger.Get()) {
        enterSubscription = trigger->OnInputTriggerEnter.Add([this] { StartReceivingCurrency(); });
        exitSubscription = trigger->OnInputTriggerExit.Add([this] { StopReceivingCurrency(); });
    }
    if (auto* handler = progressHandler.Get()) {
        doneSubscription = handler->OnProcessingDone.Add([this] { ConvertCurrencyToResource(); });
        handler->Init(receivingDelay);
    }
}

void StorageCurrencyInput::StartReceivingCurrency() {
    if (auto* handler = progressHandler.Get()) handler->StartProgress();
}

void StorageCurrencyInput::StopReceivingCurrency() {
    if (auto* handler = progressHandler.Get()) handler->StopProgress();
}

void StorageCurrencyInput::ConvertCurrencyToResource() {
    FoodStackStorage* s = storage.Get();
    // All refusals come before the withdrawal, so a stack holding 3 of 3 costs the player nothing.
    // Config() is null until the stack's Init has given it a kind.
    if (!s || !wallet || !s->Config() || !s->HasEmptySpace()) return;
    const auto type = s->Config()->ResourceType();
    if (!wallet->HasEnough(type, currencyPerOperation)) return;
    // The price is in units of the stack's own resource type: with currencyPerOperation at 5, five
    // units still buy one item.
    wallet->Withdraw(type, currencyPerOperation);
    s->SpawnAndAdd();
    if (feedback && storageService && storageService->SavesDataObject().GameSettings().IsHapticEnabled())
        feedback->PlayLightPulse();
}

}  // namespace Content::Scripts::Cafe::Storage
