#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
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
#include "game/cafe/scene/CafeSceneTuning.h"
#include "game/cafe/view/Popup.h"
#include "game/config/AssetDatabase.h"

namespace Content::Scripts::Cafe {

namespace {

using Engine::Vector3;

// The kitchen's working parts, in its own frame, where the kitchen prefab puts them: input stack
// on the left, counter on the right, the cooking spot in front where the player stands.
Area::BaseArea* BuildKitchen(Engine::GameObject& areaObject, Engine::Transform& model, const CafeLayout::Area& data,
                             const Scene::CafeSceneTuning& tuning) {
    if (!tuning.Kitchen) {
        Engine::Log::Error("Kitchen \"" + areaObject.Name() + "\" has no kitchen prefab in the cafe's tuning; it is left out");
        return nullptr;
    }
    const KitchenPrefab& at = *tuning.Kitchen;
    auto* kitchen = areaObject.AddComponent<Area::KitchenArea>();
    Area::KitchenArea::Parts parts;
    parts.inputStorage = CafeParts::Stack(model, "InputStorage", at.InputStorage);
    parts.outputStorage = CafeParts::Stack(model, "OutputStorage", at.OutputStorage);
    parts.processTrigger = CafeParts::Zone(model, "CookingSpot", at.CookingSpot.Position, at.CookingSpot.Size);
    // Beside the counter, the spot where a carried stack takes the cooked fish.
    Items::InputTrigger* pickUp = CafeParts::Zone(model, "PickUpZone", at.PickUpZone.Position, at.PickUpZone.Size);
    pickUp->GetGameObject().AddComponent<Items::FoodDispenser>(parts.outputStorage);
    // The same green mat as the serving counter's, so the player knows where to stand.
    Engine::Models::AddPart(pickUp->GetGameObject(), "Mat", Engine::MeshBuilder::Box({1.0f, 0.02f, 1.0f}),
                            {0.35f, 0.75f, 0.55f, 1.0f}, {0.0f, -0.97f, 0.0f});
    Items::InputTrigger* inputZone = CafeParts::Zone(model, "InputZone", at.InputZone.Position, at.InputZone.Size);
    parts.rawFoodInput = CafeParts::Converter(model, "RawFoodInput", parts.inputStorage, inputZone);
    parts.rawFoodInputCooking = CafeParts::Converter(model, "RawFoodInputCooking", parts.inputStorage,
                                                     parts.processTrigger);
    parts.progressHandler = CafeParts::Child(model, "CookingTimer", Vector3{0.0f})->AddComponent<Progress::ProgressHandler>();
    View::Popup::Settings popupSettings;
    popupSettings.tweenDuration = at.PopupTweenDuration;
    parts.progressPopup = CafeParts::Child(model, "ProgressPopup", at.ProgressPopup)->AddComponent<View::Popup>(popupSettings);
    parts.preparingFoodPoint = &CafeParts::Child(model, "PreparingFoodPoint", at.PreparingFoodPoint)->GetTransform();
    parts.processingFoodPoint = &CafeParts::Child(model, "ProcessingFoodPoint", at.ProcessingFoodPoint)->GetTransform();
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
    kinds.Register("Decoration", AreaKind{nullptr, [](Engine::GameObject& area, Engine::Transform&, const CafeLayout::Area&,
                                                     const Scene::CafeSceneTuning&) -> Area::BaseArea* {
                                              return area.AddComponent<Area::SimplePurchasableObject>();
                                          }});
    RegisterServiceAreaKinds(kinds);
}

}  // namespace Content::Scripts::Cafe
