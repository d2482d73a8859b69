#pragma once

#include "engine/di/Injectable.h"
#include "engine/core/Object.h"
#include "engine/physics/LayerMask.h"
#include "engine/routine/Routine.h"

#include <cstdint>
#include <vector>

namespace Engine {
class Collider;
}

namespace Content::Scripts::Storage {
class StorageService;
}

namespace Content::Scripts::Cafe::Storage {
class FoodStackStorage;
}

namespace Content::Scripts::Cafe::Items {

class FoodDispenser;
class IFoodReceiver;
class IHandOverFeedback;

// On the player: takes food from the dispenser whose zone the player is in, and gives the top
// item to any receiver right under the player, one item per 0.25 s each way.
class FoodInventory : public Engine::Injectable<FoodInventory> {
public:
    static constexpr float HandOverDelay = 0.25f;
    static constexpr float ReceiverRadius = 0.25f;

    // `receiverMask`: the layers the receiver search looks at.
    FoodInventory(Storage::FoodStackStorage* storage, bool useHaptic, uint32_t receiverMask = Engine::LayerMask::All);

    void Construct(Content::Scripts::Storage::StorageService& storageService, IHandOverFeedback* feedback);

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    void StartReceiving(FoodDispenser& dispenser);
    void StopReceiving();

    FoodDispenser* Dispenser() const { return dispenser.Get(); }
    IFoodReceiver* Receiver() const { return receiverOwner ? receiver : nullptr; }
    bool IsReceiving() const { return receivingRoutine.IsRunning(); }

private:
    Engine::Routine ProcessReceiving();
    Engine::Routine ProcessDispense();
    void FindReceiver();

    Engine::Ref<Storage::FoodStackStorage> storage;
    bool useHaptic;
    uint32_t receiverMask;
    Content::Scripts::Storage::StorageService* storageService = nullptr;
    IHandOverFeedback* feedback = nullptr;
    Engine::RoutineHandle receivingRoutine;
    Engine::RoutineHandle dispenseRoutine;
    Engine::Ref<FoodDispenser> dispenser;
    IFoodReceiver* receiver = nullptr;
    Engine::Ref<Engine::Component> receiverOwner;
    std::vector<Engine::Collider*> overlaps;  // reused by every search
};

}  // namespace Content::Scripts::Cafe::Items
