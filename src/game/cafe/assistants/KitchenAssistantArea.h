#pragma once

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/routine/Routine.h"
#include "game/cafe/area/BaseArea.h"

namespace Engine {
class Transform;
}
namespace Content::Scripts::Services {
class AssetFactoryService;
}
namespace Content::Scripts::Cafe::Assistants {
class Assistant;
}

namespace Content::Scripts::Cafe::Area {

class CafeService;
class KitchenArea;
class Refrigerator;

// Hires one cook for one kitchen: the kitchen turns automatic, and the cook fetches raw fish from
// the refrigerator, feeds the kitchen's input and cooks. The next task is chosen once per timeout.
class KitchenAssistantArea : public Engine::Injectable<KitchenAssistantArea, BaseArea> {
public:
    enum class EAssistantTaskType { Cook = 0, GetFood = 1, DispenseFood = 2, Waiting = 3 };

    struct Parts {
        KitchenArea* kitchen = nullptr;
        Engine::Prefab assistantTemplate;
        Engine::Transform* assistantSpawnpoint = nullptr;
        float assistantTaskTimeout = 1.0f;  // seconds between two task checks
    };
    // Scene data.
    void SetAssistantData(Parts parts);
    void Construct(CafeService& cafeService, Services::AssetFactoryService* assetFactory);

    void Init(const AreaData& data) override;
    void Activate() override;
    void CreateAssistant();
    void CreateNewTask();

    KitchenArea* Kitchen() const { return kitchen.Get(); }
    Assistants::Assistant* AssistantInstance() const { return assistantInstance.Get(); }
    bool IsBusy() const { return isBusy; }
    EAssistantTaskType CurrentTaskType() const { return currentTaskType; }
    // How many tasks were chosen since hiring (what guidance and the tests watch).
    int TasksChosen() const { return tasksChosen; }

private:
    void Hire();
    static Engine::Vector3 OnFloor(Engine::Vector3 point, const Engine::Component& area);
    Engine::Routine RequestTask();
    Engine::Routine ProcessTask();
    Engine::Routine Cook();
    Engine::Routine GetFood();
    Engine::Routine Wait();

    Engine::Ref<KitchenArea> kitchen;
    Engine::Prefab assistantTemplate;
    Engine::Ref<Engine::GameObject> assistantSpawnpoint;
    float assistantTaskTimeout = 1.0f;
    CafeService* cafeService = nullptr;
    Services::AssetFactoryService* assetFactory = nullptr;
    Engine::Ref<Assistants::Assistant> assistantInstance;
    bool isBusy = false;
    EAssistantTaskType currentTaskType = EAssistantTaskType::Cook;
    int tasksChosen = 0;
    // The fetch in progress: its refrigerator, and whether the cook reached it and the kitchen.
    Engine::Ref<Refrigerator> taskFridge;
    bool asked = false;
    bool unloading = false;
};

}  // namespace Content::Scripts::Cafe::Area
