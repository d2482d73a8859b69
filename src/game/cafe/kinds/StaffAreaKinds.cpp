/*
 * Sets up the working parts of three area kinds: the refrigerator and the areas of the kitchen and
 * waiter assistants. Each kind is registered as a pair: a reader that fills the layout entry from
 * config, and a builder that adds the component, gathers its Parts and hands them over in one
 * call. The two staff builders find their kitchen by searching the world, so that kitchen has to
 * exist before they run. Readers also choose a default model name when the layout gives none.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/KitchenModels.h"
#include "engine/render/Models.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/core/Log.h"
#include "game/cafe/assistants/AssistantPrefab.h"
#include "game/cafe/assistants/AssistantTemplateSO.h"
#include "game/cafe/assistants/KitchenAssistantArea.h"
#include "game/cafe/assistants/WaiterAssistantArea.h"
#include "game/cafe/items/FoodDispenser.h"
#include "game/cafe/storage/FoodStackStorage.h"
#include "game/cafe/fridge/Refrigerator.h"
#include "game/cafe/kitchen/KitchenArea.h"
#include "game/cafe/marker/Marker.h"
#include "game/config/AssetDatabase.h"
#include "game/config/MarkerSO.h"
#include "game/cafe/items/InputTrigger.h"
#include "game/cafe/kinds/CafeKinds.h"
#include "game/cafe/kinds/CafeParts.h"
#include "game/cafe/progress/ProgressHandler.h"
#include "game/cafe/view/Billboard.h"
#include "game/cafe/view/Popup.h"

namespace Content::Scripts::Cafe {

namespace {

using Engine::GameObject;
using Engine::Vector3;
namespace Models = Engine::Models;

// A counter label floating over an area, turned to the camera.
View::Popup* CountLabel(Engine::Transform& parent, const Vector3& at) {
    GameObject* label = CafeParts::Child(parent, "StorageView", at);
    label->AddComponent<View::Billboard>()->OffsetDirection = Vector3{0.0f, 0.0f, 1.0f};
    GameObject* canvasObject = CafeParts::Child(label->GetTransform(), "Canvas", Vector3{0.0f});
    // The canvas is laid out in large units and shrunk: 120 x 50 at scale 0.01 is 1.2 x 0.5 in the
    // label's space, and the font size of 40 comes to 0.4. Changing the scale resizes the text
    // with it.
    canvasObject->GetTransform().SetLocalScale(Vector3{0.01f});
    canvasObject->AddComponent<Engine::Canvas>()->renderMode = Engine::CanvasRenderMode::WorldSpace;
    canvasObject->AddComponent<Engine::RectTransform>()->sizeDelta = {120.0f, 50.0f};
    GameObject* textObject = CafeParts::Child(canvasObject->GetTransform(), "Amount", Vector3{0.0f});
    textObject->AddComponent<Engine::RectTransform>()->sizeDelta = {120.0f, 50.0f};
    auto* text = textObject->AddComponent<Engine::Text>();
    text->fontSize = 40.0f;
    text->color = {0.2f, 0.35f, 0.5f, 1.0f};
    // The popup is added last because its settings need the text component, which must exist by
    // then.
    View::Popup::Settings settings;
    settings.tweenDuration = 0.25f;
    settings.text = text;
    return label->AddComponent<View::Popup>(settings);
}

// The refrigerator in its own frame: the cabinet at the origin, the spot where the player pours
// the catch in front of it (-z), its count above.
Area::BaseArea* BuildRefrigerator(GameObject& areaObject, Engine::Transform& model, const CafeLayout::Area& data,
                                  const Scene::CafeSceneTuning&) {
    auto* fridge = areaObject.AddComponent<Area::Refrigerator>();
    Area::Refrigerator::Parts parts;
    GameObject* cabinet = CafeParts::Child(model, "Cabinet", Vector3{0.0f});
    // The solid box matches the cabinet's size: 2.0 high around y = 1.0 runs from the floor to
    // 2.0, and its front face is at z = -0.45. The filling spot's centre at z = -1.2 is therefore
    // 0.75 clear of it, where the player can stand.
    CafeParts::Solid(*cabinet, {1.4f, 2.0f, 0.9f}, {0.0f, 1.0f, 0.0f});
    parts.storedItemConfig = data.Food.asset;
    parts.inputTrigger = CafeParts::Zone(model, "FillingSpot", {0.0f, 0.0f, -1.2f}, 1.4f);
    // A cool blue mat with a fish on it: the catch goes in here.
    Models::FishMat(*CafeParts::Child(parts.inputTrigger->GetTransform(), "Mat", {0.0f, -1.0f, 0.0f}), {1.2f, 1.2f});
    parts.progressHandler = CafeParts::Child(model, "FillingTimer", Vector3{0.0f})->AddComponent<Progress::ProgressHandler>();
    parts.storageView = CountLabel(model, {0.0f, 2.6f, 0.0f});
    parts.tutorialTarget = &parts.inputTrigger->GetTransform();
    // The tuning is dereferenced here, so this kind's reader must have filled it before the area
    // is built.
    fridge->SetRefrigeratorData(parts, *data.RefrigeratorTuning);
    return fridge;
}

// The kitchen a staff area works for: the one whose marker its own marker asks for first.
Area::KitchenArea* RequiredKitchen(GameObject& areaObject, const CafeLayout::Area& data) {
    // An area without a marker has no kitchen to work for; both callers take the null result, log
    // a warning and still finish the area.
    if (!data.Marker) return nullptr;
    // Kitchens form the outer loop, so when the marker requires several of them, the one the world
    // search returns first wins, whatever their order in RequiredMarkers.
    for (Area::KitchenArea* k : areaObject.GetWorld().FindObjectsOfType<Area::KitchenArea>(true)) {
        const Markers::Marker* marker = k->BuyMarker();
        // A kitchen without a buy marker has nothing to compare with the requirements, so it can't
        // be matched.
        if (!marker) continue;
        for (const auto& required : data.Marker->RequiredMarkers)
            if (required.asset == marker->Config()) return k;
    }
    return nullptr;
}

// The cook's locker: the cook starts beside it.
Area::BaseArea* BuildKitchenAssistant(GameObject& areaObject, Engine::Transform& model, const CafeLayout::Area& data,
                                      const Scene::CafeSceneTuning&) {
    auto* area = areaObject.AddComponent<Area::KitchenAssistantArea>();
    Area::KitchenAssistantArea::Parts parts;
    // The search sees just the kitchens already in the world. One built after this area is not
    // picked up later by this code, so the build order of the areas matters.
    parts.kitchen = RequiredKitchen(areaObject, data);
    if (!parts.kitchen)
        Engine::Log::Warning("Kitchen assistant \"{}\": its marker asks for no kitchen built before it; nobody cooks",
                           areaObject.Name());
    parts.assistantTemplate = data.Assistant;
    parts.assistantSpawnpoint = &CafeParts::Child(model, "AssistantSpawnpoint", {0.0f, 0.0f, -1.0f})->GetTransform();
    area->SetAssistantData(std::move(parts));
    return area;
}

// The waiter's stand; it serves the counter of the kitchen its marker asks for, standing in the
// zone where that counter is taken from.
Area::BaseArea* BuildWaiterAssistant(GameObject& areaObject, Engine::Transform& model, const CafeLayout::Area& data,
                                     const Scene::CafeSceneTuning&) {
    auto* area = areaObject.AddComponent<Area::WaiterAssistantArea>();
    Area::WaiterAssistantArea::Parts parts;
    Area::KitchenArea* kitchen = RequiredKitchen(areaObject, data);
    // The storage is null when no kitchen was found, and the check below tests the storage, so it
    // also covers a kitchen that returns no output storage.
    parts.readyFoodStorage = kitchen ? kitchen->OutputStorage() : nullptr;
    if (!parts.readyFoodStorage)
        Engine::Log::Warning("Waiter area \"{}\": its marker asks for no kitchen built before it; nothing to serve",
                             areaObject.Name());
    // The dispenser is recognised by sharing the kitchen's output storage. The null check keeps a
    // dispenser without a storage from matching a missing one. The loop doesn't stop at a match,
    // so if several dispensers share the storage, the last one found sets the point.
    for (Items::FoodDispenser* d : areaObject.GetWorld().FindObjectsOfType<Items::FoodDispenser>(true))
        if (parts.readyFoodStorage && d->StackStorage() == parts.readyFoodStorage) parts.readyFoodPoint = &d->GetTransform();
    parts.assistantTemplate = data.Assistant;
    parts.assistantSpawnpoint = &CafeParts::Child(model, "AssistantSpawnpoint", {0.0f, 0.0f, -1.0f})->GetTransform();
    area->SetWaiterData(std::move(parts));
    return area;
}

// Staff areas read whom they hire from its tuning file.
void ReadAssistant(Config::ConfigReader& r, CafeLayout::Area& area) {
    // The tuning reference is needed just long enough to build the assistant template from it, and
    // the entry must resolve to an asset because it is dereferenced right away. The result stays
    // in area.Assistant, from where the staff builders pass it on in their Parts.
    Config::AssetRef<Assistants::AssistantTemplateSO> tuning;
    r.Read("Assistant", tuning);
    area.Assistant = Assistants::AssistantPrefab::Build(*tuning.asset);
}

}  // namespace

void RegisterStaffAreaKinds(Utils::KindRegistry<AreaKind>& kinds) {
    kinds.Register("Refrigerator", AreaKind{[](Config::ConfigReader& r, CafeLayout::Area& area) {
                                                r.Read("Food", area.Food);
                                                r.Read("Tuning", area.RefrigeratorTuning);
                                                // The default applies only to an empty name, so a
                                                // layout can give the same working area another
                                                // look. The name has to match a key in the model
                                                // registry; RegisterStaffAreaModels supplies this
                                                // one and the two staff defaults below.
                                                if (area.Model.empty()) area.Model = "Refrigerator";
                                            },
                                            &BuildRefrigerator});
    kinds.Register("KitchenAssistant", AreaKind{[](Config::ConfigReader& r, CafeLayout::Area& area) {
                                                    ReadAssistant(r, area);
                                                    if (area.Model.empty()) area.Model = "KitchenAssistant";
                                                },
                                                &BuildKitchenAssistant});
    kinds.Register("WaiterAssistant", AreaKind{[](Config::ConfigReader& r, CafeLayout::Area& area) {
                                                   ReadAssistant(r, area);
                                                   if (area.Model.empty()) area.Model = "WaiterAssistant";
                                               },
                                               &BuildWaiterAssistant});
}

}  // namespace Content::Scripts::Cafe
