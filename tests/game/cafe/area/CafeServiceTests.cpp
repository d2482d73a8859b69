/*
 * These tests load a CafeService over a handful of areas and check which ones it buys, offers,
 * locks or leaves untouched. Load subscribes to the purchase events, constructs the service and
 * runs LoadCafe, after which a test reads marker states, model visibility and the save. Later
 * changes come from added experience or a paid marker, and each makes the service look at its
 * areas again. What the save should already hold at load time has to be written before Load is
 * called.
 */
#include "../AreaTestSupport.h"

#include "engine/tween/Tweens.h"
#include "game/cafe/area/CafeService.h"
#include "game/cafe/kitchen/KitchenArea.h"
#include "game/config/PurchaseAnimationSO.h"

#include <gtest/gtest.h>

#include <map>

using Content::Scripts::Cafe::Area::BaseArea;
using Content::Scripts::Cafe::Area::CafeService;
using Content::Scripts::Cafe::Area::KitchenArea;
using Content::Scripts::Cafe::Markers::EMarkerState;
using Content::Scripts::SO::EResourceType;

namespace {

class CafeServiceTest : public ::testing::Test, public CafeTest::CafeFixture {
protected:
    // The paying test steps 30 times and then expects the model back at full scale, so this
    // duration must end within those steps.
    CafeServiceTest() { punch.Duration = 0.3f; }

    CafeService* Load(std::vector<BaseArea*> areas) {
        for (BaseArea* a : areas)
            purchaseSubscriptions.push_back(a->OnPurchased.Add([this, a] { ++purchasedEvents[a->SaveID()]; }));
        // Added before LoadCafe because free areas are bought during the load, and a later
        // subscription would miss those events.
        auto* service = tw.Create("Cafe")->AddComponent<CafeService>();
        service->SetData(&punch, std::move(areas));
        service->Construct(Experience(), *storage);
        service->LoadCafe();
        return service;
    }
    // Needs an area that has a marker; MakeArea gives it one.
    static EMarkerState State(BaseArea* a) { return a->BuyMarker()->CurrentState(); }
    static bool ModelShown(BaseArea* a) { return a->ModelHolder()->GetGameObject().ActiveSelf(); }

    Content::Scripts::SO::PurchaseAnimationSO punch;
    std::map<std::string, int> purchasedEvents;
    std::vector<Engine::Subscription> purchaseSubscriptions;
};

TEST_F(CafeServiceTest, AFreshSaveOpensFreeAreasInOnePassOffersLevelOneAndLocksLevelTwo) {
    auto& kitchen1 = Config("Kitchen1", 0);
    // Listed before what it needs: only the re-check after Kitchen1's purchase can open it.
    auto& counter = Config("Counter", 0, 1, 2.0f, {&kitchen1});
    auto& table = Config("Table", 50, 1);
    auto& kitchen2 = Config("Kitchen2", 200, 2);
    auto& terrace = Config("Terrace", 300, 3);
    auto& lamp = Config("Lamp", 20, 1, 2.0f, {&table});
    // The required config is free, but no area is made for it, so nothing ever purchases it and
    // Orphan must stay closed. A cost of zero does not count as a fulfilled requirement.
    auto& orphan = Config("Orphan", 20, 1, 2.0f, {&Config("NotInTheCafe", 0)});
    std::vector<BaseArea*> areas = {MakeArea(counter), MakeArea(kitchen1), MakeArea(table), MakeArea(kitchen2),
                                    MakeArea(terrace), MakeArea(lamp),     MakeArea(orphan)};
    Load(areas);

    struct Expect {
        EMarkerState state;
        bool purchased;
    };
    // Rows follow the order of areas. At shown level 1, Table is on offer, Kitchen2 is one level
    // ahead and shows as locked, and Terrace is two ahead and stays untouched. Lamp has the level
    // but waits for Table, which is not bought yet.
    const Expect expected[] = {{EMarkerState::Hided, true},           {EMarkerState::Hided, true},
                               {EMarkerState::Available, false},      {EMarkerState::Locked, false},
                               {EMarkerState::NonInitialized, false}, {EMarkerState::NonInitialized, false},
                               {EMarkerState::NonInitialized, false}};
    for (size_t i = 0; i < areas.size(); ++i) {
        EXPECT_EQ(State(areas[i]), expected[i].state) << areas[i]->SaveID();
        EXPECT_EQ(areas[i]->IsPurchased(), expected[i].purchased) << areas[i]->SaveID();
        EXPECT_EQ(ModelShown(areas[i]), expected[i].purchased) << areas[i]->SaveID();
        // The save must agree with the area for the unpurchased ones too, so loading may not mark
        // anything as bought by accident.
        EXPECT_EQ(Save().AreaDatas().GetData(areas[i]->SaveID()).IsPurchased(), expected[i].purchased);
    }
    // Exactly one event each: the repeated pass that opens Counter must not buy Kitchen1 a second
    // time.
    EXPECT_EQ(purchasedEvents["Kitchen1"], 1);
    EXPECT_EQ(purchasedEvents["Counter"], 1);
}

TEST_F(CafeServiceTest, ReachingALevelOffersItsLockedMarkersAndLocksTheNextLevels) {
    std::vector<BaseArea*> areas = {MakeArea(Config("A", 10, 1)), MakeArea(Config("B", 10, 2)),
                                    MakeArea(Config("C", 10, 3)), MakeArea(Config("D", 10, 4))};
    Load(areas);
    EXPECT_EQ(State(areas[1]), EMarkerState::Locked);
    EXPECT_EQ(State(areas[2]), EMarkerState::NonInitialized);

    // The first level takes 100 experience, so this fills it exactly. B moves from locked to
    // available, C becomes the next level and locks, and D, still two levels ahead, does not
    // change.
    Experience().Add(100);  // shown level 2
    EXPECT_EQ(State(areas[0]), EMarkerState::Available);
    EXPECT_EQ(State(areas[1]), EMarkerState::Available);
    EXPECT_EQ(State(areas[2]), EMarkerState::Locked);
    EXPECT_EQ(State(areas[3]), EMarkerState::NonInitialized);
}

TEST_F(CafeServiceTest, AnAreaPurchasedInTheSaveLoadsShownWithoutPunchOrEvent) {
    // Written before Load, since the service takes the purchased state from the save while
    // loading.
    Save().AreaDatas().SetPurchased("Table", true);
    BaseArea* table = MakeArea(Config("Table", 50));
    Load({table});
    EXPECT_TRUE(table->IsPurchased());
    EXPECT_TRUE(ModelShown(table));
    // Indexing a missing key in the map creates it with zero, so this also holds when no event was
    // ever counted.
    EXPECT_EQ(purchasedEvents["Table"], 0);
    // A marker whose area was already bought is never started, unlike one paid during play, which
    // ends as Hided.
    EXPECT_EQ(State(table), EMarkerState::NonInitialized);
    EXPECT_EQ(Engine::Tweens::Kill(table->ModelHolder()->GetGameObject()), 0);  // no punch running
}

TEST_F(CafeServiceTest, PayingAMarkerBuysTheAreaWithItsPunchAndOpensWhatItUnlocked) {
    auto& table = Config("Table", 40, 1, 0.4f);
    BaseArea* tableArea = MakeArea(table);
    BaseArea* lamp = MakeArea(Config("Lamp", 0, 1, 2.0f, {&table}));
    Load({tableArea, lamp});
    // Set after Load, yet the wallet sees it because both work on the same save: 100 less the cost
    // of 40 leaves 60.
    Save().Resources().SetAmount(EResourceType::Money, 100);
    // Lamp costs nothing, so only the missing Table purchase holds it back here.
    EXPECT_FALSE(lamp->IsPurchased());

    tableArea->BuyMarker()->StartProgress();
    // The wait is bounded at 600 steps, and a negative result ends the test here instead of
    // letting the later checks run on an unpaid area.
    ASSERT_GE(tw.StepUntil([&] { return tableArea->IsPurchased(); }, 600), 0);
    EXPECT_EQ(wallet.GetAmount(EResourceType::Money), 60);
    EXPECT_EQ(State(tableArea), EMarkerState::Hided);
    EXPECT_TRUE(lamp->IsPurchased());  // free, opened by the re-check after the purchase
    EXPECT_EQ(purchasedEvents["Table"], 1);

    Engine::Transform* model = tableArea->ModelHolder();
    bool punched = false;
    for (int i = 0; i < 30; ++i) {
        tw.Step();
        // Sampled after each step because the punch returns to full scale; looking only at the end
        // could not tell a finished punch from one that never ran.
        punched |= model->LocalScale().y != 1.0f;
    }
    EXPECT_TRUE(punched);
    EXPECT_EQ(model->LocalScale(), Engine::Vector3(1.0f));
}

TEST_F(CafeServiceTest, LookupsFollowTheRegistryOrder) {
    auto& k1 = Config("Kitchen1", 100);
    auto& k2 = Config("Kitchen2", 100);
    auto& deco = Config("Deco", 100);
    // Kitchen1 is registered first but left unpurchased, so the search has to pass over it and
    // stop at Kitchen2.
    Save().AreaDatas().SetPurchased("Kitchen2", true);
    Save().AreaDatas().SetPurchased("Kitchen3", true);
    KitchenArea* kitchen1 = MakeArea<KitchenArea>(k1);
    KitchenArea* kitchen2 = MakeArea<KitchenArea>(k2);
    KitchenArea* kitchen3 = MakeArea<KitchenArea>(Config("Kitchen3", 100));
    BaseArea* decoArea = MakeArea(deco);
    CafeService* cafe = Load({kitchen1, kitchen2, kitchen3, decoArea});

    ASSERT_NE(cafe->GetAreas<KitchenArea>(), nullptr);
    EXPECT_EQ(cafe->GetAreas<KitchenArea>()->size(), 3u);
    // Deco is registered and is of this very type, yet the lookup gives null rather than a list,
    // so callers have to check the result before using it.
    EXPECT_EQ(cafe->GetAreas<Content::Scripts::Cafe::Area::SimplePurchasableObject>(), nullptr);
    EXPECT_EQ(cafe->GetAvailableKitchen(), kitchen2);  // the first purchased one
    // An automatic kitchen no longer counts as available, which moves the answer to the next
    // purchased one and finally to null.
    kitchen2->MakeAutomatic(nullptr);
    EXPECT_EQ(cafe->GetAvailableKitchen(), kitchen3);
    kitchen3->MakeAutomatic(nullptr);
    EXPECT_EQ(cafe->GetAvailableKitchen(), nullptr);

    EXPECT_EQ(cafe->GetAreaByMarker(&deco), decoArea);
    EXPECT_EQ(cafe->GetAreaByMarker(&k1), kitchen1);  // purchased or not
    // The lookup goes by the address of the config, so a copy with an equal SaveID finds nothing.
    Content::Scripts::SO::MarkerSO stranger = deco;     // same values, another config
    EXPECT_EQ(cafe->GetAreaByMarker(&stranger), nullptr);
    EXPECT_EQ(cafe->GetAreaByMarker(nullptr), nullptr);
}

}  // namespace
