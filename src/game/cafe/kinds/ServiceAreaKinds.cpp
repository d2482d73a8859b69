#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/KitchenModels.h"
#include "engine/render/Models.h"
#include "game/cafe/dining/DiningArea.h"
#include "game/cafe/dining/SittingPlace.h"
#include "game/cafe/items/InputTrigger.h"
#include "game/cafe/kinds/CafeKinds.h"
#include "game/cafe/kinds/CafeParts.h"
#include "game/cafe/progress/ProgressHandler.h"
#include "game/cafe/reception/ReceptionArea.h"
#include "game/cafe/reception/ReceptionAssistantArea.h"
#include "game/cafe/scene/CafeLayers.h"
#include "game/cafe/scene/CafeSceneTuning.h"
#include "game/cafe/storage/FoodStackStorage.h"
#include "game/cafe/view/Popup.h"
#include "game/items/GridCurrencyStorage.h"

#include <vector>

namespace Content::Scripts::Cafe {

namespace {

using Engine::GameObject;
using Engine::Vector3;
namespace Models = Engine::Models;

// A money pile on the floor at a local spot, found by the player's pickup search on its own layer.
// Looks and counts like every pile of the cafe.
Currency::GridCurrencyStorage* Pile(Engine::Transform& parent, const Vector3& at, const Scene::CafeSceneTuning& tuning) {
    GameObject* go = CafeParts::Child(parent, "MoneyPile", at);
    go->SetLayer(CafeLayers::Currency);
    auto* zone = go->AddComponent<Engine::BoxCollider>();
    zone->SetIsTrigger(true);
    zone->SetTriggerMask(Engine::LayerMask::None);
    const Scene::CafeSceneTuning::MoneyPileSettings& look = tuning.MoneyPile;
    zone->SetSize(look.ZoneSize);
    zone->SetCenter({0.0f, look.ZoneSize.y * 0.5f, 0.0f});  // standing on the floor
    auto* pile = go->AddComponent<Currency::GridCurrencyStorage>();
    pile->SetData(tuning.MoneyPileConfig.asset, tuning.MoneyItem.asset, look.Height, look.Width, look.Length,
                  &go->GetTransform());
    return pile;
}

// A sign over the area that pops in when it has something to say.
View::Popup* Sign(Engine::Transform& parent, const char* name, const Vector3& at, const Engine::Color& color) {
    GameObject* go = CafeParts::Child(parent, name, at);
    View::Popup::Settings settings;
    settings.tweenDuration = 0.25f;
    auto* popup = go->AddComponent<View::Popup>(settings);
    Models::AddPart(*go, "Board", Engine::MeshBuilder::RoundedBox({1.0f, 0.6f, 0.08f}, 0.05f, 1), color, Vector3{0.0f});
    // A crossed-out chair: no seat left for the line.
    Models::AddPart(*go, "Seat", Engine::MeshBuilder::Box({0.36f, 0.06f, 0.1f}), {1.0f, 1.0f, 1.0f, 1.0f},
                    {0.0f, -0.08f, -0.05f});
    Models::AddPart(*go, "Back", Engine::MeshBuilder::Box({0.06f, 0.3f, 0.1f}), {1.0f, 1.0f, 1.0f, 1.0f},
                    {-0.15f, 0.06f, -0.05f});
    Models::AddPart(*go, "Cross", Engine::MeshBuilder::Box({0.6f, 0.06f, 0.1f}), {0.15f, 0.1f, 0.1f, 1.0f},
                    {0.0f, 0.0f, -0.06f}, {0.0f, 0.0f, 35.0f});
    return popup;
}

// The reception in its own frame: the desk at the origin, the player's spot behind it (+z), the
// visitor line in front of it (-z, see CafeScene), the pile beside the player's spot.
Area::BaseArea* BuildReception(GameObject& areaObject, Engine::Transform& model, const CafeLayout::Area&,
                               const Scene::CafeSceneTuning& tuning) {
    auto* reception = areaObject.AddComponent<Area::ReceptionArea>();
    Area::ReceptionArea::Parts parts;
    GameObject* desk = CafeParts::Child(model, "Desk", Vector3{0.0f});
    CafeParts::Solid(*desk, {3.0f, 1.1f, 0.8f}, {0.0f, 0.55f, 0.0f});
    parts.inputTrigger = CafeParts::Zone(model, "ServingSpot", {0.0f, 0.0f, 1.3f}, 1.4f);
    Models::FloorMat(*CafeParts::Child(parts.inputTrigger->GetTransform(), "Mat", {0.0f, -1.0f, 0.0f}), {1.2f, 1.2f},
                     {0.35f, 0.75f, 0.55f, 1.0f});
    parts.progressHandler = CafeParts::Child(model, "ServingTimer", Vector3{0.0f})->AddComponent<Progress::ProgressHandler>();
    parts.stayingProgressHandler =
        CafeParts::Child(model, "CheckTimer", Vector3{0.0f})->AddComponent<Progress::ProgressHandler>();
    parts.noSpacePopup = Sign(model, "NoSpacePopup", {0.0f, 2.6f, 0.0f}, {0.9f, 0.3f, 0.28f, 1.0f});
    parts.currencyStorage = Pile(model, {2.4f, 0.0f, 1.2f}, tuning);
    parts.tutorialTarget = &parts.inputTrigger->GetTransform();
    reception->SetReceptionData(parts);
    return reception;
}

// The assistant serves the reception built before it in the layout.
Area::BaseArea* BuildReceptionAssistant(GameObject& areaObject, Engine::Transform&, const CafeLayout::Area&,
                                        const Scene::CafeSceneTuning&) {
    auto* assistant = areaObject.AddComponent<Area::ReceptionAssistantArea>();
    auto* reception = areaObject.GetWorld().FindObjectOfType<Area::ReceptionArea>(true);
    if (!reception) Engine::Log::Error("ReceptionAssistant: the layout has no reception before it; it serves nobody");
    assistant->SetReception(reception);
    return assistant;
}

constexpr float TableSpacing = 2.8f;  // between two tables of one dining area
constexpr float ChairDistance = 1.0f;  // from a table's centre to its chairs

// The dining area in its own frame: tables in a row along x, two chairs each (left and right),
// the pile in front (-z, the land side visitors come from); the whole area is the hand-over spot.
Area::BaseArea* BuildDiningArea(GameObject& areaObject, Engine::Transform& model, const CafeLayout::Area& data,
                                const Scene::CafeSceneTuning& tuning) {
    auto* dining = areaObject.AddComponent<Area::DiningArea>();
    Area::DiningArea::Parts parts;
    const int tables = (data.Seats + 1) / 2;
    const float span = TableSpacing * static_cast<float>(tables - 1);
    int made = 0;
    for (int t = 0; t < tables; ++t) {
        const float tx = -span * 0.5f + TableSpacing * static_cast<float>(t);
        GameObject* table = CafeParts::Child(model, "Table", {tx, 0.0f, 0.0f});
        Models::Table(*table, {0.95f, 0.9f, 0.8f, 1.0f}, false);
        CafeParts::Solid(*table, {0.8f, 0.9f, 0.8f}, {0.0f, 0.45f, 0.0f});
        for (float side : {-1.0f, 1.0f}) {
            if (made == data.Seats) break;
            ++made;
            // Facing the table: the chair's front is its +z.
            GameObject* seatObject = CafeParts::Child(model, "SittingPlace", {tx + side * ChairDistance, 0.0f, 0.0f});
            seatObject->GetTransform().SetLocalEulerAngles({0.0f, side * -90.0f, 0.0f});
            GameObject* chair = CafeParts::Child(seatObject->GetTransform(), "Chair", Vector3{0.0f});
            Models::Chair(*chair);
            // The player bumps into the chair; the visitors' floor keeps it (they sit straight onto it).
            chair->SetLayer(CafeLayers::Obstacles);
            auto* chairSolid = chair->AddComponent<Engine::BoxCollider>();
            chairSolid->SetSize({0.5f, 0.9f, 0.5f});
            chairSolid->SetCenter({0.0f, 0.45f, 0.0f});
            Area::SittingPlace::Parts seat;
            seat.sittingPoint = &seatObject->GetTransform();
            seat.arrivePoint = &seatObject->GetTransform();
            Storage::FoodStackStorage* plate = CafeParts::Stack(model, "Plate", {tx + side * 0.3f, 0.8f, 0.0f});
            plate->width = 1;
            plate->length = 1;
            seat.placeFoodStorage = plate;
            seat.eatingFoodPoint = &CafeParts::Child(model, "EatingFoodPoint", {tx + side * 0.3f, 0.8f, 0.3f})->GetTransform();
            seat.progressHandler =
                CafeParts::Child(seatObject->GetTransform(), "EatingTimer", Vector3{0.0f})->AddComponent<Progress::ProgressHandler>();
            seat.inputResource = data.Food.asset;
            auto* place = seatObject->AddComponent<Area::SittingPlace>();
            place->SetData(seat);
            parts.sittingPlaces.push_back(place);
        }
    }
    parts.gridCurrencyStorage = Pile(model, {0.0f, 0.0f, -2.4f}, tuning);
    // The hand-over search finds the area by this box on its own object.
    areaObject.SetLayer(CafeLayers::Receivers);
    auto* receive = areaObject.AddComponent<Engine::BoxCollider>();
    receive->SetIsTrigger(true);
    receive->SetTriggerMask(Engine::LayerMask::None);
    receive->SetSize({span + 2.0f * ChairDistance + 1.6f, 1.0f, 2.6f});
    receive->SetCenter({0.0f, 0.5f, 0.0f});
    parts.receiveCollider = receive;
    parts.waiterArrivePoint = &CafeParts::Child(model, "WaiterArrivePoint", {0.0f, 0.0f, 1.3f})->GetTransform();
    parts.tutorialTarget = &CafeParts::Child(model, "TutorialTarget", {0.0f, 1.0f, 0.0f})->GetTransform();
    dining->SetDiningData(parts);
    return dining;
}

}  // namespace

void RegisterServiceAreaKinds(Utils::KindRegistry<AreaKind>& kinds) {
    kinds.Register("Reception", AreaKind{[](Config::ConfigReader&, CafeLayout::Area& area) {
                                             if (area.Model.empty()) area.Model = "Reception";
                                         },
                                         &BuildReception});
    kinds.Register("ReceptionAssistant", AreaKind{[](Config::ConfigReader&, CafeLayout::Area& area) {
                                                      if (area.Model.empty()) area.Model = "ReceptionAssistant";
                                                  },
                                                  &BuildReceptionAssistant});
    kinds.Register("DiningArea", AreaKind{[](Config::ConfigReader& r, CafeLayout::Area& area) {
                                              r.Read("Seats", area.Seats, Config::Range<int>{1, 4});
                                              r.Read("Food", area.Food);
                                              if (area.Model.empty()) area.Model = "DiningArea";
                                          },
                                          &BuildDiningArea});
}

}  // namespace Content::Scripts::Cafe
