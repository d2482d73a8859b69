#pragma once

#include "engine/di/Injectable.h"
#include "engine/core/Object.h"
#include "game/cafe/items/IFoodReceiver.h"
#include "game/cafe/storage/FoodStackStorage.h"

namespace Content::Scripts::Services {
class IInputService;
}

namespace Content::Scripts::Cafe::Items {

// A spot that takes food from the player: a counter that stacks it, or a sink that destroys it.
class FoodReceiver : public Engine::Injectable<FoodReceiver>, public IFoodReceiver {
public:
    static constexpr float StandStillThreshold = 0.0001f;

    FoodReceiver(Storage::FoodStackStorage* stackStorage, bool destroyFood, bool needStandStill)
        : stackStorage(stackStorage), destroyFood(destroyFood), needStandStill(needStandStill) {}

    void Construct(Services::IInputService& inputService) { this->inputService = &inputService; }

    bool CanReceive() const override;
    void TryMoveToReceiver(ResourceItem* item, Storage::FoodStackStorage& from) override;

private:
    Engine::Ref<Storage::FoodStackStorage> stackStorage;
    bool destroyFood;
    bool needStandStill;
    Services::IInputService* inputService = nullptr;
};

}  // namespace Content::Scripts::Cafe::Items
