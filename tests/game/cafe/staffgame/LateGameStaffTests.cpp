/*
 * Runs the shipped cafe with its openable areas bought and waits until each cook, waiter and seat
 * has been seen in use at least once. The areas are collected from the cafe by type, then their
 * number and pairing are checked before any time passes. One loop then steps the game and ticks
 * off what it sees. The counts must be checked first, because an empty list would pass as
 * finished.
 */
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "game/cafe/area/BaseArea.h"
#include "game/cafe/assistants/Assistant.h"
#include "game/cafe/assistants/KitchenAssistantArea.h"
#include "game/cafe/assistants/WaiterAssistantArea.h"
#include "game/cafe/dining/DiningArea.h"
#include "game/cafe/dining/SittingPlace.h"
#include "game/cafe/fridge/Refrigerator.h"
#include "game/cafe/kitchen/KitchenArea.h"
#include "game/cafe/storage/FoodStackStorage.h"
#include "support/ShippedGameTest.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using namespace Content::Scripts;

class LateGameStaffTest : public TestSupport::ShippedCafeTest {};

// The shipped cafe with everything bought: every cook reaches the refrigerator and its kitchen and
// cooks, both waiters carry dishes, and visitors walk from the gate to every one of the 16 seats.
TEST_F(LateGameStaffTest, EveryCookWaiterAndSeatOfTheFullCafeIsReached) {
    // Bought directly, without money or a marker; areas already open are skipped so they are not
    // bought twice.
    for (Cafe::Area::BaseArea* a : cafe->OpenableAreas())
        if (!a->IsPurchased()) a->Purchase();
    // Comes after the purchases, so nothing done while buying can replace the state given here.
    for (Cafe::Area::BaseArea* a : *cafe->GetAreas<Cafe::Area::Refrigerator>())
        static_cast<Cafe::Area::Refrigerator*>(a)->Init({a->SaveID(), true, 400, 0, 0});

    std::vector<Cafe::Area::KitchenAssistantArea*> cooks;
    for (Cafe::Area::BaseArea* a : *cafe->GetAreas<Cafe::Area::KitchenAssistantArea>())
        cooks.push_back(static_cast<Cafe::Area::KitchenAssistantArea*>(a));
    std::vector<Cafe::Area::WaiterAssistantArea*> waiters;
    for (Cafe::Area::BaseArea* a : *cafe->GetAreas<Cafe::Area::WaiterAssistantArea>())
        waiters.push_back(static_cast<Cafe::Area::WaiterAssistantArea*>(a));
    std::vector<Cafe::Area::SittingPlace*> seats;
    for (Cafe::Area::BaseArea* a : *cafe->GetAreas<Cafe::Area::DiningArea>())
        for (const auto& s : static_cast<Cafe::Area::DiningArea*>(a)->Places()) seats.push_back(s.Get());
    ASSERT_EQ(cafe->GetAreas<Cafe::Area::KitchenArea>()->size(), 3u);
    ASSERT_EQ(cooks.size(), 3u);
    ASSERT_EQ(waiters.size(), 2u);
    ASSERT_EQ(seats.size(), 16u);
    // A set drops duplicates, so two cooks sharing a kitchen would leave fewer than three entries.
    // The waiters' counters are checked the same way.
    std::set<const Cafe::Area::KitchenArea*> kitchens;
    for (auto* c : cooks) {
        ASSERT_NE(c->AssistantInstance(), nullptr);
        ASSERT_NE(c->Kitchen(), nullptr);
        kitchens.insert(c->Kitchen());
    }
    EXPECT_EQ(kitchens.size(), 3u) << "one cook per kitchen";
    std::set<const Cafe::Storage::FoodStackStorage*> counters;
    for (auto* w : waiters) {
        ASSERT_NE(w->AssistantInstance(), nullptr);
        counters.insert(w->ReadyFoodStorage());
    }
    EXPECT_EQ(counters.size(), 2u) << "each waiter serves a counter of its own";

    // One flag per entry, in the same order as the lists above. A flag once set stays set, so the
    // cooks need not all cook at the same moment, nor all the seats be full together.
    std::vector<bool> cooked(cooks.size()), carried(waiters.size()), seated(seats.size());
    auto all = [](const std::vector<bool>& v) {
        for (bool b : v)
            if (!b) return false;
        return true;
    };
    // The condition does the watching as well: it runs as the game steps, up to 14400 steps, and
    // ends the wait once every flag is set.
    const int frames = tw.StepUntil(
        [&] {
            for (size_t i = 0; i < cooks.size(); ++i)
                cooked[i] = cooked[i] ||
                            cooks[i]->AssistantInstance()->Animations().GetAnimator()->GetBool("Cooking");
            for (size_t i = 0; i < waiters.size(); ++i)
                carried[i] = carried[i] || waiters[i]->AssistantInstance()->Storage()->Count() > 0;
            for (size_t i = 0; i < seats.size(); ++i) seated[i] = seated[i] || seats[i]->CurrentVisitor() != nullptr;
            return all(cooked) && all(carried) && all(seated);
        },
        60 * 240);
    // Checked one by one before the frame count, so a run that times out names the cook, waiter or
    // seat that was never reached.
    for (size_t i = 0; i < cooks.size(); ++i) EXPECT_TRUE(cooked[i]) << cooks[i]->SaveID();
    for (size_t i = 0; i < waiters.size(); ++i) EXPECT_TRUE(carried[i]) << waiters[i]->SaveID();
    for (size_t i = 0; i < seats.size(); ++i)
        EXPECT_TRUE(seated[i]) << "seat " << i << " of " << seats[i]->GetTransform().Parent()->GetGameObject().Name();
    EXPECT_GE(frames, 0);
}

}  // namespace
