/*
 * Checks how the save records turn into compact JSON and back, and what the reader reports on the
 * way. Writing is compared byte for byte, because key names, key order and list order are all part
 * of the format. Reading goes into an object that already holds values, so the tests can tell a
 * value that was replaced from one that was kept. The report separates unreadable values, clamped
 * counts and keys written twice, and only the first of these makes it unclean. The last tests take
 * the same path through a file on disk and the log.
 */
#include "engine/core/Log.h"
#include "game/frame/save/InitialSaveData.h"
#include "game/frame/save/SaveDocument.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <climits>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <string>
#include <utility>
#include <vector>

using namespace Content::Scripts::Save;
using Content::Scripts::SO::EResourceType;

namespace {

// The text Write gives for untouched records. Adjacent raw literals join without a break, so it is
// one line with no spaces. Key names count exactly as spelled, "areaSaveDatass" included: the
// reader ignores a key it does not know, so a renamed one would leave its record at the previous
// value.
constexpr const char* FreshDocument =
    R"({"generalData":{"<CurExperience>k__BackingField":0,"<IsFirstLaunch>k__BackingField":true},)"
    R"("resourceSaveData":{"resourcesList":[]},"areaSaveDatass":{"resourcesList":[]},)"
    R"("playerUpgradeSaveData":{"<PlayerIndex>k__BackingField":0,"<DamageIndex>k__BackingField":0,)"
    R"("<FireRateIndex>k__BackingField":0,"<HealthIndex>k__BackingField":0,"<MoveSpeedIndex>k__BackingField":0,)"
    R"("<OxygenIndex>k__BackingField":0,"<ReboundIndex>k__BackingField":0},)"
    R"("accumulatedSeaData":{"accumulatedExp":0,"accumulatedResources":[]},"markersData":{"markers":[]},)"
    R"("seaSaveData":{"levelList":[]},"gameSettingsSaveData":{"<IsHapticEnabled>k__BackingField":false,)"
    R"("<IsMusicEnabled>k__BackingField":false,"<IsSoundEnabled>k__BackingField":false},)"
    R"("TasksData":{"currentStepID":""}})";

// Every record holds something, so that every key and its order shows in the text.
void Fill(SavesDataObject& d) {
    d.General().SetExperience(1234);
    // Takes no argument and clears the flag: the filled document has false where the fresh one has
    // true.
    d.General().SetFirstLaunch();
    // The kinds are written as their numbers: Money appears as 0, RawFish as 1 and Pearl as 3.
    d.Resources().SetAmount(EResourceType::Money, 500);
    d.Resources().SetAmount(EResourceType::RawFish, 7);
    d.AreaDatas().SetData({"kitchen_1", true, 2, 3, 0});
    auto& u = d.PlayerUpgradeData();
    // Seven different values, so that two upgrade fields swapped in the writer or the reader would
    // show.
    u.SetPlayerIndex(1);
    u.SetDamageIndex(2);
    u.SetFireRateIndex(3);
    u.SetHealthIndex(4);
    u.SetMoveSpeedIndex(5);
    u.SetOxygenIndex(6);
    u.SetReboundIndex(7);
    d.SeaAccumulatedData().AddExperience(30);
    d.SeaAccumulatedData().AddResource(EResourceType::Pearl, 2);
    // The quotes inside the id force the writer to escape them, as \"A\" in the expected text.
    d.Markers().SetData({"door \"A\"", 150});
    // Both calls name level 0 and end up in one list entry, so the second must find the entry made
    // by the first instead of adding another.
    d.SeaData().SetBossComplete(0, true);
    d.SeaData().SetFirstDive(0, false);
    d.GameSettings().SetMusicEnabled(true);
    d.GameSettings().SetHapticEnabled(true);
    d.TasksData.currentStepID = "cook_first_fish";
}

TEST(SaveDocumentTest, FreshSaveIsTheExactCompactDocument) {
    InitialSaveData d;
    EXPECT_EQ(SaveDocument::Write(d), FreshDocument);
}

TEST(SaveDocumentTest, FilledSaveHasEveryKeyInOrder) {
    InitialSaveData d;
    Fill(d);
    // Compared as text and not as parsed JSON, since parsing would hide a change in key order or
    // spacing.
    EXPECT_EQ(SaveDocument::Write(d),
              R"({"generalData":{"<CurExperience>k__BackingField":1234,"<IsFirstLaunch>k__BackingField":false},)"
              R"("resourceSaveData":{"resourcesList":[{"<Id>k__BackingField":0,"<Amount>k__BackingField":500},)"
              R"({"<Id>k__BackingField":1,"<Amount>k__BackingField":7}]},)"
              R"("areaSaveDatass":{"resourcesList":[{"<Id>k__BackingField":"kitchen_1","<IsPurchased>k__BackingField":true,)"
              R"("InputResources":2,"OutputResources":3,"Visitors":0}]},)"
              R"("playerUpgradeSaveData":{"<PlayerIndex>k__BackingField":1,"<DamageIndex>k__BackingField":2,)"
              R"("<FireRateIndex>k__BackingField":3,"<HealthIndex>k__BackingField":4,"<MoveSpeedIndex>k__BackingField":5,)"
              R"("<OxygenIndex>k__BackingField":6,"<ReboundIndex>k__BackingField":7},)"
              R"("accumulatedSeaData":{"accumulatedExp":30,"accumulatedResources":[{"<Id>k__BackingField":3,"<Amount>k__BackingField":2}]},)"
              R"("markersData":{"markers":[{"SaveID":"door \"A\"","RequiredAmount":150}]},)"
              R"("seaSaveData":{"levelList":[{"<Id>k__BackingField":0,"<IsBossComplete>k__BackingField":true,"<FirstDive>k__BackingField":false}]},)"
              R"("gameSettingsSaveData":{"<IsHapticEnabled>k__BackingField":true,"<IsMusicEnabled>k__BackingField":true,"<IsSoundEnabled>k__BackingField":false},)"
              R"("TasksData":{"currentStepID":"cook_first_fish"}})");
}

TEST(SaveDocumentTest, RoundTripRestoresEveryValue) {
    InitialSaveData a;
    Fill(a);
    const std::string text = SaveDocument::Write(a);
    InitialSaveData b;
    const SaveReadReport report = SaveDocument::Read(b, text);
    EXPECT_TRUE(report.Clean());
    // One for each top-level key of the document, from generalData to TasksData. A new record
    // raises this number here and in the parameterised round trip.
    EXPECT_EQ(report.recordKeys, 9);
    // Comparing the second text with the first covers every written field without a getter for
    // each.
    EXPECT_EQ(SaveDocument::Write(b), text);
}

// A player far into the game, every value away from its default: areas, markers (one saved twice),
// sea levels, a resource kind this build does not know, the ends of a count's range, and ids with escapes and
// non-ASCII text. This is exactly what Write produces, so reading it and writing again gives it back.
constexpr const char* LateGameDocument =
    R"({"generalData":{"<CurExperience>k__BackingField":987654,"<IsFirstLaunch>k__BackingField":false},)"
    R"("resourceSaveData":{"resourcesList":[{"<Id>k__BackingField":0,"<Amount>k__BackingField":123456},)"
    R"({"<Id>k__BackingField":1,"<Amount>k__BackingField":77},{"<Id>k__BackingField":3,"<Amount>k__BackingField":2147483647},)"
    R"({"<Id>k__BackingField":9,"<Amount>k__BackingField":0},{"<Id>k__BackingField":2,"<Amount>k__BackingField":5}]},)"
    R"("areaSaveDatass":{"resourcesList":[{"<Id>k__BackingField":"Kitchen1","<IsPurchased>k__BackingField":true,)"
    R"("InputResources":4,"OutputResources":6,"Visitors":2},)"
    R"({"<Id>k__BackingField":"Terrace\t\"east\" \\ café 🐟","<IsPurchased>k__BackingField":false,)"
    R"("InputResources":1,"OutputResources":0,"Visitors":3},)"
    R"({"<Id>k__BackingField":"Lamps","<IsPurchased>k__BackingField":true,"InputResources":0,"OutputResources":9,"Visitors":1}]},)"
    R"("playerUpgradeSaveData":{"<PlayerIndex>k__BackingField":2,"<DamageIndex>k__BackingField":12,)"
    R"("<FireRateIndex>k__BackingField":5,"<HealthIndex>k__BackingField":4,"<MoveSpeedIndex>k__BackingField":3,)"
    R"("<OxygenIndex>k__BackingField":9,"<ReboundIndex>k__BackingField":1},)"
    R"("accumulatedSeaData":{"accumulatedExp":4500,"accumulatedResources":[{"<Id>k__BackingField":3,"<Amount>k__BackingField":12},)"
    R"({"<Id>k__BackingField":0,"<Amount>k__BackingField":4},{"<Id>k__BackingField":7,"<Amount>k__BackingField":1}]},)"
    R"("markersData":{"markers":[{"SaveID":"Kitchen2","RequiredAmount":850},{"SaveID":"door","RequiredAmount":100},)"
    R"({"SaveID":"door","RequiredAmount":40},{"SaveID":"","RequiredAmount":0}]},)"
    R"("seaSaveData":{"levelList":[{"<Id>k__BackingField":0,"<IsBossComplete>k__BackingField":true,"<FirstDive>k__BackingField":false},)"
    R"({"<Id>k__BackingField":1,"<IsBossComplete>k__BackingField":true,"<FirstDive>k__BackingField":true},)"
    R"({"<Id>k__BackingField":11,"<IsBossComplete>k__BackingField":false,"<FirstDive>k__BackingField":true}]},)"
    R"("gameSettingsSaveData":{"<IsHapticEnabled>k__BackingField":true,"<IsMusicEnabled>k__BackingField":false,)"
    R"("<IsSoundEnabled>k__BackingField":true},)"
    R"("TasksData":{"currentStepID":"open_sea_level_10"}})";

// The same save as another writer might have left it: indented, every object's keys in reverse order
// and an extra key in each. The order written back is the records' own, whatever the file had.
std::string ReversedAndPadded(const std::string& text) {
    using Ordered = nlohmann::ordered_json;
    // A lambda cannot call itself by name here, so it receives itself as the first argument and
    // passes it on to the nested calls.
    auto reshape = [](auto& self, const Ordered& in) -> Ordered {
        // Entries keep their order, because list order is data that has to survive. Only the
        // objects inside them are reshaped.
        if (in.is_array()) {
            Ordered out = Ordered::array();
            for (const auto& e : in) out.push_back(self(self, e));
            return out;
        }
        // Strings, numbers and booleans pass through unchanged.
        if (!in.is_object()) return in;
        Ordered out = Ordered::object();
        // Goes into every object at every depth, list entries included, so skipping unknown keys
        // is tested on each level and not just at the top.
        out["fromNewerBuild"] = {1, "x"};
        // The members are collected first so that they can be walked backwards. The pointers refer
        // into the input, which stays alive and unchanged during the call.
        std::vector<std::pair<std::string, const Ordered*>> members;
        for (const auto& [key, value] : in.items()) members.emplace_back(key, &value);
        // ordered_json keeps keys in the order they are inserted. The plain json type would sort
        // them by name and undo the reversal.
        for (auto it = members.rbegin(); it != members.rend(); ++it) out[it->first] = self(self, *it->second);
        return out;
    };
    // An indent of 2 adds line breaks and spaces, so the reader also meets whitespace that Write
    // does not produce.
    return reshape(reshape, Ordered::parse(text)).dump(2);
}

// One input form of the late-game save. The text comes from a function, so it is built when the
// test runs and not while the suites are being registered.
struct RoundTripCase {
    const char* name;
    std::string (*text)();
    // GoogleTest finds this by argument lookup and prints the case name in place of the raw bytes
    // of the struct.
    friend void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }
};

class SaveDocumentRoundTripTest : public ::testing::TestWithParam<RoundTripCase> {};

// Read into a fresh save, then written again: the late-game document comes back byte for byte.
TEST_P(SaveDocumentRoundTripTest, RichDocumentReadThenWrittenIsTheSameBytes) {
    const std::string text = GetParam().text();
    InitialSaveData d;
    const SaveReadReport report = SaveDocument::Read(d, text);
    // The extra keys must not make the report unclean, and a failure prints both the parse error
    // and the unreadable paths.
    EXPECT_TRUE(report.Clean()) << report.error << report.DescribeUnreadable();
    EXPECT_EQ(report.recordKeys, 9);
    // Compared with the constant and not with the text that was read: the reshaped input has to
    // come back in the compact form and order too.
    EXPECT_EQ(SaveDocument::Write(d), LateGameDocument);
}

// The last argument turns the case name into the test name, so names may hold only letters, digits
// and underscores and must differ from one another.
INSTANTIATE_TEST_SUITE_P(
    Documents, SaveDocumentRoundTripTest,
    ::testing::Values(RoundTripCase{"AsWritten", [] { return std::string(LateGameDocument); }},
                      RoundTripCase{"ReversedIndentedWithExtraKeys", [] { return ReversedAndPadded(LateGameDocument); }}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(SaveDocumentTest, AbsentKeysKeepCurrentValuesAndUnknownKeysAreIgnored) {
    InitialSaveData d;
    // Values away from their defaults, so that a record reset to its default would not pass for
    // one that was kept.
    d.TasksData.currentStepID = "first_step";
    d.General().SetExperience(10);
    d.Resources().SetAmount(EResourceType::Money, 20);
    const SaveReadReport report = SaveDocument::Read(
        d, R"({"generalData":{"<IsFirstLaunch>k__BackingField":false,"extra":1},"future":{"x":[1,2]}})");
    EXPECT_TRUE(report.Clean());
    // Only generalData counts; the unknown key "future" is neither counted nor reported.
    EXPECT_EQ(report.recordKeys, 1);
    EXPECT_EQ(d.TasksData.currentStepID, "first_step");
    // The experience key is absent from a record that is present, so values are kept field by
    // field and not only for whole records.
    EXPECT_EQ(d.General().CurExperience(), 10);
    EXPECT_FALSE(d.General().IsFirstLaunch());
    EXPECT_EQ(d.Resources().GetAmount(EResourceType::Money), 20);
}

TEST(SaveDocumentTest, ListInDocumentReplacesCurrentList) {
    InitialSaveData d;
    d.Resources().SetAmount(EResourceType::Money, 20);
    d.Resources().SetAmount(EResourceType::RawFish, 5);
    SaveDocument::Read(d, R"({"resourceSaveData":{"resourcesList":[{"<Id>k__BackingField":3,"<Amount>k__BackingField":9}]}})");
    // Money and RawFish are gone: a list that is present replaces the old one as a whole and is
    // not merged by id. The remaining entry, id 3, is Pearl.
    ASSERT_EQ(d.Resources().ResourcesList().size(), 1u);
    EXPECT_EQ(d.Resources().GetAmount(EResourceType::Pearl), 9);
}

TEST(SaveDocumentTest, DuplicateEntryFirstIsReadAndChangedSecondUntouched) {
    InitialSaveData d;
    SaveDocument::Read(d, R"({"markersData":{"markers":[{"SaveID":"door","RequiredAmount":100},)"
                          R"({"SaveID":"door","RequiredAmount":40}]},)"
                          R"("resourceSaveData":{"resourcesList":[{"<Id>k__BackingField":0,"<Amount>k__BackingField":5},)"
                          R"({"<Id>k__BackingField":0,"<Amount>k__BackingField":900}]}})");
    // Looking up a repeated id gives the first entry, 100 and not 40.
    EXPECT_EQ(d.Markers().GetData("door").RequiredAmount, 100);
    // Changes the first "door" in place, from 100 to 60, without adding a third entry or touching
    // the second.
    d.Markers().SetData({"door", 60});
    EXPECT_EQ(d.Resources().GetAmount(EResourceType::Money), 5);
    d.Resources().SetAmount(EResourceType::Money, 6);
    ASSERT_EQ(d.Markers().Markers().size(), 2u);
    EXPECT_EQ(d.Markers().Markers()[0].RequiredAmount, 60);
    EXPECT_EQ(d.Markers().Markers()[1].RequiredAmount, 40);
    // The second Money entry keeps its 900 although SetAmount has just changed the first to 6.
    EXPECT_EQ(d.Resources().ResourcesList()[1].Amount(), 900);
    const std::string text = SaveDocument::Write(d);
    // Both entries are written back in their old order, so a save with repeated ids does not lose
    // one by being loaded and saved.
    EXPECT_NE(text.find(R"([{"SaveID":"door","RequiredAmount":60},{"SaveID":"door","RequiredAmount":40}])"), std::string::npos);
}

// One malformed input and what the reader must say about it.
struct BadCase {
    const char* name;
    const char* text;
    // False also for valid JSON whose top level is not an object, as in the "[1,2]" case. Such
    // input fails as a whole, while true means that single values were refused.
    bool parsed;
    // What must be reported as unreadable (a prefix of one line), when parsed.
    const char* reported;
};

class SaveDocumentBadInputTest : public ::testing::TestWithParam<BadCase> {};

// Broken input never throws, leaves everything it could not read at its previous value and says what.
TEST_P(SaveDocumentBadInputTest, KeepsPreviousValuesAndReports) {
    const BadCase& c = GetParam();
    InitialSaveData d;
    d.General().SetExperience(42);
    d.Resources().SetAmount(EResourceType::Money, 20);
    d.TasksData.currentStepID = "first";
    // A snapshot of all records, used to show that input which fails as a whole changes nothing.
    const std::string before = SaveDocument::Write(d);
    SaveReadReport report;
    // The report is declared outside the macro because an assignment is all that happens inside
    // its block, and the checks below still need the result.
    ASSERT_NO_THROW(report = SaveDocument::Read(d, c.text));
    EXPECT_EQ(report.parsed, c.parsed);
    if (!c.parsed) {
        // When nothing could be parsed there are no paths to list, so the reason has to be in
        // error.
        EXPECT_FALSE(report.error.empty());
        EXPECT_EQ(SaveDocument::Write(d), before);
        return;
    }
    ASSERT_FALSE(report.unreadable.empty());
    bool found = false;
    // Passes when some line begins with the expected text. Lines hold a path and then a reason,
    // and several cases give only the path, which leaves the wording of the reason free.
    for (const auto& u : report.unreadable) found = found || u.rfind(c.reported, 0) == 0;
    EXPECT_TRUE(found) << report.DescribeUnreadable();
    // Checks single values and not the whole snapshot, because readable parts of the same input
    // may still be applied: in NumberForObject the first-launch flag is read while TasksData is
    // refused.
    EXPECT_EQ(d.General().CurExperience(), 42);
    EXPECT_EQ(d.TasksData.currentStepID, "first");
}

// Covers failures of the whole text first, then wrong types at each depth: field, record, list,
// list entry and field of an entry. The two huge numbers lie outside the 32-bit range of
// -2147483648 to 2147483647, and a fraction is refused, not rounded.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveDocumentBadInputTest,
    ::testing::Values(
        BadCase{"Truncated", R"({"generalData":{"<CurExperience>k__Backi)", false, ""},
        BadCase{"NotJson", "Reef Cafe save", false, ""},
        BadCase{"Empty", "", false, ""},
        BadCase{"TopLevelArray", "[1,2]", false, ""},
        BadCase{"StringForNumber", R"({"generalData":{"<CurExperience>k__BackingField":"lots"}})", true,
                "generalData.<CurExperience>k__BackingField: expected a 32-bit integer"},
        BadCase{"HugeNumber", R"({"generalData":{"<CurExperience>k__BackingField":99999999999}})", true,
                "generalData.<CurExperience>k__BackingField"},
        BadCase{"HugeNegative", R"({"generalData":{"<CurExperience>k__BackingField":-99999999999}})", true,
                "generalData.<CurExperience>k__BackingField"},
        BadCase{"Fraction", R"({"generalData":{"<CurExperience>k__BackingField":1.5}})", true,
                "generalData.<CurExperience>k__BackingField"},
        BadCase{"NumberForObject", R"({"TasksData":5,"generalData":{"<IsFirstLaunch>k__BackingField":false}})", true,
                "TasksData: expected an object"},
        BadCase{"NumberForString", R"({"TasksData":{"currentStepID":12}})", true, "TasksData.currentStepID: expected a string"},
        BadCase{"ObjectForList", R"({"resourceSaveData":{"resourcesList":{"a":1}}})", true,
                "resourceSaveData.resourcesList: expected an array"},
        BadCase{"BadListEntry",
                R"({"markersData":{"markers":[7,{"SaveID":"door","RequiredAmount":"x"}]}})", true,
                "markersData.markers[0]: expected an object"},
        BadCase{"BadFieldInEntry",
                R"({"markersData":{"markers":[{"SaveID":"door","RequiredAmount":"x"}]}})", true,
                "markersData.markers[0].RequiredAmount"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(SaveDocumentTest, WrongValueKeepsOnlyThatValueAndReadsTheRest) {
    InitialSaveData d;
    d.Resources().SetAmount(EResourceType::Money, 20);
    const SaveReadReport report = SaveDocument::Read(
        d, R"({"resourceSaveData":"many","markersData":{"markers":[{"SaveID":"door","RequiredAmount":"x"},)"
           R"({"SaveID":"fridge","RequiredAmount":-25}]},"gameSettingsSaveData":{"<IsMusicEnabled>k__BackingField":1,)"
           R"("<IsSoundEnabled>k__BackingField":true}})");
    // The three are the string in place of resourceSaveData, the "x" in the first marker, and the
    // number 1 in place of a boolean.
    EXPECT_EQ(report.unreadable.size(), 3u) << report.DescribeUnreadable();
    // The whole record was unreadable, so the list set before the read is still there.
    EXPECT_EQ(d.Resources().GetAmount(EResourceType::Money), 20);
    // An entry with a bad field stays in the list. Dropping it would shift the ones behind it.
    ASSERT_EQ(d.Markers().Markers().size(), 2u);
    // The entry stays with its unreadable field at the construction default.
    EXPECT_EQ(d.Markers().GetData("door").RequiredAmount, 0);
    // Negative numbers are plain integers.
    EXPECT_EQ(d.Markers().GetData("fridge").RequiredAmount, -25);
    // A 1 is not taken as true; the flag keeps its previous value, and the sound flag after it is
    // still read.
    EXPECT_FALSE(d.GameSettings().IsMusicEnabled());
    EXPECT_TRUE(d.GameSettings().IsSoundEnabled());
}

TEST(SaveDocumentTest, IntegerLimitsAndUnknownResourceKindSurviveRoundTrip) {
    InitialSaveData d;
    const std::string text = R"({"resourceSaveData":{"resourcesList":[{"<Id>k__BackingField":9,"<Amount>k__BackingField":)" +
                             std::to_string(INT_MAX) + R"(},{"<Id>k__BackingField":1,"<Amount>k__BackingField":0}]}})";
    EXPECT_TRUE(SaveDocument::Read(d, text).Clean());
    // Kind 9 has no name in the enum, but its number is kept and can be looked up with a cast.
    EXPECT_EQ(d.Resources().GetAmount(static_cast<EResourceType>(9)), INT_MAX);
    EXPECT_EQ(d.Resources().GetAmount(EResourceType::RawFish), 0);
    // The substring drops the opening brace and the last two closing ones, because Write puts
    // other records around this one. What is left runs from the record's key to the end of its
    // list.
    EXPECT_NE(SaveDocument::Write(d).find(text.substr(1, text.size() - 3)), std::string::npos);
    // The bottom of the integer range is no amount anyone can hold: it reads as none, and is told.
    const std::string lowest = R"({"resourceSaveData":{"resourcesList":[{"<Id>k__BackingField":1,"<Amount>k__BackingField":)" +
                               std::to_string(INT_MIN) + "}]}}";
    // INT_MIN fits in 32 bits, so it is readable and goes to clamped, not to unreadable. The read
    // replaces the list left by the first half of the test.
    const SaveReadReport report = SaveDocument::Read(d, lowest);
    EXPECT_EQ(d.Resources().GetAmount(EResourceType::RawFish), 0);
    EXPECT_EQ(report.clamped, std::vector<std::string>{"resourceSaveData.resourcesList[0].<Amount>k__BackingField"});
}

// Counts no play can reach are read as zero and listed; numbers that are no count are left alone.
TEST(SaveDocumentTest, ImpossibleNegativeCountsReadAsZeroAndAreReported) {
    // Each row pairs a document with the getter for the value it sets, so one loop can cover
    // records of different types.
    struct Case {
        const char* text;
        const char* path;  // what the report names; null when nothing is clamped
        int (*read)(InitialSaveData&);
        int expected;
    };
    // The first four rows hold an amount, an experience total, an upgrade index and a level id,
    // all clamped to 0. The last row is the contrast: a marker's RequiredAmount of -25 is kept as
    // it stands.
    const Case cases[] = {
        {R"({"resourceSaveData":{"resourcesList":[{"<Id>k__BackingField":0,"<Amount>k__BackingField":-500}]}})",
         "resourceSaveData.resourcesList[0].<Amount>k__BackingField",
         [](InitialSaveData& d) { return d.Resources().GetAmount(EResourceType::Money); }, 0},
        {R"({"generalData":{"<CurExperience>k__BackingField":-1}})", "generalData.<CurExperience>k__BackingField",
         [](InitialSaveData& d) { return d.General().CurExperience(); }, 0},
        {R"({"playerUpgradeSaveData":{"<DamageIndex>k__BackingField":-3}})", "playerUpgradeSaveData.<DamageIndex>k__BackingField",
         [](InitialSaveData& d) { return d.PlayerUpgradeData().DamageIndex(); }, 0},
        {R"({"seaSaveData":{"levelList":[{"<Id>k__BackingField":-2,"<IsBossComplete>k__BackingField":true}]}})",
         "seaSaveData.levelList[0].<Id>k__BackingField",
         [](InitialSaveData& d) { return static_cast<int>(d.SeaData().LevelList().at(0).Id()); }, 0},
        {R"({"markersData":{"markers":[{"SaveID":"door","RequiredAmount":-25}]}})", nullptr,
         [](InitialSaveData& d) { return d.Markers().GetData("door").RequiredAmount; }, -25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        InitialSaveData d;
        // With 20 set beforehand, the 0 expected for Money shows that the -500 was read and
        // clamped. A refused value would have left 20.
        d.Resources().SetAmount(EResourceType::Money, 20);
        const SaveReadReport report = SaveDocument::Read(d, c.text);
        // Clamping does not make a report unclean, so callers have to look at clamped or
        // DescribeAdjusted to learn of it.
        EXPECT_TRUE(report.Clean()) << report.DescribeUnreadable();
        EXPECT_EQ(c.read(d), c.expected);
        if (c.path) {
            EXPECT_EQ(report.clamped, std::vector<std::string>{c.path});
            EXPECT_NE(report.DescribeAdjusted().find(c.path), std::string::npos) << report.DescribeAdjusted();
        } else {
            EXPECT_TRUE(report.clamped.empty());
            // The empty text lets a caller tell that there is nothing to say.
            EXPECT_EQ(report.DescribeAdjusted(), "");
        }
    }
}

// A key written twice is read as the last one, and warned about with its path.
TEST(SaveDocumentTest, DuplicateKeysAreReadAsTheLastAndReported) {
    InitialSaveData d;
    const SaveReadReport report =
        SaveDocument::Read(d, R"({"generalData":{"<CurExperience>k__BackingField":5,"<CurExperience>k__BackingField":9}})");
    // A repeated key is an adjustment and not a read failure, so Clean stays true.
    EXPECT_TRUE(report.Clean());
    EXPECT_EQ(d.General().CurExperience(), 9);
    EXPECT_EQ(report.duplicateKeys, std::vector<std::string>{"generalData.<CurExperience>k__BackingField"});
    EXPECT_NE(report.DescribeAdjusted().find("written twice"), std::string::npos);
}

TEST(InitialSaveDataTest, ShippedFileLoadsCleanlyAndGivesANewPlayerSomethingToCook) {
    auto data = InitialSaveData::LoadFromFile(InitialSaveData::DefaultFile());
    // Fatal, because the lines below go through the result.
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->General().IsFirstLaunch());
    EXPECT_EQ(data->General().CurExperience(), 0);
    // Only asks for more than none, so the shipped amount can be tuned without a change here.
    EXPECT_GT(data->Resources().GetAmount(EResourceType::RawFish), 0);
    // Freshly built records have music off, so a true value must come from the file. The same goes
    // for the raw fish, whose list starts empty.
    EXPECT_TRUE(data->GameSettings().IsMusicEnabled());
}

TEST(InitialSaveDataTest, ImpossibleCountsAndTwiceWrittenKeysAreReadAndSaidOnce) {
    // The process id keeps test processes that run at the same time from sharing a file.
    const auto file = std::filesystem::temp_directory_path() / ("initial-save-" + std::to_string(::getpid()) + ".json");
    // The stream is a temporary that is destroyed at the end of this statement, which flushes and
    // closes the file before it is loaded.
    std::ofstream(file) << R"({"generalData":{"<CurExperience>k__BackingField":3,"<CurExperience>k__BackingField":7},)"
                           R"("resourceSaveData":{"resourcesList":[{"<Id>k__BackingField":0,"<Amount>k__BackingField":-50}]}})";
    // Has to exist before the load, since the messages to be counted are logged during it.
    Engine::LogCapture log;
    auto data = InitialSaveData::LoadFromFile(file);
    // Removed before the first assertion that can leave the test, so a failed load does not leave
    // the file behind.
    std::filesystem::remove(file);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->General().CurExperience(), 7) << "the last of two keys is read";
    EXPECT_EQ(data->Resources().GetAmount(EResourceType::Money), 0) << "a new player never starts in debt";
    // The input has two adjustments, a repeated key and a clamped amount, and both must share one
    // warning.
    EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Warning), 1);
    EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Error), 0);
}

}  // namespace
