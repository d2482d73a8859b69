// Markers and kitchens read from their files through the asset database, and broken files
// refused with the file and the key named.

#include "game/cafe/kitchen/KitchenSO.h"
#include "game/config/AssetDatabase.h"
#include "game/config/MarkerSO.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace Content::Scripts;

// Gives each test a small config tree of its own: items and kitchens directly under config,
// markers in a subfolder. An asset's name is its path below config without the ending, and files
// refer to one another by that name. Both items and one marker are written up front, so a test
// adds only the file it is about.
class CafeAssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name keeps tests that run side by side out of each other's folder. In a
        // parameterised test the name contains a slash, so each case gets a subfolder, which
        // create_directories makes along with its parents.
        root = std::filesystem::temp_directory_path() /
               ("cafe-assets-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what a run that ended before TearDown may have left behind.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "config" / "markers");
        Write("Raw", R"({"Name":"Raw fish","ResourceType":"RawFish","ItemTemplate":"RawFishItem"})");
        Write("Cooked", R"({"Name":"Cooked fish","ResourceType":"CookedFish","ItemTemplate":"CookedFishItem"})");
        Write("markers/Kitchen1", R"({"Name":"Kitchen","SaveID":"Kitchen1","Cost":0,"BaseCompleteTime":1.5})");
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    void Write(const std::string& name, const std::string& text) {
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before a database reads it. An existing file is replaced. A subfolder in `name`
        // must already exist.
        std::ofstream(root / "config" / (name + ".json")) << text;
    }

    std::filesystem::path root;
};

TEST_F(CafeAssetTest, AMarkerAndAKitchenReadWithTheirReferences) {
    Write("markers/Terrace",
          R"({"Name":"Terrace","SaveID":"Terrace","Cost":60,"Icon":"plant","BaseCompleteTime":2,)"
          R"("RequiredLevel":2,"RequiredMarkers":["markers/Kitchen1"]})");
    Write("Kitchen",
          R"({"InputResource":"Raw","InputCapacity":8,"OutputResource":"Cooked","OutputCapacity":6,"ProcessingTime":2.5})");
    // The database gets the folder above config, while the names passed to Load start below it.
    Config::AssetDatabase db(root);
    const auto& terrace = db.Load<SO::MarkerSO>("markers/Terrace");
    EXPECT_EQ(terrace.Cost, 60);
    EXPECT_EQ(terrace.RequiredLevel, 2);
    // Stops the test here on a wrong size, since the next check indexes the list.
    ASSERT_EQ(terrace.RequiredMarkers.size(), 1u);
    // The same asset the kitchen's own marker uses, so the opening conditions can compare them.
    EXPECT_EQ(terrace.RequiredMarkers[0].asset, &db.Load<SO::MarkerSO>("markers/Kitchen1"));
    const auto& kitchen = db.Load<SO::KitchenSO>("Kitchen");
    // The input item is dereferenced next, so a null reference has to end the test.
    ASSERT_NE(kitchen.InputResource, nullptr);
    EXPECT_EQ(kitchen.InputResource->ResourceType(), SO::EResourceType::RawFish);
    EXPECT_EQ(kitchen.OutputResource->ItemTemplate(), "CookedFishItem");
    EXPECT_EQ(kitchen.InputCapacity, 8);
    EXPECT_EQ(kitchen.OutputCapacity, 6);
    EXPECT_FLOAT_EQ(kitchen.ProcessingTime, 2.5f);
}

// One file with one thing wrong. `what` also becomes the test's name through CaseName, and `key`
// is text the error message has to contain.
struct BrokenCase {
    const char* what;
    const char* file;  // "markers/Bad" is read as a marker, "Bad" as a kitchen
    const char* text;
    const char* key;
};

// Takes over the folder with its valid items and marker, so that references to those names resolve
// and only the broken value can cause the refusal.
class BrokenCafeAssetTest : public CafeAssetTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenCafeAssetTest, IsRefusedNamingTheFileAndTheKey) {
    const BrokenCase& c = GetParam();
    Write(c.file, c.text);
    Config::AssetDatabase db(root);
    // The loaded asset is ignored, as only the throw matters. FAIL is reached when Load returns
    // normally; an exception of another type is not caught here, and the test framework reports it
    // as a failure.
    try {
        if (std::string(c.file).starts_with("markers/"))
            db.Load<SO::MarkerSO>(c.file);
        else
            db.Load<SO::KitchenSO>(c.file);
        FAIL() << c.what << ": accepted";
    } catch (const Config::ConfigError& e) {
        const std::string message = e.what();
        // File and key are looked for separately, so the rest of the wording is free to change.
        // The file is expected with its subfolder, as in markers/Bad.json.
        EXPECT_NE(message.find(std::string(c.file) + ".json"), std::string::npos) << message;
        EXPECT_NE(message.find(c.key), std::string::npos) << message;
    }
}

// Each text is valid apart from the value behind its key. For a list the key carries the index, so
// the first prerequisite is reported as RequiredMarkers[0]. Zero is refused for the cooking time
// and the input capacity, while a marker may cost 0, as markers/Kitchen1 does.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenCafeAssetTest,
    ::testing::Values(
        BrokenCase{"marker without a save key", "markers/Bad", R"({"Name":"x","SaveID":"","Cost":5,"BaseCompleteTime":1})", "SaveID"},
        BrokenCase{"negative price", "markers/Bad", R"({"Name":"x","SaveID":"x","Cost":-5,"BaseCompleteTime":1})", "Cost"},
        BrokenCase{"unknown prerequisite", "markers/Bad",
                   R"({"Name":"x","SaveID":"x","Cost":5,"BaseCompleteTime":1,"RequiredMarkers":["markers/Nope"]})",
                   "RequiredMarkers[0]"},
        BrokenCase{"price as text", "markers/Bad", R"({"Name":"x","SaveID":"x","Cost":"5","BaseCompleteTime":1})", "Cost"},
        BrokenCase{"kitchen of an unknown kind", "Bad",
                   R"({"InputResource":"Nope","InputCapacity":8,"OutputResource":"Cooked","OutputCapacity":6,"ProcessingTime":2})",
                   "InputResource"},
        BrokenCase{"kitchen that cooks in no time", "Bad",
                   R"({"InputResource":"Raw","InputCapacity":8,"OutputResource":"Cooked","OutputCapacity":6,"ProcessingTime":0})",
                   "ProcessingTime"},
        BrokenCase{"kitchen with no room", "Bad",
                   R"({"InputResource":"Raw","InputCapacity":0,"OutputResource":"Cooked","OutputCapacity":6,"ProcessingTime":2})",
                   "InputCapacity"}),
    [](const ::testing::TestParamInfo<BrokenCase>& p) { return TestSupport::CaseName(p.param.what); });

}  // namespace
