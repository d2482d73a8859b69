#pragma once

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "game/cafe/area/BaseArea.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
namespace Content::Scripts::SO {
class KitchenSO;
}
namespace Content::Scripts::Cafe::Items {
class InputTrigger;
class ResourceItem;
}  // namespace Content::Scripts::Cafe::Items
namespace Content::Scripts::Cafe::Storage {
class FoodStackStorage;
class StorageCurrencyInput;
}  // namespace Content::Scripts::Cafe::Storage
namespace Content::Scripts::Cafe::View {
class Popup;
}
namespace Content::Scripts::Cafe::Progress {
class ProgressHandler;
}
namespace Content::Scripts::Player::Caffe {
class CharacterAnimations;
class ICookingAnimations;
}  // namespace Content::Scripts::Player::Caffe

namespace Content::Scripts::Cafe::Area {

// Turns raw fish into cooked fish, one at a time, while someone stands at the cooking spot. The
// item shows at the preparing point for the first half of the cooking time and at the processing
// point for the second; both stack counts are saved on every change.
class KitchenArea : public BaseArea {
public:
    static constexpr float RestartInterval = 0.25f;
    static constexpr float ItemMoveTime = 0.25f;

    struct Parts {
        Storage::FoodStackStorage* outputStorage = nullptr;
        Storage::FoodStackStorage* inputStorage = nullptr;
        // Wallet-to-input converters: one at the input stack, one at the cooking spot.
        Storage::StorageCurrencyInput* rawFoodInput = nullptr;
        Storage::StorageCurrencyInput* rawFoodInputCooking = nullptr;
        Items::InputTrigger* processTrigger = nullptr;
        Progress::ProgressHandler* progressHandler = nullptr;
        View::Popup* progressPopup = nullptr;  // shown while cooking
        Engine::Transform* processingFoodPoint = nullptr;
        Engine::Transform* preparingFoodPoint = nullptr;
    };
    // Scene data.
    void SetKitchenData(const SO::KitchenSO* config, const Parts& parts);

    void Init(const AreaData& data) override;
    void StartCooking();
    void StopCooking();
    void StopProgress();
    void SetHasInteractor(bool value) { hasInteractor = value; }
    // The assistant's animations live as long as `owner` (the assistant); the kitchen stops
    // driving them when it goes.
    void MakeAutomatic(Player::Caffe::ICookingAnimations* assistantAnimations, Engine::Component* owner = nullptr);
    bool CanProduce() const;
    void SaveKitchenValues();

    bool IsAutomatic() const { return isAutomatic; }
    bool HasInteractor() const { return hasInteractor; }
    bool ProcessingStarted() const { return processingStarted; }
    bool IsFinishedFirstStep() const { return isFinishedFirstStep; }
    Storage::FoodStackStorage* OutputStorage() const { return outputStorage.Get(); }
    Storage::FoodStackStorage* InputStorage() const { return inputStorage.Get(); }
    Engine::Transform* CookingPoint() const;
    Items::ResourceItem* CurrentProcessingResource() const { return currentProcessingResource.Get(); }
    View::Popup* ProgressPopup() const { return progressPopup.Get(); }
    const SO::KitchenSO* Config() const { return config; }

private:
    void CheckConditions();
    void CheckProgress(float progress);
    void SpawnReadyFood();
    Engine::Routine RequestForStart();
    void SetAnimations(bool cooking, bool idleCooking);
    void ShowPopup(bool value);
    void UnsubscribeSpot();
    void Unsubscribe();

    const SO::KitchenSO* config = nullptr;
    Engine::Ref<Storage::FoodStackStorage> outputStorage;
    Engine::Ref<Storage::FoodStackStorage> inputStorage;
    Engine::Ref<Storage::StorageCurrencyInput> rawFoodInput;
    Engine::Ref<Storage::StorageCurrencyInput> rawFoodInputCooking;
    Engine::Ref<Items::InputTrigger> processTrigger;
    Engine::Ref<Progress::ProgressHandler> progressHandler;
    Engine::Ref<View::Popup> progressPopup;
    Engine::Ref<Engine::GameObject> processingFoodPoint;
    Engine::Ref<Engine::GameObject> preparingFoodPoint;
    bool isFinishedFirstStep = false;
    bool isAutomatic = false;
    bool hasInteractor = false;
    bool processingStarted = false;
    Engine::Ref<Player::Caffe::CharacterAnimations> playerAnimations;
    Player::Caffe::ICookingAnimations* assistantAnimations = nullptr;
    Engine::Ref<Engine::Component> assistantOwner;
    Engine::Ref<Items::ResourceItem> currentProcessingResource;

    Engine::Subscription enterSubscription, exitSubscription;
    Engine::Subscription startedSubscription, doneSubscription, progressSubscription;
    Engine::Subscription inputSubscription, outputSubscription;
};

}  // namespace Content::Scripts::Cafe::Area
