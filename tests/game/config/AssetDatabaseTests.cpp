/*
 * Checks how config assets are read from JSON files into typed structs, and how a bad file is
 * reported. Each test writes its files into a temporary folder and opens an AssetDatabase on it.
 * Loading a name then runs the Read method of the asked type, which pulls its keys through a
 * ConfigReader. Small structs made for the tests cover nesting, defaults, enums and references,
 * while the cafe's own currency and purchase assets cover real ranges and easings. A failed load
 * is caught as a ConfigError and compared by file, key path and problem.
 */
#include "engine/core/Log.h"
#include "game/config/AssetDatabase.h"
#include "game/config/CurrencyAnimationSO.h"
#include "game/config/CurrencyDispenseSO.h"
#include "game/config/CurrencyStorageConfig.h"
#include "game/config/PurchaseAnimationSO.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace Content::Scripts::Config;

namespace {

// A file may give a value by name or by number: the tests below use both "RawFish" and 0.
enum class Kind { Money = 0, RawFish = 1 };

struct Reward {
    int amount = 0;
    void Read(ConfigReader& r) { r.Read("amount", amount, Range<int>{0, 1000}); }
};

struct Icon {
    std::string sprite;
    void Read(ConfigReader& r) { r.Read("sprite", sprite); }
};

// Wraps the load in a plain function with one signature for every asset type, so that a row of the
// case table can hold a pointer to it.
template <class T>
void LoadAs(AssetDatabase& db, const std::string& name) {
    db.Load<T>(name);
}

// One field for each way of reading: an array of structs, a ranged number, an enum, a flag and a
// reference to another asset.
struct Table {
    std::vector<Reward> rewards;
    // The initial values differ from the defaults passed to ReadOr (0 against 0.5, false against
    // true), so a test can tell that the reader filled them in.
    float scale = 0;
    Kind kind = Kind::Money;
    bool loop = false;
    AssetRef<Icon> icon;
    void Read(ConfigReader& r) {
        r.Read("rewards", rewards);
        r.ReadOr("scale", scale, 0.5f, Range<float>{0.0f, 1.0f});
        r.Read("kind", kind);
        r.ReadOr("loop", loop, true);
        r.Read("icon", icon);
    }
};

}  // namespace

// The unnamed namespace is closed around this because a specialization has to be declared in a
// namespace that encloses its template. The names also appear, in this order, in the error for an
// unknown value.
template <>
struct Content::Scripts::Config::EnumNames<Kind> {
    static constexpr std::pair<const char*, Kind> values[] = {{"Money", Kind::Money}, {"RawFish", Kind::RawFish}};
};

namespace {

class AssetDatabaseTest : public ::testing::Test {
protected:
    // The test's name is part of the folder, so tests running side by side do not share files. The
    // icon is written for all of them because the Table texts refer to it.
    void SetUp() override {
        root = std::filesystem::temp_directory_path() /
               ("reef-assets-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root / "config" / "icons");
        Write("icons/Coin", R"({"sprite":"coin"})");
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    void Write(const std::string& name, const std::string& text) {
        // The stream is a temporary, closed at the end of the statement, so the text is on disk
        // before a database reads it. Opening it does not create folders, hence those made in
        // SetUp.
        std::ofstream(root / "config" / (name + ".json")) << text;
    }
    std::filesystem::path root;
};

}  // namespace

TEST_F(AssetDatabaseTest, ReadsFieldsDefaultsEnumsAndReferences) {
    // Neither scale nor loop is given, so both must come from their defaults.
    Write("Table", R"({"rewards":[{"amount":5},{"amount":7}],"kind":"RawFish","icon":"icons/Coin"})");
    AssetDatabase db(root);
    const Table& t = db.Load<Table>("Table");
    ASSERT_EQ(t.rewards.size(), 2u);
    EXPECT_EQ(t.rewards[1].amount, 7);
    EXPECT_FLOAT_EQ(t.scale, 0.5f);
    EXPECT_TRUE(t.loop);
    EXPECT_EQ(t.kind, Kind::RawFish);
    ASSERT_TRUE(t.icon);
    EXPECT_EQ(t.icon->sprite, "coin");
    // The same address shows that the second load returns the object already held.
    EXPECT_EQ(&db.Load<Table>("Table"), &t);  // loaded once
}

TEST_F(AssetDatabaseTest, BrokenFilesNameTheFileAndTheKey) {
    using Content::Scripts::SO::CurrencyAnimationSO;
    using Content::Scripts::SO::CurrencyDispenseSO;
    using Content::Scripts::SO::CurrencyStorageConfig;
    using Content::Scripts::SO::PurchaseAnimationSO;
    // The last two members have defaults, so a row about Table stops after the problem, and a row
    // about another asset names its file and loader.
    struct Case {
        const char* what;
        const char* text;  // nullptr: no file at all
        const char* keyPath;
        const char* problem;
        const char* file = "Table";
        void (*load)(AssetDatabase&, const std::string&) = &LoadAs<Table>;
    };
    // These fragments hold valid keys without the outer braces. They are pasted into the documents
    // below so that each has just one fault, the one its row names.
    const char* flight = R"("duration":0.4,"jumpForce":1.5,"randomDestinationMultiplier":0.2,"scaleDuration":0.15,)"
                         R"("rotationDuration":0.4)";
    // The rows keep only pointers into these strings, so the strings must live as long as the
    // table does.
    const std::string offsetTwo =
        std::string(R"({"Animation":{"spawnDelay":0.05,)") + flight + R"(,"yOffset":[0,1]}})";
    const std::string noPause = std::string(R"({"Animation":{"spawnDelay":0,)") + flight + R"(,"yOffset":[0,1,0]}})";
    const char* pickup = R"("FlyOutRadius":0.5,"FlyOutHeight":0.7,"FlyOutDuration":0.2,"FlyOutScale":1.2,)"
                         R"("FlyInDuration":0.3,"FlyInScale":0.3)";
    const std::string unknownEase = std::string("{") + pickup + R"(,"FlyOutEase":"Wobbly","FlyInEase":"InQuad"})";
    const std::string noEase = std::string("{") + pickup + R"(,"FlyOutEase":"OutQuad"})";
    // The key path is where reading stopped. A text that ends right after the opening bracket of
    // rewards stops at the element still awaited, rewards[0], while a file that is not there has
    // no path at all.
    const Case cases[] = {
        {"missing file", nullptr, "", "file not found"},
        {"not JSON", "{\"rewards\":[", "rewards[0]", "not valid JSON"},
        {"missing key", R"({"rewards":[],"icon":"icons/Coin"})", "kind", "missing required key"},
        {"wrong type", R"({"rewards":[{"amount":"five"}],"kind":0,"icon":"icons/Coin"})", "rewards[0].amount",
         "expected an integer, found \"five\""},
        {"out of range", R"({"rewards":[],"kind":0,"scale":1.5,"icon":"icons/Coin"})", "scale",
         "expected a value from 0 to 1, found 1.5"},
        {"bad enum", R"({"rewards":[],"kind":"Gold","icon":"icons/Coin"})", "kind", "expected one of Money, RawFish"},
        {"bad reference", R"({"rewards":[],"kind":0,"icon":"icons/Crown"})", "icon", "unknown asset \"icons/Crown\""},
        // The cafe's money and purchase looks.
        {"a coin worth no money", R"({"VisualsAmountModifier":0,"HapticsAmount":5,"HapticDelay":0.1})",
         "VisualsAmountModifier", "expected a value from 1 to 1000000, found 0", "CurrencyStorageConfig",
         &LoadAs<CurrencyStorageConfig>},
        {"pile buzz without its pause", R"({"VisualsAmountModifier":1,"HapticsAmount":5})", "HapticDelay",
         "missing required key", "CurrencyStorageConfig", &LoadAs<CurrencyStorageConfig>},
        {"coin start point of two numbers", offsetTwo.c_str(), "Animation.yOffset",
         "expected three numbers [x, y, z], found 2", "DispenseCurrencyAnimation", &LoadAs<CurrencyDispenseSO>},
        {"coins thrown without a pause", noPause.c_str(), "Animation.spawnDelay", "expected a value from 0.001 to 10",
         "DispenseCurrencyAnimation", &LoadAs<CurrencyDispenseSO>},
        {"coin flight missing", "{}", "Animation", "missing required key", "DispenseCurrencyAnimation",
         &LoadAs<CurrencyDispenseSO>},
        {"pickup easing that is none", unknownEase.c_str(), "FlyOutEase",
         "expected an easing name such as Linear or OutBack, found \"Wobbly\"", "ReceiveCurrencyAnimation",
         &LoadAs<CurrencyAnimationSO>},
        {"pickup easing left out", noEase.c_str(), "FlyInEase", "missing required key", "ReceiveCurrencyAnimation",
         &LoadAs<CurrencyAnimationSO>},
        {"punch without a duration", R"({"Vibrato":10})", "Duration", "missing required key", "PurchaseAnimation",
         &LoadAs<PurchaseAnimationSO>},
        {"punch elasticity past one", R"({"Duration":0.5,"Elasticty":1.5})", "Elasticty",
         "expected a value from 0 to 1, found 1.5", "PurchaseAnimation", &LoadAs<PurchaseAnimationSO>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Many rows share a file name, so the text of the row before has to go. Otherwise the row
        // without a file would find one, and removing a file that is not there is no error.
        std::filesystem::remove(root / "config" / (std::string(c.file) + ".json"));
        if (c.text) Write(c.file, c.text);
        // A new database for each row, since one keeps what it has loaded.
        AssetDatabase db(root);
        try {
            c.load(db, c.file);
            ADD_FAILURE() << "loaded a broken file";
        } catch (const ConfigError& e) {
            EXPECT_EQ(e.File(), (root / "config" / (std::string(c.file) + ".json")).string());
            // The path must match exactly, while the problem only has to contain the expected
            // words.
            EXPECT_EQ(e.KeyPath(), c.keyPath);
            EXPECT_NE(e.Problem().find(c.problem), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(e.File()), std::string::npos);
            EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos) << "one line";
        }
    }
}

// The punch may leave out what has a default: a gentle linear wobble.
TEST_F(AssetDatabaseTest, APunchGivenOnlyItsDurationWobblesTenTimesFullyElasticAndLinear) {
    Write("PurchaseAnimation", R"({"Duration":0.8})");
    AssetDatabase db(root);
    const auto& punch = db.Load<Content::Scripts::SO::PurchaseAnimationSO>("PurchaseAnimation");
    EXPECT_FLOAT_EQ(punch.Duration, 0.8f);
    EXPECT_EQ(punch.Vibrato, 10);
    EXPECT_FLOAT_EQ(punch.Elasticty, 1.0f);
    EXPECT_EQ(punch.TweenEase, Engine::Ease::Linear);
}

TEST_F(AssetDatabaseTest, UnknownKeysAreWarnedOnce) {
    // Two keys are unknown, amuont inside an array element and colour at the top, which makes two
    // warnings. The load itself still succeeds.
    Write("Table", R"({"rewards":[{"amount":1,"amuont":2}],"kind":0,"icon":"icons/Coin","colour":3})");
    // The capture has to stand before the load to see its warnings.
    Engine::LogCapture log;
    AssetDatabase db(root);
    db.Load<Table>("Table");
    EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Warning), 2);
    EXPECT_TRUE(log.ContainsPrefix("Config warning in " + (root / "config" / "Table.json").string() +
                                   ": unknown key rewards[0].amuont"));
}

TEST_F(AssetDatabaseTest, ReferencesCannotLeaveTheConfigFolder) {
    // The path leads back to the icon file that SetUp wrote, so the load is refused for the form
    // of the name and not because the file is absent.
    Write("Table", R"({"rewards":[],"kind":0,"icon":"../config/icons/Coin"})");
    AssetDatabase db(root);
    EXPECT_THROW(db.Load<Table>("Table"), ConfigError);
}
