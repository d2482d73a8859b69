// The real game started headless with the shipped assets: the player, steered with the on-screen
// stick, cooks at the first kitchen and pays a marker off; cooks, seats a visitor at the reception,
// serves it and picks up what it paid.

#include "engine/core/World.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cafe/area/BaseArea.h"
#include "game/cafe/dining/DiningArea.h"
#include "game/cafe/dining/SittingPlace.h"
#include "game/cafe/items/InputTrigger.h"
#include "game/cafe/reception/ReceptionArea.h"
#include "game/cafe/visitors/Visitor.h"
#include "game/cafe/visitors/VisitorsService.h"
#include "game/cafe/items/FoodDispenser.h"
#include "game/items/GridCurrencyStorage.h"
#include "game/cafe/kitchen/KitchenArea.h"
#include "game/cafe/marker/Marker.h"
#include "game/config/MarkerSO.h"
#include "game/cafe/player/PlayerCaffe.h"
#include "game/cafe/ui/MainScreenView.h"
#include "game/cafe/ui/UIResourceView.h"
#include "game/cafe/storage/FoodStackStorage.h"
#include "game/cafe/view/Popup.h"
#include "game/items/ResourceItem.h"
#include "support/ShippedGameTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using namespace Content::Scripts;
using SO::EResourceType;

class CafeGameTest : public TestSupport::ShippedCafeTest {};

TEST_F(CafeGameTest, TheStickWalksThePlayerToCookAndBuy) {
    auto* kitchen = dynamic_cast<Cafe::Area::KitchenArea*>(Area("Kitchen1"));
    ASSERT_NE(kitchen, nullptr);
    ASSERT_TRUE(kitchen->IsPurchased());  // the first kitchen opens by itself
    Save().Resources().SetAmount(EResourceType::RawFish, 3);
    Save().Resources().SetAmount(EResourceType::Money, 45);

    const Engine::Vector3 start = player->GetTransform().Position();
    ASSERT_TRUE(WalkTo(kitchen->CookingPoint()->Position()));
    EXPECT_GT(glm::length(player->GetTransform().Position() - start), 5.0f);
    ASSERT_GE(tw.StepUntil([&] { return Save().Resources().GetAmount(EResourceType::RawFish) == 0 &&
                                        kitchen->OutputStorage()->Count() > 0; },
                           60 * 15),
              0);
    // The cooked fish go onto the player's arms at the counter's pick-up spot.
    Engine::Transform* pickUp = nullptr;
    for (auto* d : tw.World().FindObjectsOfType<Cafe::Items::FoodDispenser>())
        if (d->GetTransform().IsChildOf(kitchen->GetTransform())) pickUp = &d->GetTransform();
    ASSERT_NE(pickUp, nullptr);
    const int cooked = kitchen->OutputStorage()->Count();
    ASSERT_TRUE(WalkTo(pickUp->Position()));
    ASSERT_GE(tw.StepUntil([&] { return player->Storage()->Count() == cooked; }, 60 * 5), 0);
    EXPECT_EQ(kitchen->OutputStorage()->Count(), 0);
    Cafe::Area::BaseArea* plants = Area("Plants");
    ASSERT_NE(plants, nullptr);
    ASSERT_FALSE(plants->IsPurchased());
    ASSERT_TRUE(WalkTo(plants->BuyMarker()->GetTransform().Position(), 0.4f));
    ASSERT_GE(tw.StepUntil([&] { return plants->IsPurchased(); }, 60 * 10), 0);
    EXPECT_TRUE(Save().AreaDatas().GetData("Plants").IsPurchased());
    EXPECT_EQ(Save().Resources().GetAmount(EResourceType::Money), 45 - plants->BuyMarker()->Config()->Cost);
    // The top bar shows what the wallet holds.
    tw.Step();
    auto* hud = tw.World().FindObjectOfType<UI::MainScreenView>();
    ASSERT_NE(hud, nullptr);
    ASSERT_FALSE(hud->ResourceViews().empty());
    UI::UIResourceView* money = hud->ResourceViews().front().Get();
    ASSERT_EQ(money->ResourceType(), EResourceType::Money);
    EXPECT_EQ(money->AmountText()->GetText(), std::to_string(Save().Resources().GetAmount(EResourceType::Money)));

    // Walking over the money pile flies all of it into the wallet.
    // The starting pile on the floor (the reception's and tables' piles are still empty).
    Cafe::Currency::GridCurrencyStorage* pile = nullptr;
    for (auto* p : tw.World().FindObjectsOfType<Cafe::Currency::GridCurrencyStorage>())
        if (p->StoredAmount() > 0) pile = p;
    ASSERT_NE(pile, nullptr);
    const int before = Save().Resources().GetAmount(EResourceType::Money);
    const int inPile = pile->StoredAmount();
    ASSERT_GT(inPile, 0);
    ASSERT_TRUE(WalkTo(pile->GetTransform().Position(), 0.2f));
    ASSERT_GE(tw.StepUntil([&] { return Save().Resources().GetAmount(EResourceType::Money) == before + inPile; },
                           60 * 10),
              0);
}

TEST_F(CafeGameTest, TheBarOverTheGrillFillsWhileAFishCooks) {
    auto* kitchen = dynamic_cast<Cafe::Area::KitchenArea*>(Area("Kitchen1"));
    ASSERT_NE(kitchen, nullptr);
    Engine::Image* fill = nullptr;
    for (auto* image : tw.World().FindObjectsOfType<Engine::Image>(true))
        if (image->GetGameObject().Name() == "Fill" && image->GetTransform().IsChildOf(kitchen->GetTransform()))
            fill = image;
    ASSERT_NE(fill, nullptr) << "the kitchen has its cooking bar";
    Save().Resources().SetAmount(EResourceType::RawFish, 1);
    ASSERT_TRUE(WalkTo(kitchen->CookingPoint()->Position()));
    // While the fish cooks the bar grows; it never overflows.
    float most = 0.0f;
    const int frames = tw.StepUntil([&] {
        most = std::max(most, fill->FillAmount());
        EXPECT_LE(fill->FillAmount(), 1.0f);
        return kitchen->OutputStorage()->Count() == 1;
    }, 60 * 15);
    ASSERT_GE(frames, 0);
    EXPECT_GT(most, 0.5f);
}

TEST_F(CafeGameTest, APlayerCooksSeatsAVisitorServesItAndCollectsWhatItPaid) {
    auto* kitchen = dynamic_cast<Cafe::Area::KitchenArea*>(Area("Kitchen1"));
    auto* reception = dynamic_cast<Cafe::Area::ReceptionArea*>(Area("Reception"));
    auto* dining = dynamic_cast<Cafe::Area::DiningArea*>(Area("Dining1"));
    ASSERT_NE(kitchen, nullptr);
    ASSERT_NE(reception, nullptr);
    ASSERT_NE(dining, nullptr);
    // The first kitchen, the reception and the first table open by themselves.
    ASSERT_TRUE(reception->IsPurchased());
    ASSERT_TRUE(dining->IsPurchased());
    Save().Resources().SetAmount(EResourceType::RawFish, 4);

    // Cook, then take the dishes at the counter.
    ASSERT_TRUE(WalkTo(kitchen->CookingPoint()->Position()));
    ASSERT_GE(tw.StepUntil([&] { return kitchen->OutputStorage()->Count() >= 3; }, 60 * 20), 0);
    Engine::Transform* pickUp = nullptr;
    for (auto* d : tw.World().FindObjectsOfType<Cafe::Items::FoodDispenser>())
        if (d->GetTransform().IsChildOf(kitchen->GetTransform())) pickUp = &d->GetTransform();
    ASSERT_NE(pickUp, nullptr);
    ASSERT_TRUE(WalkTo(pickUp->Position()));
    ASSERT_GE(tw.StepUntil([&] { return player->Storage()->Count() >= 3; }, 60 * 5), 0);

    // Visitors have come in through the gate and wait in line; standing at the reception seats one.
    auto* visitors = tw.World().FindObjectOfType<Cafe::Visitors::VisitorsService>();
    ASSERT_NE(visitors, nullptr);
    ASSERT_TRUE(WalkTo(reception->Trigger()->GetTransform().Position(), 0.3f));
    ASSERT_GE(tw.StepUntil([&] { return dining->BusyPlace() != nullptr; }, 60 * 15), 0);
    Cafe::Area::SittingPlace* seat = dining->BusyPlace();
    EXPECT_GT(reception->CurrencyStorage()->StoredAmount(), 0);
    const int carried = player->Storage()->Count();
    const int before = Save().Resources().GetAmount(EResourceType::Money);
    // Off to the table before a second visitor is sent; the first walks round the tables to its
    // chair and sits down, and the dishes go onto its plate.
    const Engine::Vector3 table = dining->GetTransform().Position();
    ASSERT_TRUE(WalkTo(table + Engine::Vector3{0.0f, 0.0f, -1.1f}, 0.3f));
    ASSERT_GE(tw.StepUntil([&] { return seat->CurrentVisitor() != nullptr; }, 60 * 20), 0);
    EXPECT_EQ(Save().AreaDatas().GetData("Dining1").Visitors, 1);
    const int wanted = seat->Storage()->Capacity();
    const int reward = seat->RewardAmount();
    ASSERT_GT(wanted, 0);
    ASSERT_GT(reward, 0);
    ASSERT_GE(tw.StepUntil([&] { return player->Storage()->Count() == carried - wanted; }, 60 * 5), 0);
    ASSERT_GE(tw.StepUntil([&] { return seat->CurrentVisitor() == nullptr; }, 60 * 20), 0);
    EXPECT_EQ(Save().AreaDatas().GetData("Dining1").Visitors, 0);
    EXPECT_EQ(Save().AreaDatas().GetData("Dining1").OutputResources, reward);
    ASSERT_TRUE(WalkTo(dining->CurrencyStorage()->GetTransform().Position(), 0.2f));
    ASSERT_GE(tw.StepUntil([&] { return Save().Resources().GetAmount(EResourceType::Money) >= before + reward; },
                           60 * 10),
              0);
    EXPECT_EQ(dining->CurrencyStorage()->StoredAmount(), 0);
    EXPECT_EQ(Save().AreaDatas().GetData("Dining1").OutputResources, 0);
}

// The walkable floor is baked once the bought areas stand, and again when one is bought: walkers
// go round the tables, and the gate in the land-side railing lets them in.
TEST_F(CafeGameTest, TheFloorIsBakedRoundTheBoughtTablesAndAgainAfterAPurchase) {
    auto& navigation = tw.World().GetSystem<Engine::NavigationSystem>();
    ASSERT_TRUE(navigation.IsBuilt());
    auto onFloor = [&](const Engine::Vector3& p) {
        Engine::Vector3 hit;
        return navigation.SamplePosition(p, 0.05f, hit);
    };
    auto tableOf = [](Cafe::Area::DiningArea& area) {
        return area.Places()[0]->SittingPoint()->Position() + area.Places()[0]->SittingPoint()->Forward() * 1.0f;
    };
    auto* first = dynamic_cast<Cafe::Area::DiningArea*>(Area("Dining1"));
    auto* second = dynamic_cast<Cafe::Area::DiningArea*>(Area("Dining2"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(onFloor(tableOf(*first)));
    EXPECT_TRUE(onFloor(tableOf(*second)));  // not bought yet: nothing stands there
    for (const auto& seat : first->Places()) EXPECT_TRUE(onFloor(seat->ArrivePoint()->Position()));
    auto* visitors = tw.World().FindObjectOfType<Cafe::Visitors::VisitorsService>();
    ASSERT_NE(visitors, nullptr);
    EXPECT_TRUE(onFloor(visitors->Queue()->GetNextPosition(0)));

    second->Purchase();
    EXPECT_FALSE(onFloor(tableOf(*second)));
    for (const auto& seat : second->Places()) EXPECT_TRUE(onFloor(seat->ArrivePoint()->Position()));
}

// Tables and chairs are furniture, not scenery: pushing the stick into one stops the player at its edge.
TEST_F(CafeGameTest, ThePlayerStopsAtATableAndAChairInsteadOfWalkingThrough) {
    auto* dining = dynamic_cast<Cafe::Area::DiningArea*>(Area("Dining1"));
    ASSERT_NE(dining, nullptr);
    ASSERT_TRUE(dining->IsPurchased());
    const Cafe::Area::SittingPlace* seat = dining->Places()[0].Get();
    ASSERT_NE(seat, nullptr);
    const Engine::Vector3 chair = seat->SittingPoint()->Position();
    const Engine::Vector3 table = chair + seat->SittingPoint()->Forward() * 1.0f;
    struct Case {
        Engine::Vector3 target;
        Engine::Vector3 approach;  // from this side, world units off the target
        float keepOff;             // the least distance the player stays away, centre to centre
        const char* what;
    };
    for (const Case& c : {Case{table, {0.0f, 0.0f, 1.6f}, 0.6f, "the table, from the kitchen side"},
                          Case{chair, {0.0f, 0.0f, 1.6f}, 0.45f, "a chair, from the kitchen side"}}) {
        ASSERT_TRUE(WalkTo(c.target + c.approach, 0.3f)) << c.what;
        // Push straight at it for two seconds.
        EXPECT_FALSE(WalkTo(c.target, 0.1f, 120)) << c.what << ": walked onto it";
        Engine::Vector3 off = player->GetTransform().Position() - c.target;
        off.y = 0.0f;
        EXPECT_GT(glm::length(off), c.keepOff) << c.what;
    }
}

// The carried stack reads item by item, and a full one shows its sign over the player's head.
TEST_F(CafeGameTest, AFullCarriedStackShowsItsSignAndItsItemsStandApart) {
    Cafe::Storage::FoodStackStorage* arms = player->Storage();
    ASSERT_NE(arms, nullptr);
    Engine::Transform* sign = player->GetTransform().Find("FullSign");
    ASSERT_NE(sign, nullptr);
    auto* popup = sign->GetGameObject().GetComponent<Cafe::View::Popup>();
    ASSERT_NE(popup, nullptr);
    tw.Step();
    EXPECT_FALSE(popup->IsShown());
    while (arms->HasEmptySpace()) arms->SpawnAndAdd();
    tw.Step(30);
    EXPECT_TRUE(popup->IsShown());
    ASSERT_GE(arms->Count(), 2);
    const auto& items = arms->StoredFood();
    const float step = items[1]->GetTransform().LocalPosition().y - items[0]->GetTransform().LocalPosition().y;
    EXPECT_GT(step, items[0]->GetMeshSize().y + 0.02f) << "items touch: the stack reads as one block";
    arms->RemovePreviousFood();
    tw.Step(30);
    EXPECT_FALSE(popup->IsShown());
}

}  // namespace
