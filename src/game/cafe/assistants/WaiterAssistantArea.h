#pragma once

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/routine/Routine.h"
#include "game/cafe/area/BaseArea.h"

#include <string>

namespace Engine {
class Transform;
}
namespace Content::Scripts::Services {
class AssetFactoryService;
}
namespace Content::Scripts::Cafe::Assistants {
class Assistant;
}
namespace Content::Scripts::Cafe::Storage {
class FoodStackStorage;
}

namespace Content::Scripts::Cafe::Area {

class CafeService;
class DiningArea;

// Hires one waiter: it fetches cooked food at the ready-food counter and carries it to the first
// dining area (in registry order) whose seated visitors still wait for food. The food changes
// hands through the waiter's own inventory; this area only says where to stand.
class WaiterAssistantArea : public Engine::Injectable<WaiterAssistantArea, BaseArea> {
public:
    enum class EAssistantTaskType { GetFood = 0, DeliverFood = 1 };

    struct Parts {
        Engine::Prefab assistantTemplate;
        Engine::Transform* assistantSpawnpoint = nullptr;
        Storage::FoodStackStorage* readyFoodStorage = nullptr;
        // Where the waiter stands to take from the counter (its dispenser's zone); the counter
        // itself when none.
        Engine::Transform* readyFoodPoint = nullptr;
        float assistantTaskTimeout = 1.0f;  // seconds between two checks
    };
    // Scene data.
    void SetWaiterData(Parts parts);
    void Construct(CafeService& cafeService, Services::AssetFactoryService* assetFactory);

    void Init(const AreaData& data) override;
    void Activate() override;
    void CreateAssistant();
    void CreateNewTask();

    Assistants::Assistant* AssistantInstance() const { return assistantInstance.Get(); }
    bool IsBusy() const { return isBusy; }
    EAssistantTaskType CurrentTaskType() const { return currentTaskType; }
    int DebugNeededFood() const { return debugNeededFood; }
    const std::string& DebugString() const { return debugString; }
    Storage::FoodStackStorage* ReadyFoodStorage() const { return readyFoodStorage.Get(); }

private:
    void Hire();
    DiningArea* NeedingArea() const;
    Engine::Vector3 CounterSpot() const;
    Engine::Routine RequestTask();
    Engine::Routine ProcessTask();

    Engine::Prefab assistantTemplate;
    Engine::Ref<Engine::GameObject> assistantSpawnpoint;
    Engine::Ref<Storage::FoodStackStorage> readyFoodStorage;
    Engine::Ref<Engine::GameObject> readyFoodPoint;
    float assistantTaskTimeout = 1.0f;
    CafeService* cafeService = nullptr;
    Services::AssetFactoryService* assetFactory = nullptr;
    Engine::Ref<Assistants::Assistant> assistantInstance;
    EAssistantTaskType currentTaskType = EAssistantTaskType::GetFood;
    bool isBusy = false;
    int debugNeededFood = 0;
    std::string debugString;
    Engine::Ref<DiningArea> target;  // the delivery in progress
};

}  // namespace Content::Scripts::Cafe::Area
