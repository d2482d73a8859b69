/*
 * Follows a meal through a dining area: a visitor sits down, handed-over items fill the plate, the
 * full plate locks and is eaten, the payment lands in the pile and the seat is free again. All
 * tests but the one about an unbought area write a save entry between making the area and
 * LoadCafe, because loading takes the bought state, money and visitors from it. Time passes only
 * when a test steps the world, so the state right after a hand-over can be checked before the
 * first item is eaten.
 */
#include "DiningTestSupport.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

namespace {

using CafeTest::DiningArea;
using CafeTest::DiningFixture;
using CafeTest::SittingPlace;
using CafeTest::Visitor;

// Hands the carried stack's top item to the area, as the player's hand-over does.
void HandOver(DiningArea& area, Content::Scripts::Cafe::Storage::FoodStackStorage& carried) {
    // Asks the area first, so nothing is tried while no plate is open. The outcome is not
    // returned: a refused item stays on the carried stack, and the tests read that from the
    // counts.
    if (area.CanReceive()) area.TryMoveToReceiver(carried.GetPreviousFood(), carried);
}

SittingPlace& Seat(DiningArea& area, size_t i) { return *area.Places()[i].Get(); }

struct MealCase {
    int levelUps;        // 0: still at the first level
    double expectedEnd;  // seconds from the third item to the payment
};

class DiningMealTest : public ::testing::TestWithParam<MealCase> {};

// Three items, each moved to the eating point (0.25 s), eaten (1 s at the first level, 1.5 s
// after), shrunk away (0.25 s); then the visitor pays and is sent out.
TEST_P(DiningMealTest, ThreeItemsAreEatenOneByOneThenThePlatePays) {
    DiningFixture f(3, 25);
    // 100 points are enough for the first level-up. It happens before the area is made, so the
    // seat must start with the longer time and not merely react to a change.
    if (GetParam().levelUps) f.Experience().Add(100);
    DiningArea* area = f.MakeDining(f.Config("Dining1", 0), 1);
    f.Save().AreaDatas().SetData({"Dining1", true, 0, 0, 0});
    f.LoadCafe();
    EXPECT_FLOAT_EQ(Seat(*area, 0).Timer()->ProcessTime(), GetParam().levelUps ? 1.5f : 1.0f);

    Visitor* visitor = f.factory->SpawnVisitor();
    ASSERT_NE(visitor, nullptr);
    Seat(*area, 0).Init(*visitor);
    EXPECT_EQ(area->CurrentVisitors(), 1);
    EXPECT_EQ(f.Saved("Dining1").Visitors, 1);
    EXPECT_EQ(area->OverallNeededFood(), 3);

    auto* carried = f.Carried(3, f.kinds.cooked);
    for (int i = 0; i < 3; ++i) {
        HandOver(*area, *carried);
        // The wish of three is the plate's capacity, so the lock comes with the third item (i ==
        // 2) and not before.
        EXPECT_EQ(Seat(*area, 0).Storage()->IsLocked(), i == 2) << i;
    }
    EXPECT_EQ(carried->Count(), 0);
    EXPECT_FALSE(area->CanReceive());  // the only plate is locked while its visitor eats
    EXPECT_EQ(area->OverallNeededFood(), 0);

    // The clock starts after the last hand-over, which matches how `expectedEnd` is counted. The
    // wait gives up after 600 steps, and the assertion below then ends the test.
    const double start = Engine::Time::TimeSinceStart();
    const int frames = f.tw.StepUntil([&] { return area->CurrencyStorage()->StoredAmount() > 0; }, 60 * 10);
    ASSERT_GT(frames, 0);
    EXPECT_NEAR(Engine::Time::TimeSinceStart() - start, GetParam().expectedEnd, 0.05);
    // 25 with a modifier of 10: two banknotes, 12 and 13, none of it lost.
    EXPECT_EQ(area->CurrencyStorage()->StoredAmount(), 25);
    EXPECT_EQ(area->CurrencyStorage()->StoredVisuals(), 2);
    EXPECT_EQ(area->CurrencyStorage()->ShownVisuals(), 2);
    EXPECT_EQ(Seat(*area, 0).CurrentVisitor(), nullptr);  // handed back to the visitor service
    EXPECT_TRUE(Seat(*area, 0).IsAvailable());
    EXPECT_EQ(area->CurrentVisitors(), 0);
    const auto& saved = f.Saved("Dining1");
    EXPECT_EQ(saved.Visitors, 0);
    EXPECT_EQ(saved.OutputResources, 25);
    // For a dining area the input count in the save holds the number of banknotes, next to their
    // total value in the output count.
    EXPECT_EQ(saved.InputResources, 2);
}

// At the first level 3 * (0.25 + 1 + 0.25) = 4.5 s, after a level-up 3 * (0.25 + 1.5 + 0.25) = 6
// s.
INSTANTIATE_TEST_SUITE_P(Levels, DiningMealTest,
                         ::testing::Values(MealCase{0, 3 * 1.5}, MealCase{1, 3 * 2.0}));

TEST(DiningAreaTest, TheFirstLevelUpSwitchesEverySeatToTheLongerEatingTime) {
    DiningFixture f;
    DiningArea* area = f.MakeDining(f.Config("Dining1", 0), 2);
    f.Save().AreaDatas().SetData({"Dining1", true, 0, 0, 0});
    f.LoadCafe();
    for (size_t i = 0; i < 2; ++i) EXPECT_FLOAT_EQ(Seat(*area, i).Timer()->ProcessTime(), 1.0f) << i;
    // The level-up comes after loading here, so seats already in use have to pick up the new time.
    // Two seats show that the change reaches more than the first.
    f.Experience().Add(100);
    for (size_t i = 0; i < 2; ++i) EXPECT_FLOAT_EQ(Seat(*area, i).Timer()->ProcessTime(), 1.5f) << i;
}

TEST(DiningAreaTest, PaymentsPutTheRemainderOnTheLastBanknote) {
    struct Case {
        int reward, modifier, banknotes;
    };
    // The number of banknotes is reward / modifier rounded down, but at least one: 25 / 10 gives
    // 2, 39 / 10 gives 3, and 5 / 10 would give 0 and is raised to 1. Each case gets a fresh
    // fixture, so no money carries over.
    for (const Case c : {Case{25, 10, 2}, Case{5, 10, 1}, Case{39, 10, 3}, Case{7, 1, 7}, Case{20, 10, 2}}) {
        DiningFixture f(1, c.reward);
        f.pileConfig.VisualsAmountModifier = c.modifier;
        DiningArea* area = f.MakeDining(f.Config("Dining1", 0), 1);
        f.Save().AreaDatas().SetData({"Dining1", true, 0, 0, 0});
        f.LoadCafe();
        Seat(*area, 0).Init(*f.factory->SpawnVisitor());
        HandOver(*area, *f.Carried(1, f.kinds.cooked));
        // One item takes 1.5 s at the first level, which leaves a second to spare for the payment.
        f.tw.StepSeconds(2.5);
        EXPECT_EQ(area->CurrencyStorage()->StoredAmount(), c.reward) << c.reward << "/" << c.modifier;
        EXPECT_EQ(area->CurrencyStorage()->StoredVisuals(), c.banknotes) << c.reward << "/" << c.modifier;
    }
}

TEST(DiningAreaTest, ItemsFillTheSeatsStrictlyInListOrder) {
    DiningFixture f(2);
    DiningArea* area = f.MakeDining(f.Config("Dining1", 0), 3);
    f.Save().AreaDatas().SetData({"Dining1", true, 0, 0, 0});
    f.LoadCafe();
    // The second seat's visitor sits down first: the first seat still gets served first.
    Seat(*area, 1).Init(*f.factory->SpawnVisitor());
    Seat(*area, 0).Init(*f.factory->SpawnVisitor());
    // Both lookups go by list order too: seat 2 is the only free one, and seat 0 is the first
    // taken one although seat 1 was filled earlier.
    EXPECT_EQ(area->EmptyPlace(), &Seat(*area, 2));
    EXPECT_EQ(area->BusyPlace(), &Seat(*area, 0));
    // Three items for two wishes of two: the first seat takes two and the second gets the one left
    // over.
    auto* carried = f.Carried(3, f.kinds.cooked);
    HandOver(*area, *carried);
    EXPECT_EQ(Seat(*area, 0).Storage()->Count(), 1);
    EXPECT_EQ(Seat(*area, 1).Storage()->Count(), 0);
    HandOver(*area, *carried);
    HandOver(*area, *carried);
    // The first plate went full (its visitor took one item to eat), the rest went to the second.
    EXPECT_TRUE(Seat(*area, 0).Storage()->IsLocked());
    EXPECT_EQ(Seat(*area, 1).Storage()->Count(), 1);
    EXPECT_FALSE(Seat(*area, 1).Storage()->IsLocked());
    // The first seat adds nothing once its visitor is eating; the second still adds its whole wish
    // of 2 although one item lies on its plate.
    EXPECT_EQ(area->OverallNeededFood(), 2);  // the second visitor's order, counted down by the bubble only
    EXPECT_EQ(f.Saved("Dining1").Visitors, 2);
}

TEST(DiningAreaTest, RawFishAndEmptySeatsTakeNothing) {
    DiningFixture f(2);
    DiningArea* area = f.MakeDining(f.Config("Dining1", 0), 2);
    f.Save().AreaDatas().SetData({"Dining1", true, 0, 0, 0});
    f.LoadCafe();
    auto* cooked = f.Carried(1, f.kinds.cooked);
    // Nobody sits: no plate has room.
    HandOver(*area, *cooked);
    EXPECT_EQ(cooked->Count(), 1);
    Seat(*area, 0).Init(*f.factory->SpawnVisitor());
    // The seated visitor wants two items and the plate is empty, so the kind of the item is the
    // only reason left for refusing.
    auto* raw = f.Carried(2, f.kinds.raw);
    HandOver(*area, *raw);
    EXPECT_EQ(raw->Count(), 2);
    EXPECT_EQ(Seat(*area, 0).Storage()->Count(), 0);
    // The same plate then takes the cooked item, which shows that the refused hand-over has not
    // blocked it.
    HandOver(*area, *cooked);
    EXPECT_EQ(cooked->Count(), 0);
    EXPECT_EQ(Seat(*area, 0).Storage()->Count(), 1);
}

TEST(DiningAreaTest, SavedVisitorsSitOnTheFirstSeatsWithFreshMealsAndLeaveTheCountRight) {
    DiningFixture f(1, 10);
    DiningArea* area = f.MakeDining(f.Config("Dining1", 0), 3);
    // In order: bought, 3 banknotes, 30 in money, 2 visitors.
    f.Save().AreaDatas().SetData({"Dining1", true, 3, 30, 2});
    f.LoadCafe();
    EXPECT_EQ(area->CurrentVisitors(), 2);
    ASSERT_NE(Seat(*area, 0).CurrentVisitor(), nullptr);
    ASSERT_NE(Seat(*area, 1).CurrentVisitor(), nullptr);
    EXPECT_NE(Seat(*area, 0).CurrentVisitor(), Seat(*area, 1).CurrentVisitor());
    EXPECT_EQ(Seat(*area, 2).CurrentVisitor(), nullptr);
    // The bare visitor template sets up no animator, so a missing one is accepted; where there is
    // one, its Sitting flag must be on.
    EXPECT_TRUE(Seat(*area, 0).CurrentVisitor()->Animations().GetAnimator() == nullptr ||
                Seat(*area, 0).CurrentVisitor()->Animations().GetAnimator()->GetBool("Sitting"));
    // The save holds only how many visitors there were, not what they ordered, so the plate's
    // capacity comes from a new wish, which is 1 in this fixture.
    EXPECT_EQ(Seat(*area, 0).Storage()->Capacity(), 1);  // a fresh order
    EXPECT_EQ(area->CurrencyStorage()->StoredAmount(), 30);
    EXPECT_EQ(area->CurrencyStorage()->StoredVisuals(), 3);
    // Loading saved nothing: the entry is as it was.
    EXPECT_EQ(f.Saved("Dining1").Visitors, 2);

    HandOver(*area, *f.Carried(1, f.kinds.cooked));
    // A single item needs 1.5 s. One of the two visitors then pays 10 and leaves, which makes 30 +
    // 10 = 40 in the pile and 1 visitor in the save.
    f.tw.StepSeconds(2.0);
    EXPECT_EQ(area->CurrentVisitors(), 1);
    EXPECT_EQ(f.Saved("Dining1").Visitors, 1);
    EXPECT_EQ(f.Saved("Dining1").OutputResources, 40);
}

TEST(DiningAreaTest, MoreSavedVisitorsThanSeatsSeatsOnlyAsManyAsThereAreSeats) {
    DiningFixture f;
    DiningArea* area = f.MakeDining(f.Config("Dining1", 0), 2);
    f.Save().AreaDatas().SetData({"Dining1", true, 0, 0, 5});
    // Has to exist before LoadCafe, because the warning is logged during loading.
    Engine::LogCapture log;
    f.LoadCafe();
    EXPECT_EQ(area->CurrentVisitors(), 2);
    for (size_t i = 0; i < 2; ++i) EXPECT_NE(Seat(*area, i).CurrentVisitor(), nullptr) << i;
    // One warning for the whole area, not one for each of the three visitors without a seat.
    EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.ContainsPrefix("Dining area \"Area Dining1\" has 5 saved visitors but only 2 seats"));
    // The next save writes what fits.
    HandOver(*area, *f.Carried(1, f.kinds.cooked));
    f.tw.StepSeconds(2.0);
    // One of the two seated visitors has left, so 1 is written. Counting down from the saved 5
    // would have given 4.
    EXPECT_EQ(f.Saved("Dining1").Visitors, 1);
}

TEST(DiningAreaTest, AnUnboughtAreaKeepsItsReceiverOffUntilBought) {
    DiningFixture f;
    // With a price of 50 and no entry in the save, the area is still unbought after loading.
    DiningArea* area = f.MakeDining(f.Config("Dining1", 50), 2);
    f.LoadCafe();
    EXPECT_FALSE(area->IsPurchased());
    EXPECT_FALSE(area->ReceiveCollider()->Enabled());
    area->Purchase();
    EXPECT_TRUE(area->ReceiveCollider()->Enabled());
    // The test writes no entry itself, so this one comes from the purchase.
    EXPECT_TRUE(f.Saved("Dining1").IsPurchased());
}

}  // namespace
