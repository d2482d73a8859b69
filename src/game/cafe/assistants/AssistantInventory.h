#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/LayerMask.h"
#include "engine/routine/Routine.h"

#include <cstdint>
#include <vector>

namespace Engine {
class Collider;
}
namespace Content::Scripts::Cafe::Storage {
class FoodStackStorage;
}
namespace Content::Scripts::Cafe::Items {
class FoodDispenser;
class IFoodReceiver;
}  // namespace Content::Scripts::Cafe::Items

namespace Content::Scripts::Cafe::Assistants {

// On a waiter: takes food from the dispenser whose zone it touches and hands its top item to a
// receiver right under it, one item per 0.25 s each way. Leaving any dispenser stops receiving.
class AssistantInventory : public Engine::Component {
public:
    static constexpr float HandOverDelay = 0.25f;   // seconds between two items
    static constexpr float ReceiverRadius = 0.25f;  // metres around the waiter

    // `receiverMask`: the layers the receiver search looks at.
    explicit AssistantInventory(Storage::FoodStackStorage* storage, uint32_t receiverMask = Engine::LayerMask::All);

    void Start() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    void StartReceiving(Items::FoodDispenser& dispenser);
    void StopReceiving();

    Items::FoodDispenser* Dispenser() const { return dispenser.Get(); }
    Items::IFoodReceiver* Receiver() const { return receiverOwner ? receiver : nullptr; }
    bool IsReceiving() const { return receivingRoutine.IsRunning(); }

private:
    Engine::Routine ProcessReceiving();
    Engine::Routine ProcessDispense();
    void FindReceiver();

    Engine::Ref<Storage::FoodStackStorage> storage;
    uint32_t receiverMask;
    Engine::Ref<Items::FoodDispenser> dispenser;
    Items::IFoodReceiver* receiver = nullptr;
    Engine::Ref<Engine::Component> receiverOwner;
    Engine::RoutineHandle receivingRoutine;
    Engine::RoutineHandle dispenseRoutine;
    std::vector<Engine::Collider*> overlaps;  // reused by every search
};

}  // namespace Content::Scripts::Cafe::Assistants
