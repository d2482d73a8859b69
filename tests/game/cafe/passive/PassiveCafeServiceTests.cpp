#include "PassiveTestSupport.h"


#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace PassiveTest;
using Content::Scripts::Cafe::Area::SittingPlace;

// The automated cafe at level 2 (0-based) with one cook, one waiter, 100 fish in the refrigerator
// and 10 free places on the cook's counter; visitors pay 20 and the reception earns 5.
TEST(PassiveCafeTest, OneCookAndOneWaiterAtLevelTwoServeNineDishesAndStockTen) {
    PassiveFixture f(20, 5);
    Refrigerator* fridge = f.Fridge(100);
    KitchenArea* grill = f.Kitchen("Kitchen1", {-6.0f, 0.0f, 4.0f}, 12, 2);
    KitchenArea* players = f.Kitchen("Kitchen2", {0.0f, 0.0f, 4.0f}, 12, 0);  // nobody cooks here
    f.Cook("KitchenAssistant1", grill);
    f.Waiter("Waiter1", grill);
    DiningArea* small = f.Table("Dining1", 2);
    DiningArea* large = f.Table("Dining2", 3);
    DiningArea* closed = f.Table("Dining3", 4, false);
    auto desk = f.Desk(true);
    PassiveCafeService& passive = f.Start(2);
    ASSERT_TRUE(grill->IsAutomatic());
    Engine::LogCapture log;

    passive.ProcessPassiveSystem();

    EXPECT_EQ(fridge->StoredAmount(), 81);  // 9 served + 10 stocked
    EXPECT_EQ(f.Saved("Refrigerator").InputResources, 81);
    EXPECT_EQ(grill->OutputStorage()->Count(), 12);
    EXPECT_EQ(players->OutputStorage()->Count(), 0);
    // Nine dishes of 10 on the bought tables, one banknote each (10 money a banknote).
    EXPECT_EQ(f.TableMoney(), 90);
    EXPECT_EQ(small->CurrencyStorage()->StoredAmount() % 10, 0);
    EXPECT_EQ(small->CurrencyStorage()->StoredVisuals() + large->CurrencyStorage()->StoredVisuals(), 9);
    EXPECT_EQ(closed->CurrencyStorage()->StoredAmount(), 0);
    // Nine reception rewards of half of 5, and none for the seated visitors: the waiters serve.
    EXPECT_EQ(desk.pile->StoredAmount(), 18);
    EXPECT_EQ(desk.pile->StoredVisuals(), 9);
    // Every free bought seat has a visitor sitting on it, wishing for a dish.
    EXPECT_EQ(f.SeatedVisitors(), 5);
    for (DiningArea* d : {small, large}) {
        EXPECT_EQ(d->CurrentVisitors(), static_cast<int>(d->Places().size()));
        for (const auto& seat : d->Places()) {
            ASSERT_NE(seat->CurrentVisitor(), nullptr);
            EXPECT_LT(Engine::Math::Distance(seat->CurrentVisitor()->GetTransform().Position(), seat->SittingPoint()->Position()),
                      0.001f);
            EXPECT_EQ(seat->RequiredFood(), 1);
        }
    }
    for (const char* line : {"[PassiveCaffe] - Starting processing", "[PassiveCaffe] - Ref founded , processing",
                             "[PassiveCaffe] : Removing 19 from Ref.", "[PassiveCaffe] : Food In Kitchens 10",
                             "[PassiveCaffe] : Waiter Food 9"})
        EXPECT_EQ(log.Count(line), 1) << line;
    EXPECT_EQ(log.Count("Preloading visitor in place"), 5);
    EXPECT_EQ(log.Count("[PassiveCaffe] : Generated money at Area Dining1 as 10") +
                  log.Count("[PassiveCaffe] : Generated money at Area Dining2 as 10"),
              9);
    EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Warning) + log.CountAtLevel(Engine::LogLevel::Error), 0);

    // The preloaded visitors stay on their chairs while the cafe runs on.
    f.tw.StepSeconds(0.5);
    for (const auto& seat : small->Places())
        EXPECT_LT(Engine::Math::Distance(seat->CurrentVisitor()->GetTransform().Position(), seat->SittingPoint()->Position()),
                  0.001f);
}

// The table money reaches the save with the pass, as the refrigerator's count does; quitting right
// after the start keeps both.
TEST(PassiveCafeTest, TheMoneyPutOnTheTablesIsSavedAtOnce) {
    PassiveFixture f(20, 5);
    f.Fridge(100);
    KitchenArea* grill = f.Kitchen("Kitchen1", {-6.0f, 0.0f, 4.0f}, 12, 2);
    f.Cook("KitchenAssistant1", grill);
    f.Waiter("Waiter1", grill);
    DiningArea* table = f.Table("Dining1", 2);
    f.Bought("Dining1", true, 3, 25, 0);  // coins from the last visit
    f.Desk(true);
    f.Start(2).ProcessPassiveSystem();
    ASSERT_EQ(table->CurrencyStorage()->StoredAmount(), 25 + 90);
    EXPECT_EQ(f.Saved("Dining1").OutputResources, 115);
    EXPECT_EQ(f.Saved("Dining1").InputResources, 3 + 9);
    EXPECT_EQ(f.Saved("Dining1").Visitors, 2);
}

struct Case {
    const char* name;
    int level;
    int money, receptionReward;
    int fridge;
    bool fridgeBought;
    bool cook, waiter;
    int counterCapacity, counterHolds;
    bool automaticReception;
    int boughtTables;  // of two, two seats each
    // Expected.
    int removed;
    int counter;
    int tableMoney;
    int receptionMoney;
    int seated;
    int warnings;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class PassiveCafeCases : public ::testing::TestWithParam<Case> {};

TEST_P(PassiveCafeCases, ProduceWhatTheCafeOwns) {
    const Case& c = GetParam();
    PassiveFixture f(c.money, c.receptionReward);
    Refrigerator* fridge = f.Fridge(c.fridge, c.fridgeBought);
    KitchenArea* grill = f.Kitchen("Kitchen1", {-6.0f, 0.0f, 4.0f}, c.counterCapacity, c.counterHolds);
    f.Cook("KitchenAssistant1", grill, c.cook);
    f.Waiter("Waiter1", grill, c.waiter);
    f.Table("Dining1", 2, c.boughtTables >= 1);
    f.Table("Dining2", 2, c.boughtTables >= 2);
    auto desk = f.Desk(c.automaticReception);
    PassiveCafeService& passive = f.Start(c.level);
    Engine::LogCapture log;
    passive.ProcessPassiveSystem();

    EXPECT_EQ(fridge->StoredAmount(), c.fridge - c.removed);
    EXPECT_EQ(f.Saved("Refrigerator").InputResources, c.fridge - c.removed);
    EXPECT_EQ(grill->OutputStorage()->Count(), c.counter);
    EXPECT_EQ(f.TableMoney(), c.tableMoney);
    EXPECT_EQ(desk.pile->StoredAmount(), c.receptionMoney);
    EXPECT_EQ(f.SeatedVisitors(), c.seated);
    EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Warning), c.warnings);
    EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Error), 0);
}

// Level 2 unless said otherwise: a cook makes 36, a waiter carries 9. Level 0: 9 and 2.
INSTANTIATE_TEST_SUITE_P(
    PassiveCafe, PassiveCafeCases,
    ::testing::Values(
        //    name                                   lvl mon rec fish  bought cook  waiter cap holds auto tables | rem cnt tbl rcp seat warn
        Case{"WaitersWithoutCooksServeNothing",       2, 20, 5, 100, true, false, true, 12, 2, true, 2, 0, 2, 0, 0, 4, 0},
        Case{"MoreWaiterRoomThanFoodSendsAllToTables", 2, 20, 5, 5, true, true, true, 12, 2, true, 2, 5, 2, 50, 10, 4, 0},
        Case{"AFullCounterLeavesTheRestInTheFridge",  2, 20, 5, 100, true, true, true, 6, 6, true, 2, 9, 6, 90, 18, 4, 0},
        Case{"NoBoughtFridgeCooksNothing",            2, 20, 5, 100, false, true, true, 12, 2, true, 2, 0, 2, 0, 0, 4, 0},
        Case{"AnEmptyFridgeCooksNothing",             2, 20, 5, 0, true, true, true, 12, 2, true, 2, 0, 2, 0, 0, 4, 0},
        // Without waiters the seated visitors pay the reception in full, the cook fills the counter.
        Case{"WithoutWaitersTheCounterIsFilled",      2, 20, 5, 100, true, true, false, 12, 2, true, 2, 10, 12, 0, 20, 4, 0},
        // Half of a payment of 1 is still 1 on the table; half of a reward of 1 is nothing.
        Case{"ADishEarnsAtLeastOne",                  0, 1, 1, 100, true, true, true, 12, 2, true, 1, 9, 9, 2, 0, 2, 0},
        // No host: nobody is seated, the waiters still serve the tables.
        Case{"WithoutTheHostNobodyIsSeated",          0, 20, 5, 100, true, true, true, 12, 2, false, 2, 9, 9, 20, 0, 0, 1},
        // No table to serve: the waiters' share stays in the fridge, the counter is still filled.
        Case{"WithoutTablesTheWaitersShareStaysInTheFridge", 0, 20, 5, 100, true, true, true, 12, 2, true, 0, 7, 9, 0, 0, 0, 1}),
    [](const ::testing::TestParamInfo<Case>& c) { return std::string(c.param.name); });

// Visitors restored into seats from the save keep their seats; only the free ones get a guest.
TEST(PassiveCafeTest, SeatsTakenByRestoredVisitorsAreNotFilledAgain) {
    PassiveFixture f(20, 5);
    f.Table("Dining1", 3, true, 2);
    f.Desk(true);
    PassiveCafeService& passive = f.Start(0);
    ASSERT_EQ(f.SeatedVisitors(), 2);
    Engine::LogCapture log;
    passive.ProcessPassiveSystem();
    EXPECT_EQ(f.SeatedVisitors(), 3);
    EXPECT_EQ(log.Count("Preloading visitor in place"), 1);
    // No waiters: the one new guest pays the reception its reward.
    EXPECT_EQ(f.desk->CurrencyStorage()->StoredAmount(), 5);
}

// The batch sizes follow the level in single precision, cut toward zero.
TEST(PassiveCafeTest, BatchSizesGrowWithTheLevel) {
    struct Row {
        int level, cooks, waiters, fridge, cookerFood, waiterFood;
    };
    const std::vector<Row> rows = {
        {0, 1, 1, 1000, 9, 2},     // 9; 2.25
        {1, 1, 1, 1000, 22, 5},    // 9 + 13.5; 2.25 + 3.375
        {2, 2, 3, 1000, 72, 27},   // 36 each; 9 each
        {3, 1, 1, 40, 40, 12},     // 49.5 capped by the fridge; 2.25 + 10.125
        {2, 0, 0, 1000, 0, 0},
    };
    for (const Row& row : rows) {
        PassiveFixture f(20, 5);
        Refrigerator* fridge = f.Fridge(row.fridge);
        PassiveCafeService& passive = f.Start(row.level);
        EXPECT_EQ(passive.CalculateCookerFood(row.cooks, *fridge), row.cookerFood) << "level " << row.level;
        EXPECT_EQ(passive.CalculateWaiterFood(row.waiters), row.waiterFood) << "level " << row.level;
    }
}

}  // namespace
