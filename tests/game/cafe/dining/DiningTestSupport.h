/*
 * Wires a cafe in which nothing happens until a test asks for it. The constructor goes from the
 * visitor options through provider and factory to the registry and the visitor service, each built
 * on the ones before. A test then makes its areas, writes save entries where it needs them and
 * calls LoadCafe, which hands over the areas in the order they were made. Visitors come straight
 * from the factory or through LineUp. Areas and services share one save, so their changes can be
 * read back through Saved.
 */
#pragma once

// A small cafe with visitors for the reception and dining tests: the area fixture's save, levels
// and haptics, plus a registry, a visitor pool over a bare visitor template (no walking, no
// looks), the visitor service, and builders for dining areas and a reception.

#include "../AreaTestSupport.h"
#include "engine/di/Container.h"
#include "engine/physics/BoxCollider.h"
#include "game/cafe/area/CafeService.h"
#include "game/cafe/dining/DiningArea.h"
#include "game/cafe/dining/SittingPlace.h"
#include "game/cafe/items/InputTrigger.h"
#include "game/cafe/progress/ProgressHandler.h"
#include "game/cafe/reception/ReceptionArea.h"
#include "game/cafe/storage/FoodStackStorage.h"
#include "game/cafe/view/Popup.h"
#include "game/cafe/visitors/Visitor.h"
#include "game/cafe/visitors/VisitorFactory.h"
#include "game/cafe/visitors/VisitorQueue.h"
#include "game/cafe/visitors/VisitorsService.h"
#include "game/config/CurrencyStorageConfig.h"
#include "game/config/VisitorQueueConfig.h"
#include "game/frame/boot/AssetFactoryService.h"
#include "game/frame/boot/AssetProviderService.h"
#include "game/frame/boot/GameDataSO.h"
#include "game/items/GridCurrencyStorage.h"

#include <memory>
#include <vector>

namespace CafeTest {

using Content::Scripts::Cafe::Area::DiningArea;
using Content::Scripts::Cafe::Area::ReceptionArea;
using Content::Scripts::Cafe::Area::SittingPlace;
using Content::Scripts::Cafe::Visitors::Visitor;

// Member order matters: `assetFactory` is built from `container` and the base's world, so it has
// to stay below `container`. The raw pointers refer to components owned by the world, while
// `factory` is owned here.
struct DiningFixture : CafeFixture {
    Kinds kinds;
    Engine::Container container;
    Content::Scripts::Services::AssetFactoryService assetFactory{container, tw.World()};
    std::shared_ptr<Content::Scripts::SO::GameDataSO> gameData = std::make_shared<Content::Scripts::SO::GameDataSO>();
    // The piles receive its address, so it must live as long as they do. A test that wants another
    // banknote size changes it before making the area.
    Content::Scripts::SO::CurrencyStorageConfig pileConfig;
    Content::Scripts::Services::AssetProviderService* provider = nullptr;
    std::unique_ptr<Content::Scripts::Cafe::Visitors::VisitorFactory> factory;
    Content::Scripts::Cafe::Area::CafeService* cafe = nullptr;
    Content::Scripts::Cafe::Visitors::VisitorsService* visitors = nullptr;
    std::vector<Content::Scripts::Cafe::Area::BaseArea*> areas;

    // Every level: visitors want `food`, pay `money`, the reception earns `receptionReward`.
    explicit DiningFixture(int food = 1, int money = 10, int receptionReward = 2) {
        // `food` fills the first two numbers alike, so each visitor's wish is the same. The exact
        // counts in the tests depend on that.
        for (auto& level : levels.data) level.VisitorsOptions = {food, food, money, receptionReward};
        pileConfig.VisualsAmountModifier = 10;
        // The template has to be in the library before the first visitor is spawned from it.
        gameData->GetAssetLibrary().VisitorTemplate = VisitorTemplate();
        provider = tw.Create("AssetProvider")->AddComponent<Content::Scripts::Services::AssetProviderService>(gameData);
        factory = std::make_unique<Content::Scripts::Cafe::Visitors::VisitorFactory>(*provider, Experience(), assetFactory);
        cafe = tw.Create("CafeService")->AddComponent<Content::Scripts::Cafe::Area::CafeService>();
        cafe->Construct(Experience(), *storage);
        auto* points = tw.Create("Points");
        Content::Scripts::Cafe::Visitors::VisitorsService::Parts parts;
        // The three points stay at their default position, as the visitors here do not walk
        // between them.
        parts.visitorSpawnpoint = &tw.Create("Spawn", &points->GetTransform())->GetTransform();
        parts.visitorsQueuePoint = &tw.Create("Queue", &points->GetTransform())->GetTransform();
        parts.finishPoint = &tw.Create("Finish", &points->GetTransform())->GetTransform();
        visitors = tw.Create("VisitorsService")->AddComponent<Content::Scripts::Cafe::Visitors::VisitorsService>();
        // The points come first, then the services, and Init with the queue's bounds last.
        visitors->SetData(parts);
        visitors->Construct(*factory, *cafe);
        Content::Scripts::SO::VisitorQueueConfig queue;
        queue.minVisitorsInQueue = 0;
        queue.maxVisitorsInQueue = 0;  // the tests line visitors up themselves
        visitors->Init(queue);
    }

    // A visitor that only stands, sits and eats.
    static Engine::Prefab VisitorTemplate() {
        Engine::Prefab p;
        p.name = "Visitor";
        p.build = [](Engine::GameObject& root) {
            Visitor::Parts parts;
            // One blank entry in each list, so that code choosing an emoji or a skin does not meet
            // an empty list.
            parts.emojiData.push_back({});
            parts.femaleSkins.push_back({});
            parts.maleSkins.push_back({});
            root.AddComponent<Visitor>()->SetData(std::move(parts));
        };
        return p;
    }

    // Spawns a visitor and adds it to the reception's queue. Returns null, with the queue
    // untouched, when the factory gives none.
    Visitor* LineUp() {
        Visitor* v = factory->SpawnVisitor();
        if (v) visitors->Queue()->Add(*v);
        return v;
    }

    // A dining area with `seats` seats eating `food` kind items, not yet loaded.
    DiningArea* MakeDining(const MarkerSO& config, int seats) {
        auto* go = tw.Create(("Area " + config.SaveID).c_str());
        auto* model = tw.Create("Model", &go->GetTransform());
        DiningArea::Parts parts;
        for (int i = 0; i < seats; ++i) {
            // The seats and the pile are children of the model, while the receiving collider sits
            // on the area object itself.
            auto* seatObject = tw.Create("Seat", &model->GetTransform());
            SittingPlace::Parts seat;
            // Arriving and sitting share one point, so there is no distance to cover between the
            // two.
            seat.sittingPoint = seat.arrivePoint = &seatObject->GetTransform();
            seat.eatingFoodPoint = &tw.Create("EatingPoint", &seatObject->GetTransform())->GetTransform();
            seat.placeFoodStorage = tw.Create("Plate", &seatObject->GetTransform())
                                        ->AddComponent<Content::Scripts::Cafe::Storage::FoodStackStorage>();
            // The plate gets its services here but no Init: its capacity follows from the wish of
            // whoever sits down.
            seat.placeFoodStorage->Construct(storage, nullptr, &kinds.templates);
            seat.progressHandler = seatObject->AddComponent<Content::Scripts::Cafe::Progress::ProgressHandler>();
            seat.inputResource = &kinds.cooked;
            auto* place = seatObject->AddComponent<SittingPlace>();
            place->SetData(seat);
            // The experience service decides the seat's eating time, 1 s or 1.5 s, so the seat's
            // progress handler has to be in place by now.
            place->Construct(Experience());
            // This order is the one in which seats are served and saved visitors are placed.
            parts.sittingPlaces.push_back(place);
        }
        auto* pileObject = tw.Create("Pile", &model->GetTransform());
        auto* pile = pileObject->AddComponent<Content::Scripts::Cafe::Currency::GridCurrencyStorage>();
        pile->SetData(&pileConfig, &kinds.money, 4, 3, 3);
        pile->Construct(*storage, &kinds.templates);
        parts.gridCurrencyStorage = pile;
        parts.receiveCollider = go->AddComponent<Engine::BoxCollider>();
        auto* area = go->AddComponent<DiningArea>();
        area->SetDiningData(parts);
        area->SetData(MakeMarker(config, &go->GetTransform()), &model->GetTransform());
        // Named through the base class, because the area's own Construct takes other arguments and
        // hides it. Both have to run: this one supplies the save, the next the visitors and
        // levels.
        area->BaseArea::Construct(*storage);
        area->Construct(*visitors, Experience());
        areas.push_back(area);
        return area;
    }

    // Hands back the parts a test wants to drive or check, so it need not search the area for
    // them. They belong to the world, not to this struct.
    struct Reception {
        ReceptionArea* area = nullptr;
        Content::Scripts::Cafe::Items::InputTrigger* zone = nullptr;
        Content::Scripts::Cafe::View::Popup* popup = nullptr;
        Content::Scripts::Cafe::Currency::GridCurrencyStorage* pile = nullptr;
    };
    Reception MakeReception(const MarkerSO& config) {
        Reception r;
        auto* go = tw.Create(("Area " + config.SaveID).c_str());
        auto* model = tw.Create("Model", &go->GetTransform());
        ReceptionArea::Parts parts;
        auto* zoneObject = tw.Create("Zone", &model->GetTransform());
        auto* box = zoneObject->AddComponent<Engine::BoxCollider>();
        box->SetIsTrigger(true);
        parts.inputTrigger = r.zone = zoneObject->AddComponent<Content::Scripts::Cafe::Items::InputTrigger>(box, 0u);
        // Serving and checking each get a progress handler on an object of their own, so one can
        // run without disturbing the other.
        parts.progressHandler =
            tw.Create("Serving", &model->GetTransform())->AddComponent<Content::Scripts::Cafe::Progress::ProgressHandler>();
        parts.stayingProgressHandler =
            tw.Create("Checking", &model->GetTransform())->AddComponent<Content::Scripts::Cafe::Progress::ProgressHandler>();
        parts.noSpacePopup = r.popup = tw.Create("NoSpace", &model->GetTransform())
                                           ->AddComponent<Content::Scripts::Cafe::View::Popup>(
                                               Content::Scripts::Cafe::View::Popup::Settings{});
        r.pile = tw.Create("Pile", &model->GetTransform())->AddComponent<Content::Scripts::Cafe::Currency::GridCurrencyStorage>();
        r.pile->SetData(&pileConfig, &kinds.money, 4, 3, 3);
        r.pile->Construct(*storage, &kinds.templates);
        parts.currencyStorage = r.pile;
        r.area = go->AddComponent<ReceptionArea>();
        // Same order as in MakeDining: parts, marker and model, the base class's Construct, then
        // the area's own.
        r.area->SetReceptionData(parts);
        r.area->SetData(MakeMarker(config, &go->GetTransform()), &model->GetTransform());
        r.area->BaseArea::Construct(*storage);
        r.area->Construct(*visitors, *cafe, Experience(), nullptr, haptic);
        areas.push_back(r.area);
        return r;
    }

    // Loads every area made so far from the save, in the order made.
    void LoadCafe() {
        // Save entries have to be written before this call, and an area made later is not loaded
        // by it.
        cafe->SetData(nullptr, areas);
        cafe->LoadCafe();
    }

    // A carried stack of `count` items of `kind`.
    Content::Scripts::Cafe::Storage::FoodStackStorage* Carried(int count, const Content::Scripts::SO::ResourceItemSO& kind) {
        auto* stack = tw.Create("Carried")->AddComponent<Content::Scripts::Cafe::Storage::FoodStackStorage>();
        stack->Construct(storage, nullptr, &kinds.templates);
        // The room is 10 whatever `count` is, so `count` should not go above that. Construct has
        // to come first, as spawning the items needs the templates.
        stack->Init(10, &kind);
        for (int i = 0; i < count; ++i) stack->SpawnAndAdd();
        return stack;
    }

    // `id` is the marker's save id, without the "Area " put before the object's name. The result
    // refers into the save and is not a copy, so read it after the change it should show.
    Content::Scripts::Save::SavesDataObject::AreaSaveDatass::AreaData& Saved(const std::string& id) {
        return Save().AreaDatas().GetData(id);
    }
};

}  // namespace CafeTest
