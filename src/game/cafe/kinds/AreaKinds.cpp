#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/KitchenModels.h"
#include "engine/render/Models.h"
#include "game/cafe/area/SimplePurchasableObject.h"
#include "game/cafe/items/FoodDispenser.h"
#include "game/cafe/items/InputTrigger.h"
#include "game/cafe/kinds/CafeKinds.h"
#include "game/cafe/kinds/CafeParts.h"
#include "game/cafe/kitchen/KitchenArea.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "game/cafe/progress/ProgressHandler.h"
#include "game/cafe/progress/ProgressHandlerView.h"
#include "game/cafe/view/Billboard.h"
#include "game/cafe/scene/CafeSceneTuning.h"
#include "game/cafe/view/Popup.h"
#include "game/cafe/view/StackTint.h"
#include "game/cafe/storage/FoodStackStorage.h"
#include "game/config/AssetDatabase.h"

#include <algorithm>

namespace Content::Scripts::Cafe {

namespace {

using Engine::Vector3;

// How far the counters reach past the outermost stack along x, and their depth (metres).
constexpr float CounterReach = 0.35f;
constexpr float CounterDepth = 0.9f;

// The bar over the grill that fills while a fish cooks, turned to the camera.
void AddCookingBar(Engine::GameObject& popup, const KitchenPrefab& at, Progress::ProgressHandler& timer) {
    // The panel's face is its back side (-Z): it looks away from the camera to read the right way round.
    popup.AddComponent<View::Billboard>()->OffsetDirection = Vector3{0.0f, 0.0f, 1.0f};
    Engine::GameObject* canvasObject = CafeParts::Child(popup.GetTransform(), "CookingBar", Vector3{0.0f});
    Engine::UiView view = Engine::UiBuilder::BuildWorldPanel(at.ProgressLayout->Layout, *canvasObject, at.ProgressWidth);
    if (Engine::Image* fill = view.Get<Engine::Image>("Fill"))
        canvasObject->AddComponent<Progress::ProgressHandlerView>(fill, &timer);
}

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
    // A pile of plates reads plate by plate.
    for (Storage::FoodStackStorage* stack : {parts.inputStorage, parts.outputStorage})
        stack->GetGameObject().AddComponent<View::StackTint>(stack);
    parts.processTrigger = CafeParts::Zone(model, "CookingSpot", at.CookingSpot.Position, at.CookingSpot.Size);
    // A warm mat where the player stands to cook; it goes with the spot when a cook takes over.
    Engine::Models::FloorMat(*CafeParts::Child(parts.processTrigger->GetTransform(), "Mat", {0.0f, -1.0f, 0.0f}),
                             Engine::Vector2{at.CookingSpot.Size * 0.85f}, {0.98f, 0.68f, 0.42f, 1.0f});
    // Beside the counter, the spot where a carried stack takes the cooked fish.
    Items::InputTrigger* pickUp = CafeParts::Zone(model, "PickUpZone", at.PickUpZone.Position, at.PickUpZone.Size);
    pickUp->GetGameObject().AddComponent<Items::FoodDispenser>(parts.outputStorage);
    // The same green mat as the serving counter's, so the player knows where to stand.
    Engine::Models::PickUpMat(*CafeParts::Child(pickUp->GetTransform(), "Mat", {0.0f, -1.0f, 0.0f}),
                              Engine::Vector2{at.PickUpZone.Size * 0.85f});
    // The grill and its side counters are solid from the raw stack to the cooked one.
    const float left = std::min(at.InputStorage.x, at.PreparingFoodPoint.x) - CounterReach;
    const float right = std::max(at.OutputStorage.x, at.ProcessingFoodPoint.x) + CounterReach;
    CafeParts::Solid(*CafeParts::Child(model, "Counter", Vector3{0.0f}), {right - left, 1.0f, CounterDepth},
                     {(left + right) * 0.5f, 0.5f, at.OutputStorage.z});
    Items::InputTrigger* inputZone = CafeParts::Zone(model, "InputZone", at.InputZone.Position, at.InputZone.Size);
    parts.rawFoodInput = CafeParts::Converter(model, "RawFoodInput", parts.inputStorage, inputZone);
    parts.rawFoodInputCooking = CafeParts::Converter(model, "RawFoodInputCooking", parts.inputStorage,
                                                     parts.processTrigger);
    parts.progressHandler = CafeParts::Child(model, "CookingTimer", Vector3{0.0f})->AddComponent<Progress::ProgressHandler>();
    View::Popup::Settings popupSettings;
    popupSettings.tweenDuration = at.PopupTweenDuration;
    Engine::GameObject* popupObject = CafeParts::Child(model, "ProgressPopup", at.ProgressPopup);
    parts.progressPopup = popupObject->AddComponent<View::Popup>(popupSettings);
    if (at.ProgressLayout) AddCookingBar(*popupObject, at, *parts.progressHandler);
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
