#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Models.h"
#include "game/cafe/area/SimplePurchasableObject.h"
#include "game/cafe/items/FoodDispenser.h"
#include "game/cafe/items/InputTrigger.h"
#include "game/cafe/kinds/CafeKinds.h"
#include "game/cafe/kinds/CafeParts.h"
#include "game/cafe/kitchen/KitchenArea.h"
#include "game/cafe/progress/ProgressHandler.h"
#include "game/cafe/view/Popup.h"
#include "game/config/AssetDatabase.h"

namespace Content::Scripts::Cafe {

namespace {

using Engine::Vector3;

// The kitchen's working parts, in its own frame: input stack on the left, counter on the right,
// the cooking spot in front where the player stands.
Area::BaseArea* BuildKitchen(Engine::GameObject& areaObject, Engine::Transform& model, const CafeLayout::Area& data) {
    auto* kitchen = areaObject.AddComponent<Area::KitchenArea>();
    Area::KitchenArea::Parts parts;
    parts.inputStorage = CafeParts::Stack(model, "InputStorage", {-1.2f, 1.0f, 0.0f});
    parts.outputStorage = CafeParts::Stack(model, "OutputStorage", {1.2f, 1.0f, 0.0f});
    parts.processTrigger = CafeParts::Zone(model, "CookingSpot", {0.0f, 0.0f, -1.4f}, 1.4f);
    // Beside the counter, the spot where a carried stack takes the cooked fish.
    Items::InputTrigger* pickUp = CafeParts::Zone(model, "PickUpZone", {2.6f, 0.0f, 0.0f}, 1.2f);
    pickUp->GetGameObject().AddComponent<Items::FoodDispenser>(parts.outputStorage);
    // The same green mat as the serving counter's, so the player knows where to stand.
    Engine::Models::AddPart(pickUp->GetGameObject(), "Mat", Engine::MeshBuilder::Box({1.0f, 0.02f, 1.0f}),
                            {0.35f, 0.75f, 0.55f, 1.0f}, {0.0f, -0.97f, 0.0f});
    Items::InputTrigger* inputZone = CafeParts::Zone(model, "InputZone", {-1.2f, 0.0f, -1.4f}, 1.2f);
    parts.rawFoodInput = CafeParts::Converter(model, "RawFoodInput", parts.inputStorage, inputZone);
    parts.rawFoodInputCooking = CafeParts::Converter(model, "RawFoodInputCooking", parts.inputStorage,
                                                     parts.processTrigger);
    parts.progressHandler = CafeParts::Child(model, "CookingTimer", Vector3{0.0f})->AddComponent<Progress::ProgressHandler>();
    View::Popup::Settings popupSettings;
    popupSettings.tweenDuration = 0.25f;
    parts.progressPopup = CafeParts::Child(model, "ProgressPopup", {0.0f, 2.4f, 0.0f})->AddComponent<View::Popup>(popupSettings);
    parts.preparingFoodPoint = &CafeParts::Child(model, "PreparingFoodPoint", {-0.4f, 1.0f, 0.0f})->GetTransform();
    parts.processingFoodPoint = &CafeParts::Child(model, "ProcessingFoodPoint", {0.4f, 1.0f, 0.0f})->GetTransform();
    kitchen->SetKitchenData(data.Kitchen.asset, parts);
    return kitchen;
}

}  // namespace

void RegisterAreaKinds(Utils::KindRegistry<AreaKind>& kinds) {
    kinds.Register("Kitchen", AreaKind{[](Config::ConfigReader& r, CafeLayout::Area& area) {
                                           r.Read("Kitchen", area.Kitchen);
                                           // A kitchen shows its counter and hood unless the layout says otherwise.
                                           if (area.Model.empty()) area.Model = "Kitchen";
                                       },
                                       &BuildKitchen});
    kinds.Register("Decoration", AreaKind{nullptr, [](Engine::GameObject& area, Engine::Transform&,
                                                     const CafeLayout::Area&) -> Area::BaseArea* {
                                              return area.AddComponent<Area::SimplePurchasableObject>();
                                          }});
    RegisterServiceAreaKinds(kinds);
}

}  // namespace Content::Scripts::Cafe
