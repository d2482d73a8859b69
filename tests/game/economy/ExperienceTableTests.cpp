/*
 * Checks how a total of experience maps to a level and back to the total at which that level
 * began, and which row is served for a level outside the table. A row's index is the level it
 * leads out of, so the tests build small tables in which every start can be worked out by hand.
 */
#include "game/economy/ExperienceStorageSO.h"

#include <gtest/gtest.h>

using Content::Scripts::SO::ExperienceStorageSO;

namespace {

ExperienceStorageSO Table(std::initializer_list<int> requirements) {
    ExperienceStorageSO t;
    int i = 0;
    // The figures grow with the row index so that rows can be told apart: row 0 gets 1, 2, 10, 5
    // and row 2 gets 3, 4, 30, 15.
    for (int r : requirements) t.data.push_back({r, {1 + i, 2 + i, 10 * (i + 1), 5 * (i + 1)}}), ++i;
    return t;
}

}  // namespace

TEST(ExperienceTableTest, TotalsToLevelsAndLevelStarts) {
    ExperienceStorageSO t = Table({100, 200, 300});
    struct Case {
        int total, level, start;
    };
    // Steps of 100, 200 and 300 put the level starts at 100, 300 and 600, so 299 is still level 1
    // and 5000 stays at level 3.
    const Case cases[] = {{0, 0, 0},     {99, 0, 0},    {100, 1, 100}, {150, 1, 100},
                          {299, 1, 100}, {300, 2, 300}, {599, 2, 300}, {600, 3, 600}, {5000, 3, 600}};
    for (const Case& c : cases) {
        EXPECT_EQ(t.GetLevel(c.total), c.level) << c.total;
        EXPECT_EQ(t.GetAllPreviousExp(c.level), c.start) << c.total;
    }
    EXPECT_EQ(t.GetAllPreviousExp(0), 0);
    EXPECT_EQ(t.GetAllPreviousExp(-3), 0);
}

TEST(ExperienceTableTest, DataPastTheEndKeepsTheLastEconomyWithTheLargestGoal) {
    ExperienceStorageSO t = Table({100, 200, 300});
    EXPECT_EQ(t.GetDataFor(1).Experience, 200);
    auto past = t.GetDataFor(3);
    EXPECT_EQ(past.Experience, 2147483647);
    EXPECT_EQ(past.VisitorsOptions.money, t.data.back().VisitorsOptions.money);
    EXPECT_EQ(t.GetDataFor(-1).Experience, 0);
    EXPECT_EQ(t.GetDataFor(-1).VisitorsOptions.money, 0);
}
