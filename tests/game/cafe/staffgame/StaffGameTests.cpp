/*
 * Runs the cafe for up to two minutes without player input and checks that the food chain ends in
 * money on the table's pile. The refrigerator is filled before the staff is bought, then the world
 * is stepped until the first table holds currency. The fridge's stock, the elapsed frames and the
 * player's position then tell how that money came about.
 */
#include "engine/core/World.h"
#include "game/cafe/area/BaseArea.h"
#include "game/cafe/assistants/Assistant.h"
#include "game/cafe/assistants/KitchenAssistantArea.h"
#include "game/cafe/assistants/WaiterAssistantArea.h"
#include "game/cafe/dining/DiningArea.h"
#include "game/cafe/fridge/Refrigerator.h"
#include "game/cafe/kitchen/KitchenArea.h"
#include "game/cafe/marker/Marker.h"
#include "game/cafe/player/PlayerCaffe.h"
#include "game/cafe/storage/FoodStackStorage.h"
#include "game/config/MarkerSO.h"
#include "game/frame/save/SavesDataObject.h"
#include "game/items/GridCurrencyStorage.h"
#include "support/ShippedGameTest.h"

#include <gtest/gtest.h>


namespace {

using namespace Content::Scripts;

class StaffGameTest : public TestSupport::ShippedCafeTest {};

// The shipped cafe with the staff bought: a filled refrigerator, the grill's cook, the waiter and
// the host. Nobody touches the stick.
TEST_F(StaffGameTest, TheStaffServesSeatedVisitorsWhoPayWithoutThePlayerMoving) {
    auto* fridge = dynamic_cast<Cafe::Area::Refrigerator*>(Area("Refrigerator"));
    auto* cook = dynamic_cast<Cafe::Area::KitchenAssistantArea*>(Area("KitchenAssistant1"));
    auto* waiter = dynamic_cast<Cafe::Area::WaiterAssistantArea*>(Area("Waiter1"));
    auto* dining = dynamic_cast<Cafe::Area::DiningArea*>(Area("Dining1"));
    // A failed dynamic_cast gives null, so this catches a missing area as well as one of another
    // type.
    ASSERT_TRUE(fridge && cook && waiter && dining && Area("ReceptionAssistant"));
    // The wait below ends on any amount above 0, so the pile has to start empty.
    ASSERT_EQ(dining->CurrencyStorage()->StoredAmount(), 0);
    fridge->Init({"Refrigerator", true, 12, 0, 0});
    for (const char* id : {"ReceptionAssistant", "KitchenAssistant1", "Waiter1"}) Area(id)->Purchase();
    ASSERT_NE(cook->AssistantInstance(), nullptr);
    ASSERT_NE(waiter->AssistantInstance(), nullptr);
    ASSERT_EQ(static_cast<Cafe::Area::BaseArea*>(cook->Kitchen()), Area("Kitchen1"));

    const Engine::Vector3 playerAt = player->GetTransform().Position();
    // Served dishes are paid onto the table's pile.
    const int frames = tw.StepUntil([&] { return dining->CurrencyStorage()->StoredAmount() > 0; }, 60 * 120);
    // A negative count means the 7200 frames ran out; the message then shows how far the food got.
    ASSERT_GE(frames, 0)
        << "fridge " << fridge->StoredAmount() << ", waiter " << waiter->DebugString() << ", carried "
        << waiter->AssistantInstance()->Storage()->Count();
    EXPECT_GT(frames, 60 * 5);  // fetched, cooked, carried and eaten: not at once
    // Twelve were put in above, so a lower stock shows that the dish drew on the fridge.
    EXPECT_LT(fridge->StoredAmount(), 12);
    EXPECT_EQ(waiter->DebugString().empty(), false);
    EXPECT_LT(Engine::Math::Distance(player->GetTransform().Position(), playerAt), 0.01f);
}

}  // namespace
