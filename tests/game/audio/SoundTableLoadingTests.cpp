/*
 * Writes small JSON files into a folder of its own and loads them through the asset database, to
 * pin down what the loader accepts and how it refuses. Good files are checked by the values that
 * come out. Broken ones must throw a ConfigError, whose file, key path and problem are compared
 * separately. Between the two lies the unknown key, which is only a warning and lets the load go
 * through. Files have to be written before the load that reads them, and a new database is made
 * for each set of files.
 */
#include "engine/core/Log.h"
#include "game/audio/SoundDataSO.h"
#include "game/config/AssetDatabase.h"
#include "game/config/LevelUpRewardsConfig.h"
#include "game/config/ResourceItemSO.h"
#include "game/config/SeaItemSO.h"
#include "game/economy/ExperienceStorageSO.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

using namespace Content::Scripts;
using Config::AssetDatabase;
using Config::ConfigError;

namespace {

class AssetLoadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process ID and test name together keep the folder apart from those of tests running at
        // the same time, in this process or another.
        root = std::filesystem::temp_directory_path() /
               ("reef-economy-assets-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Write does not create folders, so the one for names such as "markers/Kitchen" has to
        // exist beforehand.
        std::filesystem::create_directories(root / "config" / "markers");
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    void Write(const std::string& name, const std::string& text) {
        // The stream is a temporary and closes at the end of the statement, so the text is on disk
        // before a database looks for it.
        std::ofstream(root / "config" / (name + ".json")) << text;
    }
    std::filesystem::path root;
};

// A complete, valid row that ends without a comma, so a test can place it in a list and add its
// own rows after it.
constexpr const char* GoodClick =
    R"({"name":"Click","ESoundType":"Click","ClipVolume":0.5,"clips":[{"kind":"Tone","note":81,"duration":0.05}]})";

}  // namespace

TEST_F(AssetLoadingTest, RecipesBecomeClipsOfTheRightLength) {
    // The first note names no beats and counts as one, so the sequence has 1 + 2 + 1 = 4 beats of
    // 0.5 s each, 2 s in all. The second clip is 0.25 s of silence followed by a mix of 0.5 s and
    // 0.25 s parts, which lasts as long as the longer one: 0.25 + 0.5 = 0.75 s.
    Write("Sounds", std::string(R"({"sounds":[)") + GoodClick + R"(,
        {"name":"Tune","ESoundType":"MusicCaffe","ClipVolume":0.4,"clips":[
          {"kind":"Sequence","tempo":120,"notes":[{"midi":60},{"midi":0,"beats":2},{"midi":67,"beats":1}]},
          {"kind":"Concat","parts":[{"kind":"Silence","duration":0.25},
                                    {"kind":"Mix","parts":[{"kind":"Noise","duration":0.5,"cutoff":400},
                                                            {"kind":"Chord","chord":[60,64,67],"duration":0.25}],
                                     "gains":[0.5,0.5]}]}]}]})");
    Engine::LogCapture log;
    AssetDatabase db(root);
    const auto& table = db.Load<Sounds::SoundDataSO>("Sounds");
    EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Warning), 0);
    ASSERT_EQ(table.SoundList().size(), 2u);
    const Sounds::Sound* tune = table.Find(Sounds::ESoundFxType::MusicCaffe);
    ASSERT_NE(tune, nullptr);
    ASSERT_EQ(tune->clips.size(), 2u);
    EXPECT_NEAR(tune->clips[0]->Length(), 2.0f, 0.01f);   // four beats at 120 bpm
    EXPECT_NEAR(tune->clips[1]->Length(), 0.75f, 0.01f);  // silence, then the longer of the mix
    EXPECT_FLOAT_EQ(table.Find(Sounds::ESoundFxType::Click)->ClipVolume, 0.5f);
    EXPECT_FALSE(table.Find(Sounds::ESoundFxType::Click)->IsDisabled);
    // An identifier without a row is a plain null and not an error, so callers have to test the
    // result.
    EXPECT_EQ(table.Find(Sounds::ESoundFxType::Tap), nullptr);
}

// One broken file per row: the start stops with the file, the key path and what was expected.
TEST_F(AssetLoadingTest, BrokenFilesNameTheFileAndTheKey) {
    // The one good marker. The bad reference row names it first, so its error must point at
    // markers[1] and not at markers[0].
    Write("markers/Kitchen", R"({"Name":"Kitchen","SaveID":"kitchen_1","Cost":100,"BaseCompleteTime":2})");
    // The key is compared as a whole, while the problem is only a piece of the message, so wording
    // around it may change.
    struct Case {
        const char* what;
        const char* file;
        std::string text;  // empty: the file is not written
        std::function<void(AssetDatabase&)> load;
        const char* key;
        const char* problem;
    };
    auto sounds = [](AssetDatabase& db) { db.Load<Sounds::SoundDataSO>("Sounds"); };
    auto rewards = [](AssetDatabase& db) { db.Load<SO::LevelUpRewardsConfig>("Rewards"); };
    auto item = [](AssetDatabase& db) { db.Load<SO::ResourceItemSO>("Item"); };
    // Some rows hold a second fault, an empty clip list, to fix the order of the checks: a missing
    // volume, an unknown identifier or a volume out of range is reported before the clips are
    // looked at. The identifier may be a name or a number, as the rows with 7 and 0 show. An error
    // about the file as a whole has an empty key path.
    const Case cases[] = {
        {"missing file", "Sounds", "", sounds, "", "file not found"},
        {"missing key", "Sounds", R"({"sounds":[{"name":"Click","ESoundType":"Click","clips":[]}]})", sounds,
         "sounds[0].ClipVolume", "missing required key"},
        {"empty clip list", "Sounds",
         R"({"sounds":[{"name":"Click","ESoundType":"Click","ClipVolume":1,"clips":[]}]})", sounds,
         "sounds[0].clips", "at least one clip"},
        {"unknown identifier", "Sounds",
         R"({"sounds":[{"name":"Boom","ESoundType":"Explosion","ClipVolume":1,"clips":[]}]})", sounds,
         "sounds[0].ESoundType", "expected one of"},
        {"volume out of range", "Sounds",
         R"({"sounds":[{"name":"Click","ESoundType":7,"ClipVolume":1.5,"clips":[]}]})", sounds,
         "sounds[0].ClipVolume", "from 0 to 1"},
        {"wrong type in a recipe", "Sounds",
         R"({"sounds":[{"name":"Click","ESoundType":7,"ClipVolume":1,"clips":[{"kind":"Tone","note":"A4","duration":0.1}]}]})",
         sounds, "sounds[0].clips[0].note", "expected an integer"},
        {"note out of range", "Sounds",
         R"({"sounds":[{"name":"T","ESoundType":0,"ClipVolume":1,"clips":[{"kind":"Sequence","tempo":90,"notes":[{"midi":200}]}]}]})",
         sounds, "sounds[0].clips[0].notes[0].midi", "from 0 to 127"},
        {"gains not matching parts", "Sounds",
         R"({"sounds":[{"name":"T","ESoundType":0,"ClipVolume":1,"clips":[{"kind":"Mix","parts":[{"kind":"Silence","duration":1}],"gains":[0.5,0.5]}]}]})",
         sounds, "sounds[0].clips[0].gains", "one gain per part"},
        {"bad marker reference", "Rewards",
         R"({"levelRewards":[{"markers":["markers/Kitchen","markers/Nowhere"],"moneyAmount":50}],"maxLevelReward":{"moneyAmount":9}})",
         rewards, "levelRewards[0].markers[1]", "unknown asset \"markers/Nowhere\""},
        {"negative reward", "Rewards", R"({"levelRewards":[],"maxLevelReward":{"moneyAmount":-5}})", rewards,
         "maxLevelReward.moneyAmount", "from 0 to"},
        {"item kind of the wrong type", "Item", R"({"Name":"Coin","ResourceType":true,"ItemTemplate":"Coin"})", item,
         "ResourceType", "expected one of Money, RawFish, CookedFish, Pearl"},
    };
    for (const Case& c : cases) {
        // Rows share file names, so the text of an earlier row must not be left for a row that
        // writes none. Removing a file that is not there is no error.
        std::filesystem::remove(root / "config" / (std::string(c.file) + ".json"));
        if (!c.text.empty()) Write(c.file, c.text);
        // A new database for each row, so that nothing an earlier row loaded can answer for this
        // one.
        AssetDatabase db(root);
        try {
            c.load(db);
            // Records the failure without leaving the test, so the remaining rows still run. An
            // exception of another type is not caught here and fails the test.
            ADD_FAILURE() << c.what << ": loaded without an error";
        } catch (const ConfigError& e) {
            // Only the end of the path is looked for, since the folder in front of it differs from
            // run to run.
            EXPECT_NE(e.File().find(std::string(c.file) + ".json"), std::string::npos) << c.what << ": " << e.what();
            EXPECT_EQ(e.KeyPath(), c.key) << c.what << ": " << e.what();
            EXPECT_NE(e.Problem().find(c.problem), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

TEST_F(AssetLoadingTest, AKeyOfAnotherRecipeKindIsReported) {
    // The misspelt "cutof" is the only thing wrong here: the keys a Tone needs are all present, so
    // the load has to succeed.
    Write("Sounds",
          R"({"sounds":[{"name":"Click","ESoundType":"Click","ClipVolume":0.5,"clips":[{"kind":"Tone","note":81,"duration":0.05,"cutof":300}]}]})");
    Engine::LogCapture log;
    AssetDatabase db(root);
    db.Load<Sounds::SoundDataSO>("Sounds");
    EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Warning), 1);
    bool named = false;
    // The message must carry the full path to the key, down to the clip's index, so that the place
    // can be found in a long table.
    for (auto& l : log.Lines()) named |= l.text.find("sounds[0].clips[0].cutof") != std::string::npos;
    EXPECT_TRUE(named);
}

TEST_F(AssetLoadingTest, ItemKindsAndRewardsReadTheirValues) {
    Write("markers/Kitchen", R"({"Name":"Kitchen","SaveID":"kitchen_1","Cost":100,"BaseCompleteTime":2})");
    // The second level leaves out its markers, which must read as an empty list and not as a
    // missing key. The marker of the first is given by asset name and arrives as the loaded
    // marker, so its SaveID can be read directly.
    Write("Rewards",
          R"({"levelRewards":[{"markers":["markers/Kitchen"],"moneyAmount":50},{"moneyAmount":80}],"maxLevelReward":{"moneyAmount":900}})");
    Write("Fish", R"({"Name":"Raw fish","ResourceType":"RawFish","ItemTemplate":"RawFishItem"})");
    // Given as a number this time: 2 must read as Oxygen, just as a name would.
    Write("Drop", R"({"ResourceType":2})");
    AssetDatabase db(root);
    const auto& rewards = db.Load<SO::LevelUpRewardsConfig>("Rewards");
    ASSERT_EQ(rewards.GetDataFor(0).markers.size(), 1u);
    EXPECT_EQ(rewards.GetDataFor(0).markers[0]->SaveID, "kitchen_1");
    EXPECT_TRUE(rewards.GetDataFor(1).markers.empty());
    // There are only two rows, 0 and 1, so index 5 falls through to the reward for the maximum
    // level, 900, instead of reading past the end.
    EXPECT_EQ(rewards.GetDataFor(5).moneyAmount, 900);
    EXPECT_EQ(db.Load<SO::ResourceItemSO>("Fish").ResourceType(), SO::EResourceType::RawFish);
    EXPECT_EQ(db.Load<SO::SeaItemSO>("Drop").ResourceType(), SO::ESeaResourceType::Oxygen);
}
