/*
 * Exercises the save records purely in memory: most tests start from a fresh InitialSaveData,
 * change or query one group of records through its accessor, then check both the returned value
 * and the list behind it. The rule that ties them together is find-or-append: asking for an
 * unknown id adds a default entry, so list sizes are checked after reads as well as after writes.
 * Entries are then updated in place, and references to area and marker entries must survive later
 * appends. The last test copies one set of records into another and checks that the two stay
 * independent.
 */
#include "game/frame/save/InitialSaveData.h"
#include "game/frame/save/SaveDocument.h"

#include <gtest/gtest.h>

using namespace Content::Scripts::Save;
using Content::Scripts::SO::EResourceType;

namespace {

// A save object without a backend: the records and their lookups only.
using Data = InitialSaveData;

TEST(ResourceSaveDataTest, GetAmountOfUnknownResourceAppendsZeroEntryThatIsSaved) {
    Data d;
    d.Resources().SetAmount(EResourceType::Money, 40);
    // The read itself grows the list: Money is entry 0, and asking for Pearl appends entry 1 with
    // amount 0.
    EXPECT_EQ(d.Resources().GetAmount(EResourceType::Pearl), 0);
    ASSERT_EQ(d.Resources().ResourcesList().size(), 2u);
    EXPECT_EQ(d.Resources().ResourcesList()[1].Id(), EResourceType::Pearl);
    // Resource kinds are stored as numbers, Money as 0 and Pearl as 3, so renumbering the enum
    // would change the meaning of existing saves. The zero entry created by the read is written
    // too.
    EXPECT_NE(SaveDocument::Write(d).find(
                  R"("resourcesList":[{"<Id>k__BackingField":0,"<Amount>k__BackingField":40},{"<Id>k__BackingField":3,"<Amount>k__BackingField":0}])"),
              std::string::npos);
    // A second read finds the entry instead of appending again.
    EXPECT_EQ(d.Resources().GetAmount(EResourceType::Pearl), 0);
    EXPECT_EQ(d.Resources().ResourcesList().size(), 2u);
}

TEST(AreaSaveDatassTest, SetDataAppendsAllFiveValuesAndUpdatesFirstMatch) {
    Data d;
    auto& areas = d.AreaDatas();
    areas.SetData({"kitchen_1", true, 3, 4, 5});
    ASSERT_EQ(areas.ResourcesList().size(), 1u);
    // This reference is kept across the second SetData below, so the later checks also show that
    // the entry is changed in place.
    const auto& a = areas.ResourcesList()[0];
    EXPECT_EQ(a.Id(), "kitchen_1");
    EXPECT_TRUE(a.IsPurchased());
    EXPECT_EQ(a.InputResources, 3);
    EXPECT_EQ(a.OutputResources, 4);
    EXPECT_EQ(a.Visitors, 5);

    areas.SetData({"kitchen_1", false, 7, 8, 9});
    ASSERT_EQ(areas.ResourcesList().size(), 1u);
    EXPECT_FALSE(a.IsPurchased());
    EXPECT_EQ(a.Visitors, 9);

    // Setting a flag on an unknown area creates its entry first, just as a lookup does.
    areas.SetPurchased("table_1", true);
    EXPECT_TRUE(areas.GetData("table_1").IsPurchased());
    // Identifiers are case-sensitive.
    EXPECT_FALSE(areas.GetData("Table_1").IsPurchased());
    // The three entries are kitchen_1, table_1 and Table_1; the last was added by the lookup with
    // the different capital.
    EXPECT_EQ(areas.ResourcesList().size(), 3u);
}

TEST(AreaSaveDatassTest, LiveEntryStaysValidWhileLaterLookupsAppend) {
    Data d;
    // The reference is held while 199 more entries are appended. A container that moves its
    // elements when it grows, such as a plain vector, would leave it dangling.
    auto& first = d.AreaDatas().GetData("area_0");
    for (int i = 1; i < 200; ++i) d.AreaDatas().GetData("area_" + std::to_string(i));
    first.InputResources = 12;
    EXPECT_EQ(d.AreaDatas().ResourcesList().front().InputResources, 12);
    auto& marker = d.Markers().GetData("m0");
    for (int i = 1; i < 200; ++i) d.Markers().GetData("m" + std::to_string(i));
    marker.RequiredAmount = 77;
    EXPECT_EQ(d.Markers().Markers().front().RequiredAmount, 77);
}

TEST(MarkerSaveDataTest, GetDataAppendsZeroAndSetDataReplacesAmount) {
    Data d;
    EXPECT_EQ(d.Markers().GetData("door").RequiredAmount, 0);
    // The read above already created "door" with 0, so this replaces the amount, while "fridge" is
    // appended. That gives two entries, not three.
    d.Markers().SetData({"door", 150});
    d.Markers().SetData({"fridge", 300});
    ASSERT_EQ(d.Markers().Markers().size(), 2u);
    EXPECT_EQ(d.Markers().GetData("door").RequiredAmount, 150);
    EXPECT_EQ(d.Markers().GetData("fridge").RequiredAmount, 300);
}

// One row is one call on an empty level list, with the two flags the entry it creates must end up
// with.
struct SeaCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*apply)(SavesDataObject::SeaSaveData&);
    bool boss;
    bool firstDive;
};

class SeaSaveDataTest : public ::testing::TestWithParam<SeaCase> {};

TEST_P(SeaSaveDataTest, LookupOnEmptyListAppendsExpectedEntry) {
    Data d;
    GetParam().apply(d.SeaData());
    ASSERT_EQ(d.SeaData().LevelList().size(), 1u);
    const auto& l = d.SeaData().LevelList()[0];
    // The level number is fixed here, so each row has to use level 3.
    EXPECT_EQ(l.Id(), 3);
    EXPECT_EQ(l.IsBossComplete(), GetParam().boss);
    EXPECT_EQ(l.FirstDive(), GetParam().firstDive);
}

// A new level starts with the boss not complete and the first dive still ahead. Each setter
// changes only its own flag: SetBossComplete(3, true) gives true and true, because the first-dive
// flag keeps its default.
INSTANTIATE_TEST_SUITE_P(
    Lookups, SeaSaveDataTest,
    ::testing::Values(SeaCase{"SetFirstDiveFalse", [](auto& s) { s.SetFirstDive(3, false); }, false, false},
                      SeaCase{"SetBossCompleteTrue", [](auto& s) { s.SetBossComplete(3, true); }, true, true},
                      SeaCase{"GetBossComplete", [](auto& s) { EXPECT_FALSE(s.GetBossComplete(3)); }, false, true},
                      SeaCase{"IsFirstDive", [](auto& s) { EXPECT_TRUE(s.IsFirstDive(3)); }, false, true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(SeaSaveDataTest2, NegativeIndexQueryAlsoAppends) {
    Data d;
    // A negative index is not rejected: the query appends an entry with id -1, and the calls below
    // find that same entry.
    EXPECT_FALSE(d.SeaData().GetBossComplete(-1));
    ASSERT_EQ(d.SeaData().LevelList().size(), 1u);
    EXPECT_EQ(d.SeaData().LevelList()[0].Id(), -1);
    d.SeaData().SetBossComplete(-1, true);
    EXPECT_TRUE(d.SeaData().GetBossComplete(-1));
    EXPECT_EQ(d.SeaData().LevelList().size(), 1u);
}

TEST(AccumulatedSeaDataTest, AddResourceSumsSameTypeAndKeepsFirstArrivalOrder) {
    Data d;
    auto& acc = d.SeaAccumulatedData();
    acc.AddResource(EResourceType::Pearl, 2);
    acc.AddResource(EResourceType::RawFish, 5);
    // Pearl becomes 2 + 3 = 5 and stays in slot 0, ahead of RawFish. Both totals are 5, so the id
    // checks are what tell the entries apart.
    acc.AddResource(EResourceType::Pearl, 3);
    ASSERT_EQ(acc.GetResources().size(), 2u);
    EXPECT_EQ(acc.GetResources()[0].Id(), EResourceType::Pearl);
    EXPECT_EQ(acc.GetResources()[0].Amount(), 5);
    EXPECT_EQ(acc.GetResources()[1].Id(), EResourceType::RawFish);
    EXPECT_EQ(acc.GetResources()[1].Amount(), 5);
}

TEST(AccumulatedSeaDataTest, HasAnyResourceWithOnlyExperienceAndNotAfterClear) {
    Data d;
    auto& acc = d.SeaAccumulatedData();
    EXPECT_FALSE(acc.HasAnyResource());
    // Experience alone counts as something gathered, even with an empty resource list.
    acc.AddExperience(4);
    EXPECT_TRUE(acc.HasAnyResource());
    acc.AddResource(EResourceType::RawFish, 1);
    // Must reset both the list and the experience; either one left over would keep HasAnyResource
    // true.
    acc.ClearAll();
    EXPECT_FALSE(acc.HasAnyResource());
    EXPECT_EQ(acc.GetAccumulatedExp(), 0);
    EXPECT_TRUE(acc.GetResources().empty());
}

TEST(SavesDataObjectTest, CopyRecordsIsDeep) {
    Data source;
    source.Resources().SetAmount(EResourceType::Money, 5);
    source.TasksData.currentStepID = "step_1";
    Data copy;
    copy.CopyRecordsFrom(source);
    // The copy is changed in a list entry and in a plain string, and neither change may show up in
    // the source.
    copy.Resources().SetAmount(EResourceType::Money, 99);
    copy.TasksData.currentStepID = "step_2";
    EXPECT_EQ(source.Resources().GetAmount(EResourceType::Money), 5);
    EXPECT_EQ(source.TasksData.currentStepID, "step_1");
    EXPECT_EQ(copy.Resources().GetAmount(EResourceType::Money), 99);
}

}  // namespace
