#include "game/cafe/scene/CafeAreasBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Models.h"
#include "engine/physics/LayerMask.h"
#include "game/cafe/area/CafeService.h"
#include "game/cafe/area/SimplePurchasableObject.h"
#include "game/cafe/items/FoodDispenser.h"
#include "game/cafe/items/InputTrigger.h"
#include "game/cafe/kitchen/KitchenArea.h"
#include "game/cafe/marker/Marker.h"
#include "game/cafe/progress/ProgressHandler.h"
#include "game/cafe/scene/CafeLayers.h"
#include "game/cafe/storage/FoodStackStorage.h"
#include "game/cafe/storage/StorageCurrencyInput.h"
#include "game/cafe/view/Popup.h"

namespace Content::Scripts::Cafe {

namespace {

Items::InputTrigger* Zone(Engine::World& world, const char* name, Engine::Transform& parent,
                          const Engine::Vector3& localAt, float size) {
    Engine::GameObject* go = world.CreateGameObject(name, &parent);
    go->GetTransform().SetLocalPosition(localAt + Engine::Vector3(0.0f, 1.0f, 0.0f));
    auto* box = go->AddComponent<Engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({size, 2.0f, size});
    return go->AddComponent<Items::InputTrigger>(box, Engine::LayerMask::Of(CafeLayers::Player));
}

Storage::FoodStackStorage* Stack(Engine::World& world, const char* name, Engine::Transform& parent,
                                 const Engine::Vector3& localAt, const CafeAreasBuilder::Services& s) {
    Engine::GameObject* go = world.CreateGameObject(name, &parent);
    go->GetTransform().SetLocalPosition(localAt);
    auto* stack = go->AddComponent<Storage::FoodStackStorage>();
    stack->Construct(s.storageService, s.feedback, s.itemTemplates);
    return stack;
}

Storage::StorageCurrencyInput* Converter(Engine::World& world, const char* name, Engine::Transform& parent,
                                         Storage::FoodStackStorage* stack, Items::InputTrigger* zone,
                                         const CafeAreasBuilder::Services& s) {
    Engine::GameObject* go = world.CreateGameObject(name, &parent);
    auto* timer = go->AddComponent<Progress::ProgressHandler>();
    auto* converter = go->AddComponent<Storage::StorageCurrencyInput>(stack, zone, timer);
    converter->Construct(*s.wallet, *s.storageService, s.feedback);
    return converter;
}

// The kitchen's working parts, in its own frame: input stack on the left, counter on the right,
// the cooking spot in front where the player stands.
void BuildKitchenParts(Engine::World& world, Area::KitchenArea& kitchen, const SO::KitchenSO* config,
                       Engine::Transform& model, const CafeAreasBuilder::Services& s) {
    Area::KitchenArea::Parts parts;
    parts.inputStorage = Stack(world, "InputStorage", model, {-1.2f, 1.0f, 0.0f}, s);
    parts.outputStorage = Stack(world, "OutputStorage", model, {1.2f, 1.0f, 0.0f}, s);
    parts.processTrigger = Zone(world, "CookingSpot", model, {0.0f, 0.0f, -1.4f}, 1.4f);
    // Beside the counter, the spot where a carried stack takes the cooked fish.
    Items::InputTrigger* pickUp = Zone(world, "PickUpZone", model, {2.6f, 0.0f, 0.0f}, 1.2f);
    pickUp->GetGameObject().AddComponent<Items::FoodDispenser>(parts.outputStorage);
    // The same green mat as the serving counter's, so the player knows where to stand.
    Engine::Models::AddPart(pickUp->GetGameObject(), "Mat", Engine::MeshBuilder::Box({1.0f, 0.02f, 1.0f}),
                            {0.35f, 0.75f, 0.55f, 1.0f}, {0.0f, -0.97f, 0.0f});
    Items::InputTrigger* inputZone = Zone(world, "InputZone", model, {-1.2f, 0.0f, -1.4f}, 1.2f);
    parts.rawFoodInput = Converter(world, "RawFoodInput", model, parts.inputStorage, inputZone, s);
    parts.rawFoodInputCooking = Converter(world, "RawFoodInputCooking", model, parts.inputStorage,
                                          parts.processTrigger, s);
    parts.progressHandler = world.CreateGameObject("CookingTimer", &model)->AddComponent<Progress::ProgressHandler>();
    Engine::GameObject* popupObject = world.CreateGameObject("ProgressPopup", &model);
    popupObject->GetTransform().SetLocalPosition({0.0f, 2.4f, 0.0f});
    View::Popup::Settings popupSettings;
    popupSettings.tweenDuration = 0.25f;
    parts.progressPopup = popupObject->AddComponent<View::Popup>(popupSettings);
    Engine::GameObject* preparing = world.CreateGameObject("PreparingFoodPoint", &model);
    preparing->GetTransform().SetLocalPosition({-0.4f, 1.0f, 0.0f});
    Engine::GameObject* processing = world.CreateGameObject("ProcessingFoodPoint", &model);
    processing->GetTransform().SetLocalPosition({0.4f, 1.0f, 0.0f});
    parts.preparingFoodPoint = &preparing->GetTransform();
    parts.processingFoodPoint = &processing->GetTransform();
    kitchen.SetKitchenData(config, parts);
}

}  // namespace

CafeAreasBuilder::Built CafeAreasBuilder::Build(Engine::World& world, const CafeLayout& layout, const Services& s,
                                                const SO::PurchaseAnimationSO* purchaseAnimation,
                                                Engine::GameObject& registryObject) {
    Built built;
    for (const CafeLayout::Area& a : layout.Areas) {
        const SO::MarkerSO* config = a.Marker.asset;
        Engine::GameObject* go = world.CreateGameObject(("Area " + config->SaveID).c_str());
        go->GetTransform().SetPosition(a.Position);
        go->GetTransform().SetEulerAngles({0.0f, a.Yaw, 0.0f});
        Engine::GameObject* model = world.CreateGameObject("ModelHolder", &go->GetTransform());

        Items::InputTrigger* zone = Zone(world, "Marker", go->GetTransform(), a.MarkerOffset, MarkerZoneSize);
        auto* marker = zone->GetGameObject().AddComponent<Markers::Marker>();
        Markers::MarkerView* view = s.markerView ? s.markerView(*marker) : nullptr;
        marker->SetData(config, zone, view);
        marker->Construct(*s.wallet, s.currencyDispenseService, *s.inputService, *s.storageService, s.audioService,
                          s.hapticService);

        Area::BaseArea* area = nullptr;
        if (a.Kind == CafeLayout::EAreaKind::Kitchen) {
            auto* kitchen = go->AddComponent<Area::KitchenArea>();
            BuildKitchenParts(world, *kitchen, a.Kitchen.asset, model->GetTransform(), s);
            area = kitchen;
        } else {
            area = go->AddComponent<Area::SimplePurchasableObject>();
        }
        if (s.dressArea) s.dressArea(a, model->GetTransform());
        area->SetData(marker, &model->GetTransform());
        area->Construct(*s.storageService);
        built.areas.push_back(area);
    }
    auto* registry = registryObject.GetComponent<Area::CafeService>();
    if (!registry) registry = registryObject.AddComponent<Area::CafeService>();
    registry->SetData(purchaseAnimation, built.areas);
    return built;
}

}  // namespace Content::Scripts::Cafe
