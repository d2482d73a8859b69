#include "game/cafe/assistants/KitchenAssistantArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/cafe/area/CafeService.h"
#include "game/cafe/assistants/Assistant.h"
#include "game/cafe/fridge/Refrigerator.h"
#include "game/cafe/kitchen/KitchenArea.h"
#include "game/cafe/storage/FoodStackStorage.h"
#include "game/frame/boot/AssetFactoryService.h"

namespace Content::Scripts::Cafe::Area {

void KitchenAssistantArea::SetAssistantData(Parts parts) {
    kitchen = parts.kitchen;
    assistantTemplate = std::move(parts.assistantTemplate);
    assistantSpawnpoint = parts.assistantSpawnpoint ? parts.assistantSpawnpoint->GetGameObject().Self()
                                                    : Engine::Ref<Engine::GameObject>();
    assistantTaskTimeout = parts.assistantTaskTimeout;
}

void KitchenAssistantArea::Construct(CafeService& cafe, Services::AssetFactoryService* factory) {
    cafeService = &cafe;
    assetFactory = factory;
}

void KitchenAssistantArea::Init(const AreaData& data) {
    BaseArea::Init(data);
    if (data.IsPurchased()) Hire();
}

void KitchenAssistantArea::Activate() {
    BaseArea::Activate();
    Hire();
}

void KitchenAssistantArea::Hire() {
    if (assistantInstance) return;  // one cook per area, however often it is loaded
    CreateAssistant();
    Assistants::Assistant* assistant = assistantInstance.Get();
    KitchenArea* k = kitchen.Get();
    if (!assistant || !k) {
        Engine::Log::Error("Kitchen assistant \"{}\" has no {}; nobody cooks for it", GetGameObject().Name(),
                           k ? "cook template" : "kitchen");
        return;
    }
    k->MakeAutomatic(&assistant->Animations(), assistant);
    StartRoutine(RequestTask());
}

void KitchenAssistantArea::CreateAssistant() {
    if (!assetFactory) return;
    const Engine::Vector3 at = assistantSpawnpoint ? assistantSpawnpoint->GetTransform().Position() : GetTransform().Position();
    assistantInstance = assetFactory->InstantiateAndInject<Assistants::Assistant>(assistantTemplate, at, Engine::Math::Identity,
                                                                                &GetTransform());
}

// Zones and stacks sit above the floor; the cook walks to the spot on the floor under them.
Engine::Vector3 KitchenAssistantArea::OnFloor(Engine::Vector3 point, const Engine::Component& area) {
    point.y = area.GetTransform().Position().y;
    return point;
}

Engine::Routine KitchenAssistantArea::RequestTask() {
    while (IsActiveAndEnabled()) {
        co_await Engine::WaitForSeconds(assistantTaskTimeout);
        CreateNewTask();
    }
}

void KitchenAssistantArea::CreateNewTask() {
    KitchenArea* k = kitchen.Get();
    if (isBusy || !k || !k->InputStorage() || !k->OutputStorage()) return;
    if (k->CanProduce()) {
        currentTaskType = EAssistantTaskType::Cook;
        isBusy = true;
    } else {
        if (!k->InputStorage()->HasFood()) {
            currentTaskType = EAssistantTaskType::GetFood;
            isBusy = true;
        }
        // A full counter comes first: fetching fish for a kitchen that cannot cook is no use.
        if (!k->OutputStorage()->HasEmptySpace()) {
            currentTaskType = EAssistantTaskType::Waiting;
            isBusy = true;
        }
    }
    if (!isBusy) return;
    ++tasksChosen;
    StartRoutine(ProcessTask());
}

Engine::Routine KitchenAssistantArea::ProcessTask() {
    if (!IsActiveAndEnabled()) co_return;
    // Plain ifs: each task is its own routine, so no local lives across a wait here.
    while (currentTaskType == EAssistantTaskType::DispenseFood) co_await Engine::WaitForSeconds(assistantTaskTimeout);
    if (currentTaskType == EAssistantTaskType::Cook)
        co_await Cook();
    else if (currentTaskType == EAssistantTaskType::GetFood)
        co_await GetFood();
    else
        co_await Wait();
}

Engine::Routine KitchenAssistantArea::Wait() {
    while (kitchen && !kitchen->OutputStorage()->HasEmptySpace()) co_await Engine::NextFrame{};
    isBusy = false;
}

// The waits below are per-frame checks written as loops over members: the cook's walk callbacks
// set the flags, and the cook lives and dies with this area.
Engine::Routine KitchenAssistantArea::Cook() {
    Assistants::Assistant* assistant = assistantInstance.Get();
    Engine::Transform* spot = kitchen ? kitchen->CookingPoint() : nullptr;
    if (assistant && spot)
        assistant->Movement().MoveTo(OnFloor(spot->Position(), *kitchen), spot->Forward(), [this] {
            if (KitchenArea* k = kitchen.Get()) k->StartCooking();
        });
    while (kitchen && kitchen->CanProduce()) co_await Engine::NextFrame{};
    isBusy = false;
}

Engine::Routine KitchenAssistantArea::GetFood() {
    taskFridge = cafeService ? cafeService->GetAvailableRefrigerator() : nullptr;
    Assistants::Assistant* assistant = assistantInstance.Get();
    if (!taskFridge || !kitchen || !assistant || !assistant->Storage()) {
        isBusy = false;
        co_return;
    }
    kitchen->SetHasInteractor(false);
    asked = false;
    Engine::Transform* point = taskFridge->InteractionPoint();
    const Engine::Vector3 at = OnFloor(point ? point->Position() : taskFridge->GetTransform().Position(), *taskFridge);
    const Engine::Vector3 facing = point ? point->Forward() : taskFridge->GetTransform().Forward();
    assistant->Movement().MoveTo(at, facing, [this] {
        asked = true;
        Assistants::Assistant* cook = assistantInstance.Get();
        Storage::FoodStackStorage* carried = cook ? cook->Storage() : nullptr;
        if (taskFridge && carried) taskFridge->GetStoredFood(carried->EmptySpaceAmount(), *carried);
    });
    // The cook asked for what fits and the refrigerator promised what it had. Every fish on its
    // way must land before the cook walks on, or it would come in later and the cook would wait
    // at the kitchen for arms that never empty.
    while (taskFridge && assistantInstance && !(asked && taskFridge->ItemsInFlight() == 0)) co_await Engine::NextFrame{};
    taskFridge = nullptr;
    assistant = assistantInstance.Get();
    if (!kitchen || !assistant) {
        isBusy = false;
        co_return;
    }
    Storage::FoodStackStorage* input = kitchen->InputStorage();
    Engine::Transform& kitchenFrame = kitchen->GetTransform();
    const Engine::Vector3 stand =
        OnFloor(input->GetTransform().Position() - kitchenFrame.Forward() * assistant->InputStandDistance(), *kitchen);
    unloading = false;
    assistant->Movement().MoveTo(stand, kitchenFrame.Forward(), [this] {
        Assistants::Assistant* cook = assistantInstance.Get();
        if (cook && kitchen && kitchen->InputStorage()) cook->DispenseFood(*kitchen->InputStorage());
        unloading = true;
    });
    // Empty arms, or an unloading that ended on a full input (the rest stays carried).
    for (;;) {
        Assistants::Assistant* cook = assistantInstance.Get();
        if (!cook || !cook->Storage()->HasFood() || (unloading && !cook->IsDispensing())) break;
        co_await Engine::NextFrame{};
    }
    isBusy = false;
}

}  // namespace Content::Scripts::Cafe::Area
