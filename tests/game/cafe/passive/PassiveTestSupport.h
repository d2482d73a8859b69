/*
 * Builds a small cafe in memory piece by piece and then starts it, so that a test can run the
 * passive batch on known amounts. The builder methods create an area, wire its parts, write its
 * purchase state and contents into the save and add it to the shared list of areas. Start comes
 * last: it raises the level, loads the areas from that save, makes the reception automatic if
 * asked and creates the service. A kitchen has to exist before the cook or waiter that is tied to
 * it. The counting helpers walk the same list of areas, so they cover whichever tables the test
 * has made.
 */
#pragma once

// A small automated cafe for the passive batch: the dining fixture's visitors, tables and
// reception, plus a walkable floor, a refrigerator, kitchens, cooks and a waiter, all loaded from
// the memory save the way the cafe loads them.

#include "../dining/DiningTestSupport.h"
#include "../assistants/StaffTestSupport.h"

#include "engine/core/Log.h"
#include "engine/nav/NavMeshFloor.h"
#include "engine/nav/NavigationSystem.h"
#include "game/cafe/assistants/KitchenAssistantArea.h"
#include "game/cafe/assistants/WaiterAssistantArea.h"
#include "game/cafe/fridge/Refrigerator.h"
#include "game/cafe/kitchen/KitchenArea.h"
#include "game/cafe/kitchen/KitchenSO.h"
#include "game/cafe/passive/PassiveCafeConfig.h"
#include "game/cafe/passive/PassiveCafeService.h"

#include <deque>
#include <memory>
#include <string>

namespace PassiveTest {

using Content::Scripts::Cafe::Area::DiningArea;
using Content::Scripts::Cafe::Area::KitchenArea;
using Content::Scripts::Cafe::Area::KitchenAssistantArea;
using Content::Scripts::Cafe::Area::Refrigerator;
using Content::Scripts::Cafe::Area::WaiterAssistantArea;
using Content::Scripts::Cafe::Storage::FoodStackStorage;
using Content::Scripts::Services::Caffe::PassiveCafeService;

struct PassiveFixture : CafeTest::DiningFixture {
    Content::Scripts::SO::PassiveCafeConfig config;  // the asset's defaults
    // A deque keeps its elements in place when more are appended at the end. Each kitchen is
    // handed a pointer to its entry, which a growing vector would leave dangling.
    std::deque<Content::Scripts::SO::KitchenSO> kitchenConfigs;
    // Declared after the config and held by the derived struct, so it is destroyed before the
    // config and before the base fixture's storage and cafe.
    std::unique_ptr<PassiveCafeService> passive;

    // Every level: visitors want one dish, pay `money`, the reception earns `receptionReward`.
    PassiveFixture(int money, int receptionReward) : DiningFixture(1, money, receptionReward) {
        // The floor must exist before the navigation build, which the constructor runs at once so
        // that staff have something to walk on.
        tw.Create("Floor")->AddComponent<Engine::NavMeshFloor>()->SetSize({60.0f, 0.0f, 60.0f});
        EXPECT_TRUE(tw.World().GetSystem<Engine::NavigationSystem>().Build());
    }

    // A free marker is paid off as soon as it opens: what stays unbought costs something.
    static int Price(bool purchased) { return purchased ? 0 : 1000; }

    // Areas are bought (or not) in the save before the cafe loads, as after a restart.
    void Bought(const std::string& id, bool purchased = true, int input = 0, int output = 0, int visitors = 0) {
        // Field order in the record is id, purchased, input, output, visitors. What input and
        // output mean depends on the area: raw fish for the refrigerator, cooked fish as a
        // kitchen's output, money as a table's output.
        Save().AreaDatas().SetData({id, purchased, input, output, visitors});
    }

    // A kitchen whose counter holds `cooked` of `capacity` cooked fish.
    KitchenArea* Kitchen(const std::string& id, const Engine::Vector3& at, int capacity, int cooked) {
        Content::Scripts::SO::KitchenSO& kc = kitchenConfigs.emplace_back();
        kc.InputResource = &kinds.raw;
        kc.OutputResource = &kinds.cooked;
        kc.InputCapacity = 8;
        kc.OutputCapacity = capacity;
        kc.ProcessingTime = 1.0f;
        auto* go = tw.Create(("Area " + id).c_str());
        go->GetTransform().SetPosition(at);
        auto* model = tw.Create("Model", &go->GetTransform());
        auto* kitchen = go->AddComponent<KitchenArea>();
        // The price is 0 because a kitchen here is always bought.
        kitchen->SetData(MakeMarker(Config(id, 0), &go->GetTransform()), &model->GetTransform());
        kitchen->Construct(*storage);
        KitchenArea::Parts parts;
        // Makes a child object at a local offset from the kitchen with a food stack on it; input
        // and output sit on opposite sides.
        auto stack = [&](const char* name, const Engine::Vector3& local) {
            auto* s = tw.Create(name, &go->GetTransform());
            s->GetTransform().SetLocalPosition(local);
            auto* food = s->AddComponent<FoodStackStorage>();
            food->Construct(storage, nullptr, &kinds.templates);
            return food;
        };
        parts.inputStorage = stack("Input", {-1.2f, 1.0f, 0.0f});
        parts.outputStorage = stack("Output", {1.2f, 1.0f, 0.0f});
        parts.progressHandler =
            tw.Create("Timer", &go->GetTransform())->AddComponent<Content::Scripts::Cafe::Progress::ProgressHandler>();
        parts.preparingFoodPoint = &tw.Create("Preparing", &go->GetTransform())->GetTransform();
        parts.processingFoodPoint = &tw.Create("Processing", &go->GetTransform())->GetTransform();
        kitchen->SetKitchenData(&kc, parts);
        // The cooked fish go into the save as the kitchen's output and reach the counter only when
        // Start loads the cafe.
        Bought(id, true, 0, cooked);
        areas.push_back(kitchen);
        return kitchen;
    }

    Refrigerator* Fridge(int stored, bool purchased = true) {
        auto* go = tw.Create("Area Refrigerator");
        go->GetTransform().SetPosition({10.0f, 0.0f, 10.0f});
        auto* model = tw.Create("Model", &go->GetTransform());
        auto* fridge = go->AddComponent<Refrigerator>();
        fridge->SetData(MakeMarker(Config("Refrigerator", Price(purchased)), &go->GetTransform()), &model->GetTransform());
        // Refrigerator has a Construct of its own, which hides the one in BaseArea. The cast
        // reaches the base version, and both have to be called.
        static_cast<Content::Scripts::Cafe::Area::BaseArea*>(fridge)->Construct(*storage);
        Refrigerator::Parts parts;
        parts.storedItemConfig = &kinds.raw;
        parts.progressHandler =
            tw.Create("Timer", &go->GetTransform())->AddComponent<Content::Scripts::Cafe::Progress::ProgressHandler>();
        fridge->SetRefrigeratorData(parts);
        fridge->Construct(wallet, nullptr, nullptr, &kinds.templates);
        // The stock is saved as the area's input amount, the same field the tests read back after
        // the batch.
        Bought("Refrigerator", purchased, stored);
        areas.push_back(fridge);
        return fridge;
    }

    // A cook for `kitchen`: once hired, the kitchen is automatic.
    KitchenAssistantArea* Cook(const std::string& id, KitchenArea* kitchen, bool purchased = true) {
        auto* go = tw.Create(("Area " + id).c_str());
        // The cook's area lies 3 units from its kitchen along z, so it follows wherever the test
        // puts the kitchen.
        go->GetTransform().SetPosition(kitchen->GetTransform().Position() + Engine::Vector3{0.0f, 0.0f, 3.0f});
        auto* model = tw.Create("Model", &go->GetTransform());
        auto* area = go->AddComponent<KitchenAssistantArea>();
        area->SetData(MakeMarker(Config(id, Price(purchased)), &go->GetTransform()), &model->GetTransform());
        // As with the refrigerator, the cast picks the base Construct that the area's own overload
        // hides.
        static_cast<Content::Scripts::Cafe::Area::BaseArea*>(area)->Construct(*storage);
        KitchenAssistantArea::Parts parts;
        parts.kitchen = kitchen;
        // The cook's template is made for raw fish, the waiter's below for cooked fish.
        parts.assistantTemplate = StaffTest::AssistantTemplate(&kinds.raw, 5);
        area->SetAssistantData(std::move(parts));
        area->Construct(*cafe, &assetFactory);
        Bought(id, purchased);
        areas.push_back(area);
        return area;
    }

    WaiterAssistantArea* Waiter(const std::string& id, KitchenArea* kitchen, bool purchased = true) {
        auto* go = tw.Create(("Area " + id).c_str());
        go->GetTransform().SetPosition({0.0f, 0.0f, 6.0f});
        auto* model = tw.Create("Model", &go->GetTransform());
        auto* area = go->AddComponent<WaiterAssistantArea>();
        area->SetData(MakeMarker(Config(id, Price(purchased)), &go->GetTransform()), &model->GetTransform());
        static_cast<Content::Scripts::Cafe::Area::BaseArea*>(area)->Construct(*storage);
        WaiterAssistantArea::Parts parts;
        parts.assistantTemplate = StaffTest::AssistantTemplate(&kinds.cooked, 4);
        // The waiter takes dishes from this kitchen's counter, so the kitchen must already have
        // its parts set, as Kitchen leaves it.
        parts.readyFoodStorage = kitchen->OutputStorage();
        area->SetWaiterData(std::move(parts));
        area->Construct(*cafe, &assetFactory);
        Bought(id, purchased);
        areas.push_back(area);
        return area;
    }

    DiningArea* Table(const std::string& id, int seats, bool purchased = true, int seated = 0) {
        DiningArea* d = MakeDining(Config(id, Price(purchased)), seats);
        // The x position grows by 4 units for each area already in the list, which keeps tables
        // from piling up on one spot. With three areas listed the table stands at x = 12.
        d->GetTransform().SetPosition({static_cast<float>(areas.size()) * 4.0f, 0.0f, -6.0f});
        // Visitors already seated are restored from the save; input and output are 0, so a table
        // starts without money unless the test calls Bought again before Start.
        Bought(id, purchased, 0, 0, seated);
        return d;
    }

    Reception Desk(bool automatic) {
        Reception r = MakeReception(Config("Reception", 0));
        Bought("Reception");
        // Only noted here. Start applies it after loading, when the reception has its saved state.
        automaticReception = automatic;
        desk = r.area;
        return r;
    }

    // The cafe start: areas from the save at level `level` (0-based), the host at the desk, then
    // the passive service as the container makes it.
    PassiveCafeService& Start(int level) {
        // Level n takes 100 * n experience from a fresh start, so level 2 adds 200. This must come
        // before loading so that the cafe opens at that level.
        Experience().Add(100 * level);
        LoadCafe();
        if (desk && automaticReception) desk->MakeAutomatic();
        // The fixture owns the service, and the returned reference is good until the fixture ends
        // or Start is called again.
        passive = std::make_unique<PassiveCafeService>(*storage, *cafe, config, Experience(), *visitors);
        return *passive;
    }

    // Areas of other kinds fail the cast and are skipped; tables that were never bought are
    // counted too.
    int TableMoney() const {
        int sum = 0;
        for (auto* a : areas)
            if (auto* d = dynamic_cast<DiningArea*>(a)) sum += d->CurrencyStorage()->StoredAmount();
        return sum;
    }

    // Counts restored visitors as well as those the batch has just seated.
    int SeatedVisitors() const {
        int n = 0;
        for (auto* a : areas)
            if (auto* d = dynamic_cast<DiningArea*>(a))
                for (const auto& s : d->Places()) n += s->CurrentVisitor() ? 1 : 0;
        return n;
    }

    // Null when the test has no reception; Start then skips making it automatic.
    Content::Scripts::Cafe::Area::ReceptionArea* desk = nullptr;
    bool automaticReception = false;
};

}  // namespace PassiveTest
