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

#include <memory>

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
    for (;;) {
        switch (currentTaskType) {
            case EAssistantTaskType::Cook:
                co_await Cook();
                co_return;
            case EAssistantTaskType::GetFood:
                co_await GetFood();
                co_return;
            case EAssistantTaskType::Waiting: {
                Engine::Ref<KitchenArea> k = kitchen;
                co_await Engine::WaitUntil([k] { return !k || k->OutputStorage()->HasEmptySpace(); });
                isBusy = false;
                co_return;
            }
            default:
                co_await Engine::WaitForSeconds(assistantTaskTimeout);
                break;
        }
    }
}

Engine::Routine KitchenAssistantArea::Cook() {
    Engine::Ref<KitchenArea> k = kitchen;
    Assistants::Assistant* assistant = assistantInstance.Get();
    Engine::Transform* spot = k ? k->CookingPoint() : nullptr;
    if (assistant && spot)
        assistant->Movement().MoveTo(spot->Position(), spot->Forward(), [k] {
            if (k) k->StartCooking();
        });
    co_await Engine::WaitUntil([k] { return !k || !k->CanProduce(); });
    isBusy = false;
}

Engine::Routine KitchenAssistantArea::GetFood() {
    Engine::Ref<Refrigerator> fridge = cafeService ? cafeService->GetAvailableRefrigerator() : nullptr;
    Engine::Ref<KitchenArea> k = kitchen;
    Engine::Ref<Assistants::Assistant> assistant = assistantInstance;
    if (!fridge || !k || !assistant || !assistant->Storage()) {
        isBusy = false;
        co_return;
    }
    k->SetHasInteractor(false);
    // Shared with the walk's arrival, which may outlive this routine.
    auto asked = std::make_shared<bool>(false);
    Engine::Transform* point = fridge->InteractionPoint();
    const Engine::Vector3 at = point ? point->Position() : fridge->GetTransform().Position();
    const Engine::Vector3 facing = point ? point->Forward() : fridge->GetTransform().Forward();
    assistant->Movement().MoveTo(at, facing, [fridge, assistant, asked] {
        *asked = true;
        Storage::FoodStackStorage* carried = assistant ? assistant->Storage() : nullptr;
        if (fridge && carried) fridge->GetStoredFood(carried->EmptySpaceAmount(), *carried);
    });
    // Every fish on its way must have landed before the cook walks on, or it would come in later
    // and the cook would wait at the kitchen for a stack that never empties.
    // The cook asked for what fits and the refrigerator promised what it had: once nothing is in
    // the air, the refrigerator is empty or the arms are as full as they get.
    co_await Engine::WaitUntil([fridge, assistant, asked] { return !fridge || !assistant || (*asked && fridge->ItemsInFlight() == 0); });
    if (!k || !assistant) {
        isBusy = false;
        co_return;
    }
    Storage::FoodStackStorage* input = k->InputStorage();
    Engine::Transform& kitchenFrame = k->GetTransform();
    Engine::Vector3 stand = input->GetTransform().Position() - kitchenFrame.Forward() * InputStandDistance;
    stand.y = kitchenFrame.Position().y;
    auto unloading = std::make_shared<bool>(false);
    Engine::Ref<Storage::FoodStackStorage> inputRef(input);
    assistant->Movement().MoveTo(stand, kitchenFrame.Forward(), [assistant, inputRef, unloading] {
        if (assistant && inputRef) assistant->DispenseFood(*inputRef);
        *unloading = true;
    });
    // Empty arms, or an unloading that ended on a full input (the rest stays carried).
    co_await Engine::WaitUntil([assistant, unloading] {
        return !assistant || !assistant->Storage()->HasFood() || (*unloading && !assistant->IsDispensing());
    });
    isBusy = false;
}

}  // namespace Content::Scripts::Cafe::Area
