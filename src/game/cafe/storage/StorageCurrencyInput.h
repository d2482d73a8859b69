#pragma once

#include "engine/core/Subscription.h"
#include "engine/di/Injectable.h"
#include "engine/core/Object.h"
#include "game/items/ICurrencyReceiver.h"

namespace Content::Scripts::Player::Caffe {
class Wallet;
}
namespace Content::Scripts::Storage {
class StorageService;
}
namespace Content::Scripts::Cafe::Items {
class InputTrigger;
class IHandOverFeedback;
}  // namespace Content::Scripts::Cafe::Items
namespace Content::Scripts::Cafe::Progress {
class ProgressHandler;
}

namespace Content::Scripts::Cafe::Storage {

class FoodStackStorage;

// Turns the player's wallet resource (raw fish from the sea) into items on an area's stack, one
// per cycle, while the player stands at it.
class StorageCurrencyInput : public Engine::Injectable<StorageCurrencyInput>, public Items::ICurrencyReceiver {
public:
    StorageCurrencyInput(FoodStackStorage* storage, Items::InputTrigger* inputTrigger,
                         Progress::ProgressHandler* progressHandler, float receivingDelay = 0.25f,
                         int currencyPerOperation = 1);

    void Construct(Player::Caffe::Wallet& wallet, Content::Scripts::Storage::StorageService& storageService,
                   Items::IHandOverFeedback* feedback);
    // Called by the owning area at load.
    void Init();

    void StartReceivingCurrency();
    void StopReceivingCurrency();
    void ConvertCurrencyToResource() override;

private:
    Engine::Ref<FoodStackStorage> storage;
    Engine::Ref<Items::InputTrigger> inputTrigger;
    Engine::Ref<Progress::ProgressHandler> progressHandler;
    float receivingDelay;
    int currencyPerOperation;
    Player::Caffe::Wallet* wallet = nullptr;
    Content::Scripts::Storage::StorageService* storageService = nullptr;
    Items::IHandOverFeedback* feedback = nullptr;
    Engine::Subscription enterSubscription, exitSubscription, doneSubscription;
    bool initialised = false;
};

}  // namespace Content::Scripts::Cafe::Storage
