/*
 * Runs one passive batch in the shipped cafe and checks that stock, counter, table money,
 * reception money and save agree with each other. A probe component placed in the cafe scene
 * receives the services from the container, so the batch runs on the cafe's own wiring and not on
 * a service built by hand. The test first buys the areas it needs and stocks the refrigerator,
 * then notes the amounts, runs the batch and compares. Most expectations are differences or are
 * computed from the cafe's own values, because the shipped tuning decides prices and free space.
 */
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/di/Injectable.h"
#include "game/GameSetup.h"
#include "game/cafe/area/BaseArea.h"
#include "game/cafe/dining/DiningArea.h"
#include "game/cafe/dining/SittingPlace.h"
#include "game/cafe/fridge/Refrigerator.h"
#include "game/cafe/kitchen/KitchenArea.h"
#include "game/cafe/marker/Marker.h"
#include "game/cafe/passive/PassiveCafeService.h"
#include "game/cafe/reception/ReceptionArea.h"
#include "game/cafe/storage/FoodStackStorage.h"
#include "game/config/MarkerSO.h"
#include "game/economy/ExperienceService.h"
#include "game/frame/save/SavesDataObject.h"
#include "game/frame/scopes/SceneContext.h"
#include "game/frame/storage/StorageService.h"
#include "game/items/GridCurrencyStorage.h"
#include "support/ShippedGameTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

using namespace Content::Scripts;

// Asks the cafe's container for the passive service the way the return settlement does.
class PassiveProbe : public Engine::Injectable<PassiveProbe> {
public:
    // The probe keeps addresses only and owns none of the services, so they are usable no longer
    // than the cafe that supplied them.
    void Construct(Services::Caffe::PassiveCafeService& service, Services::ExperienceService& levels,
                   Storage::StorageService& saves) {
        passive = &service;
        experience = &levels;
        storage = &saves;
    }
    // Stays null until the container has called Construct; the test asserts on it before using the
    // probe.
    Services::Caffe::PassiveCafeService* passive = nullptr;
    Services::ExperienceService* experience = nullptr;
    Storage::StorageService* storage = nullptr;
};

class PassiveShippedCafeTest : public TestSupport::ShippedCafeTest {
protected:
    void AddContent(GameSetup& game) override {
        // The callback adds the probe while the cafe's content is being made, which lets the
        // container inject it along with the rest of the scene.
        game.AddCafeContent([](Scopes::SceneContext& scene) {
            scene.World.CreateGameObject("PassiveProbe")->AddComponent<PassiveProbe>();
        });
    }
};

// The shipped cafe, bought up to one cook, one waiter and the host, a stocked refrigerator.
TEST_F(PassiveShippedCafeTest, TheShippedCafeRunsOneBatchThroughItsOwnServices) {
    auto* probe = tw.World().FindObjectOfType<PassiveProbe>();
    ASSERT_TRUE(probe && probe->passive);
    for (const char* id : {"Kitchen1", "Reception", "Dining1", "Dining2", "Refrigerator", "KitchenAssistant1", "Waiter1",
                           "ReceptionAssistant"}) {
        Cafe::Area::BaseArea* a = Area(id);
        ASSERT_NE(a, nullptr) << id;
        // Areas that the shipped start already gives the player are left as they are; only the
        // missing ones are bought.
        if (!a->IsPurchased()) a->Purchase();
    }
    auto* fridge = dynamic_cast<Cafe::Area::Refrigerator*>(Area("Refrigerator"));
    auto* grill = dynamic_cast<Cafe::Area::KitchenArea*>(Area("Kitchen1"));
    auto* desk = dynamic_cast<Cafe::Area::ReceptionArea*>(Area("Reception"));
    ASSERT_TRUE(fridge && grill && desk);
    // Hiring the cook and the host is what turns the kitchen and the reception automatic, and the
    // batch figures below depend on both.
    ASSERT_TRUE(grill->IsAutomatic());
    ASSERT_TRUE(desk->IsAutomatic());
    // Fifty raw fish are more than the 9 that one cook uses at this level, so the refrigerator
    // does not limit the batch.
    fridge->Init({"Refrigerator", true, 50, 0, 0});
    ASSERT_EQ(probe->experience->CurrentLevel(), 0);

    int freeSeats = 0;
    int tableMoney = 0;
    for (const char* id : {"Dining1", "Dining2"}) {
        auto* d = dynamic_cast<Cafe::Area::DiningArea*>(Area(id));
        tableMoney += d->CurrencyStorage()->StoredAmount();
        // Free seats are counted before the batch; with none free, the check that each seat has a
        // visitor would prove nothing.
        for (const auto& seat : d->Places()) freeSeats += seat->IsAvailable() ? 1 : 0;
    }
    ASSERT_GT(freeSeats, 0);
    // Space has to be read before the batch fills it. With room for 7 or more the counter gains 7
    // and the refrigerator ends at 50 - 2 - 7 = 41; with room for 3 it ends at 45.
    const int counterSpace = grill->OutputStorage()->EmptySpaceAmount();
    const int counterBefore = grill->OutputStorage()->Count();
    const int deskBefore = desk->CurrencyStorage()->StoredAmount();

    probe->passive->ProcessPassiveSystem();

    // Level 1 shown: the cook makes 9, the waiter serves 2 of them, the counter takes the rest
    // it has room for.
    const int stocked = std::min(7, counterSpace);
    EXPECT_EQ(grill->OutputStorage()->Count(), counterBefore + stocked);
    EXPECT_EQ(fridge->StoredAmount(), 50 - 2 - stocked);
    Save::SavesDataObject& save = probe->storage->SavesDataObject();
    EXPECT_EQ(save.AreaDatas().GetData("Refrigerator").InputResources, 50 - 2 - stocked);
    // Integer halving with a floor of one: a payment of 20 gives 10 a dish, a payment of 1 still
    // gives 1.
    const int dish = std::max(1, probe->experience->GetVisitorRewardMoney() / 2);
    int tableMoneyAfter = 0;
    for (const char* id : {"Dining1", "Dining2"}) {
        auto* d = dynamic_cast<Cafe::Area::DiningArea*>(Area(id));
        tableMoneyAfter += d->CurrencyStorage()->StoredAmount();
        for (const auto& seat : d->Places()) EXPECT_NE(seat->CurrentVisitor(), nullptr) << id;
        // The saved amount has to match the live pile for each table, not just in total.
        EXPECT_EQ(save.AreaDatas().GetData(id).OutputResources, d->CurrencyStorage()->StoredAmount()) << id;
    }
    EXPECT_EQ(tableMoneyAfter - tableMoney, 2 * dish);
    // The reward is halved and cut for each dish before it is added up: a reward of 5 gives 2 + 2
    // = 4, not 5.
    EXPECT_EQ(desk->CurrencyStorage()->StoredAmount() - deskBefore, 2 * (probe->experience->GetReceptionReward() / 2));
    tw.Step(30);  // and the cafe runs on with its new guests
}

}  // namespace
