#include "engine/core/Log.h"
#include "game/config/AssetDatabase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace Content::Scripts::Config;

namespace {

enum class Kind { Money = 0, RawFish = 1 };

struct Reward {
    int amount = 0;
    void Read(ConfigReader& r) { r.Read("amount", amount, Range<int>{0, 1000}); }
};

struct Icon {
    std::string sprite;
    void Read(ConfigReader& r) { r.Read("sprite", sprite); }
};

struct Table {
    std::vector<Reward> rewards;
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

template <>
struct Content::Scripts::Config::EnumNames<Kind> {
    static constexpr std::pair<const char*, Kind> values[] = {{"Money", Kind::Money}, {"RawFish", Kind::RawFish}};
};

namespace {

class AssetDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() /
               ("reef-assets-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root / "config" / "icons");
        Write("icons/Coin", R"({"sprite":"coin"})");
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(root / "config" / (name + ".json")) << text;
    }
    std::filesystem::path root;
};

}  // namespace

TEST_F(AssetDatabaseTest, ReadsFieldsDefaultsEnumsAndReferences) {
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
    EXPECT_EQ(&db.Load<Table>("Table"), &t);  // loaded once
}

TEST_F(AssetDatabaseTest, BrokenFilesNameTheFileAndTheKey) {
    struct Case {
        const char* what;
        const char* text;  // nullptr: no file at all
        const char* keyPath;
        const char* problem;
    };
    const Case cases[] = {
        {"missing file", nullptr, "", "file not found"},
        {"not JSON", "{\"rewards\":[", "", "not valid JSON"},
        {"missing key", R"({"rewards":[],"icon":"icons/Coin"})", "kind", "missing required key"},
        {"wrong type", R"({"rewards":[{"amount":"five"}],"kind":0,"icon":"icons/Coin"})", "rewards[0].amount",
         "expected an integer, found \"five\""},
        {"out of range", R"({"rewards":[],"kind":0,"scale":1.5,"icon":"icons/Coin"})", "scale",
         "expected a value from 0 to 1, found 1.5"},
        {"bad enum", R"({"rewards":[],"kind":"Gold","icon":"icons/Coin"})", "kind", "expected one of Money, RawFish"},
        {"bad reference", R"({"rewards":[],"kind":0,"icon":"icons/Crown"})", "icon", "unknown asset \"icons/Crown\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(root / "config" / "Table.json");
        if (c.text) Write("Table", c.text);
        AssetDatabase db(root);
        try {
            db.Load<Table>("Table");
            ADD_FAILURE() << "loaded a broken file";
        } catch (const ConfigError& e) {
            EXPECT_EQ(e.File(), (root / "config" / "Table.json").string());
            EXPECT_EQ(e.KeyPath(), c.keyPath);
            EXPECT_NE(e.Problem().find(c.problem), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(e.File()), std::string::npos);
        }
    }
}

TEST_F(AssetDatabaseTest, UnknownKeysAreWarnedOnce) {
    Write("Table", R"({"rewards":[{"amount":1,"amuont":2}],"kind":0,"icon":"icons/Coin","colour":3})");
    Engine::LogCapture log;
    AssetDatabase db(root);
    db.Load<Table>("Table");
    EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Warning), 2);
    EXPECT_TRUE(log.ContainsPrefix("Config warning in " + (root / "config" / "Table.json").string() +
                                   ": unknown key rewards[0].amuont"));
}

TEST_F(AssetDatabaseTest, ReferencesCannotLeaveTheConfigFolder) {
    Write("Table", R"({"rewards":[],"kind":0,"icon":"../config/icons/Coin"})");
    AssetDatabase db(root);
    EXPECT_THROW(db.Load<Table>("Table"), ConfigError);
}
