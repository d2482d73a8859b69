/*
 * Runs the save backends and the service that triggers them against real files in a temporary
 * folder. The file and preference backends follow one path: InitData supplies the starting
 * records, Load overlays what was stored, Save writes the whole document, and a second object over
 * the same storage plays the next start of the game. Damaged input and failed writes are provoked
 * on purpose, to check that the old data survives and that the failure is logged. The trigger
 * tests put a counting save behind StorageService and raise application events, so the number of
 * writes can be checked without touching the disk.
 */
#include "engine/platform/AppEvents.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PreferenceStore.h"
#include "game/frame/boot/SceneService.h"
#include "game/frame/save/InitialSaveData.h"
#include "game/frame/save/SaveDataObjectJson.h"
#include "game/frame/save/SaveDataObjectPrefs.h"
#include "game/frame/save/SaveDocument.h"
#include "engine/platform/AtomicFile.h"
#include "game/frame/storage/StorageDB.h"
#include "game/frame/storage/StorageSaver.h"
#include "game/frame/storage/StorageService.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>

using namespace Content::Scripts::Save;
using namespace Content::Scripts::Storage;
using Engine::Platform::AtomicFile;
using Content::Scripts::Services::SceneService;
using Content::Scripts::SO::EResourceType;
namespace fs = std::filesystem;

namespace {

// Reads in binary so that comparisons are byte for byte. A file that cannot be opened gives an
// empty string.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteText(const fs::path& file, const std::string& text) {
    // The temporary stream is closed at the end of this statement, so the text is in the file
    // before the caller goes on. Existing content is replaced.
    std::ofstream(file, std::ios::binary) << text;
}

// While it lives, any file write past `bytes` fails (EFBIG) the way a full disk fails a save, so the
// write breaks after the temporary file was made and before anything replaces the save.
class WritesFailBeyond {
public:
    explicit WritesFailBeyond(rlim_t bytes) {
        // By default this signal ends the process when a write crosses the limit. Ignoring it
        // first makes the write return an error instead.
        previousSignal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous);
        rlimit limited = previous;
        // Only the soft limit is lowered. The hard limit stays as it was, so the destructor can
        // raise the soft one again without special rights.
        limited.rlim_cur = bytes;
        // The limit applies to the whole process, so keep the object's scope to the write under
        // test.
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~WritesFailBeyond() {
        // The limit is restored while the signal is still ignored, so no write can meet the low
        // limit with the default action back in place.
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousSignal);
    }

private:
    rlimit previous{};
    void (*previousSignal)(int) = SIG_DFL;
};

// Temporary files of a save left in the folder (there should be none after any write).
std::vector<fs::path> TemporaryFilesIn(const fs::path& folder) {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().find(".tmp-") != std::string::npos) out.push_back(e.path());
    return out;
}

// A data folder of its own per test, and the initial data of a new player.
class StorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep parallel test processes out of each other's folders.
        folder = fs::temp_directory_path() /
                 ("reef_frame_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Removes what an aborted run with the same process id may have left, so the test starts
        // with no save.
        fs::remove_all(folder);
        // Names of parameterised tests contain a slash, which makes the path one level deeper;
        // create_directories makes both levels.
        fs::create_directories(folder);
        Engine::Platform::Paths::SetDataFolderOverride(folder);
        initial = std::make_shared<InitialSaveData>();
        // These values differ from those of a default-constructed save, so a test can tell whether
        // the initial data was really used.
        initial->Resources().SetAmount(EResourceType::Money, 20);
        initial->Resources().SetAmount(EResourceType::RawFish, 10);
        initial->TasksData.currentStepID = "first_step";
        initial->GameSettings().SetMusicEnabled(true);
    }
    void TearDown() override {
        // The override is dropped before the folder is deleted, so a later request for the data
        // folder does not lead back here.
        Engine::Platform::Paths::SetDataFolderOverride({});
        fs::remove_all(folder);
    }

    // Plays one start of the game. InitData comes before Load because Load falls back to the
    // initial records for whatever the file does not supply. Call it again to play a restart.
    std::shared_ptr<SaveDataObjectJson> LoadedJson() {
        auto save = std::make_shared<SaveDataObjectJson>();
        save->InitData(initial);
        save->Load();
        return save;
    }
    fs::path SaveFile() const { return folder / "Save.json"; }
    std::vector<fs::path> KeptFiles() const {
        std::vector<fs::path> out;
        // Comparing rfind at position 0 is a starts-with test, so Save.json itself is not counted.
        for (auto& e : fs::directory_iterator(folder))
            if (e.path().filename().string().rfind("Save.json.broken-", 0) == 0) out.push_back(e.path());
        return out;
    }

    fs::path folder;
    std::shared_ptr<InitialSaveData> initial;
};

TEST_F(StorageTest, FreshStartHoldsInitialDataAndFirstSaveWritesCompleteDocument) {
    auto save = LoadedJson();
    EXPECT_EQ(save->Path(), SaveFile());
    // Loading alone must not create the file; only Save does.
    EXPECT_FALSE(fs::exists(SaveFile()));
    // Comparing written documents covers all the saved fields at once, so many of the tests below
    // use it in place of field checks.
    EXPECT_EQ(SaveDocument::Write(*save), SaveDocument::Write(*initial));
    EXPECT_TRUE(save->General().IsFirstLaunch());
    // A deep copy: changing the save leaves the initial data alone.
    save->Resources().SetAmount(EResourceType::Money, 999);
    EXPECT_EQ(initial->Resources().GetAmount(EResourceType::Money), 20);
    ASSERT_TRUE(save->Save());
    EXPECT_EQ(ReadText(SaveFile()), SaveDocument::Write(*save));
    EXPECT_TRUE(TemporaryFilesIn(folder).empty());
}

TEST_F(StorageTest, SavedStateIsRestoredExactlyByTheNextStart) {
    auto save = LoadedJson();
    save->General().SetExperience(77);
    save->AreaDatas().GetData("kitchen_1").OutputResources = 4;
    save->SeaData().SetBossComplete(2, true);
    save->TasksData.currentStepID = "buy_table";
    ASSERT_TRUE(save->Save());
    // A separate object reads the same folder, so what it holds can only have come through the
    // file or the initial data.
    auto next = LoadedJson();
    EXPECT_EQ(SaveDocument::Write(*next), SaveDocument::Write(*save));
    EXPECT_TRUE(KeptFiles().empty());
}

TEST_F(StorageTest, DocumentWithoutTasksDataKeepsInitialTaskStep) {
    // An absent section is not damage. Experience comes from the file, the task step and the 10
    // RawFish come from the initial data, and nothing is kept aside.
    WriteText(SaveFile(), R"({"generalData":{"<CurExperience>k__BackingField":5,"<IsFirstLaunch>k__BackingField":false}})");
    auto save = LoadedJson();
    EXPECT_EQ(save->TasksData.currentStepID, "first_step");
    EXPECT_EQ(save->General().CurExperience(), 5);
    EXPECT_EQ(save->Resources().GetAmount(EResourceType::RawFish), 10);
    EXPECT_TRUE(KeptFiles().empty());
}

struct BrokenCase {
    const char* name;
    const char* text;
};

// StorageTest already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class BrokenSaveFileTest : public StorageTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenSaveFileTest, StartsFromInitialDataAndKeepsTheFileAside) {
    WriteText(SaveFile(), GetParam().text);
    // Capturing starts before the load, since the line naming the kept file is logged during it.
    Engine::LogCapture log;
    auto save = LoadedJson();
    EXPECT_EQ(SaveDocument::Write(*save), SaveDocument::Write(*initial));
    const auto kept = KeptFiles();
    // An assertion rather than an expectation, because the lines below index the first kept file.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(save->KeptAsidePath(), kept[0]);
    EXPECT_EQ(ReadText(kept[0]), GetParam().text);
    bool named = false;
    // The full path of the copy must appear in some log line, so that the file can be found again.
    for (const auto& l : log.Lines()) named = named || l.text.find(kept[0].string()) != std::string::npos;
    EXPECT_TRUE(named);
    // The next save replaces the broken file; the copy stays.
    ASSERT_TRUE(save->Save());
    EXPECT_EQ(ReadText(kept[0]), GetParam().text);
    // Nothing was changed after the load, so the new save equals the initial data.
    EXPECT_EQ(ReadText(SaveFile()), SaveDocument::Write(*initial));
}

// Valid JSON is not enough: "{}" and 42 both parse, yet they count as broken just like the
// truncated text. Compare the test above, where a document with only generalData is accepted.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenSaveFileTest,
                         ::testing::Values(BrokenCase{"Truncated", R"({"generalData":{"<CurExperience>k__BackingField":12,"<IsFir)"},
                                           BrokenCase{"EmptyObject", "{}"}, BrokenCase{"NotJson", "\x01\x02garbage"},
                                           BrokenCase{"EmptyFile", ""}, BrokenCase{"TopLevelNumber", "42"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(StorageTest, WrongValueTypesLoadTheRestLogOneLineAndKeepTheFile) {
    // Mixes two wrong types with good data: text where the experience number belongs, a number
    // where the TasksData object belongs, and a valid Money entry of 300 between them.
    const std::string text = R"({"generalData":{"<CurExperience>k__BackingField":"many","<IsFirstLaunch>k__BackingField":false},)"
                             R"("resourceSaveData":{"resourcesList":[{"<Id>k__BackingField":0,"<Amount>k__BackingField":300}]},"TasksData":7})";
    WriteText(SaveFile(), text);
    Engine::LogCapture log;
    auto save = LoadedJson();
    EXPECT_FALSE(save->General().IsFirstLaunch());
    // The unusable text leaves experience at 0, while the flag beside it in the same section is
    // still read.
    EXPECT_EQ(save->General().CurExperience(), 0);
    EXPECT_EQ(save->Resources().GetAmount(EResourceType::Money), 300);
    EXPECT_EQ(save->TasksData.currentStepID, "first_step");
    // Two values are wrong but one error line is expected, so problems are reported per load and
    // not per value.
    EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Error), 1);
    // A partly readable file is also kept aside, because the next save would overwrite the values
    // that could not be read.
    ASSERT_EQ(KeptFiles().size(), 1u);
    EXPECT_EQ(ReadText(KeptFiles()[0]), text);
}

TEST_F(StorageTest, FailedWriteLeavesTheOldFileIntactAndReportsIt) {
    auto save = LoadedJson();
    save->General().SetExperience(10);
    ASSERT_TRUE(save->Save());
    const std::string before = ReadText(SaveFile());
    // The disk fills up mid-write: the old file is not touched and no temporary file stays behind.
    save->General().SetExperience(20);
    {
        // Sixteen bytes is less than any complete document, so the write breaks partway. The block
        // ends before the checks below, which lifts the limit for the retry.
        WritesFailBeyond full(16);
        Engine::LogCapture log;
        EXPECT_FALSE(save->Save());
        EXPECT_TRUE(log.ContainsPrefix("Failed to write the save file"));
    }
    EXPECT_EQ(ReadText(SaveFile()), before);
    EXPECT_TRUE(TemporaryFilesIn(folder).empty());
    // A failed write does not roll back the records: experience stays 20 in memory, and that is
    // what the retry stores.
    EXPECT_EQ(save->General().CurExperience(), 20);
    // The next trigger tries again.
    EXPECT_TRUE(save->Save());
    EXPECT_NE(ReadText(SaveFile()), before);
}

TEST_F(StorageTest, NoInitialDataUsesConstructionDefaults) {
    // An empty object counts as broken, and without InitData there are no initial records to fall
    // back to, so the defaults remain.
    WriteText(SaveFile(), "{}");
    SaveDataObjectJson save;
    save.Load();
    InitialSaveData defaults;
    EXPECT_EQ(SaveDocument::Write(save), SaveDocument::Write(defaults));
    // The fixture's initial data has music on; finding it off shows that this data was not picked
    // up.
    EXPECT_FALSE(save.GameSettings().IsMusicEnabled());
}

TEST_F(StorageTest, StorageDBWritesReadsAndLogsFailure) {
    StorageDB db;
    // An absent file gives an empty optional, which a caller can tell apart from a file with no
    // text.
    EXPECT_FALSE(db.Read().has_value());
    EXPECT_TRUE(db.Write("hello"));
    EXPECT_EQ(db.Read().value_or(""), "hello");
    {
        // Both texts are five bytes long, so a limit of two breaks the second write partway, and
        // the old "hello" must still be readable.
        WritesFailBeyond full(2);
        Engine::LogCapture log;
        EXPECT_FALSE(db.Write("again"));
        EXPECT_TRUE(log.ContainsPrefix("Failed to write SAVE DB FILE : "));
    }
    EXPECT_EQ(db.Read().value_or(""), "hello");
}

// Prefs backend over a preference file of its own.
class PrefsStorageTest : public StorageTest {
protected:
    // Each call builds a new store from the same file, so it sees only what an earlier store
    // saved. This is how these tests play a restart.
    std::shared_ptr<Engine::Platform::PreferenceStore> Store() {
        return std::make_shared<Engine::Platform::PreferenceStore>(folder / "Preferences.json");
    }
    // The store is passed in so that a test can prepare values before the load and inspect them
    // afterwards.
    std::shared_ptr<SaveDataObjectPrefs> Loaded(std::shared_ptr<Engine::Platform::PreferenceStore> store) {
        auto save = std::make_shared<SaveDataObjectPrefs>(std::move(store));
        save->InitData(initial);
        save->Load();
        return save;
    }
};

TEST_F(PrefsStorageTest, SavesUnderKeyAndRestoresAfterRestart) {
    auto save = Loaded(Store());
    EXPECT_EQ(SaveDocument::Write(*save), SaveDocument::Write(*initial));
    save->General().SetExperience(33);
    ASSERT_TRUE(save->Save());
    // Reading through a reopened store shows that Save wrote the preference file and did not
    // merely set the value in memory.
    auto reopened = Store();
    EXPECT_EQ(reopened->GetString("PrefsSaves"), SaveDocument::Write(*save));
    auto next = Loaded(reopened);
    EXPECT_EQ(next->General().CurExperience(), 33);
}

TEST_F(PrefsStorageTest, InvalidValueIsTreatedAsMissingAndKeptUnderAnotherKey) {
    auto store = Store();
    // The text breaks off after a key. It is set in memory only, which is enough because the
    // backend is given this same store.
    store->SetString("PrefsSaves", "{\"generalData\":");
    auto save = Loaded(store);
    EXPECT_EQ(SaveDocument::Write(*save), SaveDocument::Write(*initial));
    // Asserted first because the next line looks the text up under this key.
    ASSERT_FALSE(save->KeptAsideKey().empty());
    EXPECT_EQ(store->GetString(save->KeptAsideKey()), "{\"generalData\":");
}

TEST_F(PrefsStorageTest, DocumentWithoutTasksDataKeepsInitialTaskStep) {
    auto store = Store();
    // The rule is the same as for the file backend: a missing section keeps its initial values.
    store->SetString("PrefsSaves", R"({"generalData":{"<CurExperience>k__BackingField":8}})");
    auto save = Loaded(store);
    EXPECT_EQ(save->General().CurExperience(), 8);
    EXPECT_EQ(save->TasksData.currentStepID, "first_step");
}

TEST_F(PrefsStorageTest, ClearDeletesEveryPreferenceAndResets) {
    auto store = Store();
    // A preference that has nothing to do with the save. Clear removes it too, so calling Clear
    // resets the entire store and not just the save's key.
    store->SetInt("Volume", 3);
    auto save = Loaded(store);
    save->General().SetExperience(50);
    save->Save();
    save->Clear();
    EXPECT_FALSE(store->HasKey("PrefsSaves"));
    EXPECT_FALSE(store->HasKey("Volume"));
    EXPECT_EQ(save->General().CurExperience(), 0);
    // The reset goes back to the initial data, not to bare defaults: the step is "first_step"
    // again, and the experience of 50 is gone.
    EXPECT_EQ(save->TasksData.currentStepID, "first_step");
}

// Counts the saves the triggers ask for.
class CountingSave final : public SavesDataObject {
public:
    // Reports success without writing anything, so a test sees only how often a save was
    // requested.
    bool Save() override {
        ++saves;
        return true;
    }
    void Load() override { ++loads; }
    // Keeps the pointer itself, so the wiring test can check that the very same initial data
    // arrived.
    void InitData(std::shared_ptr<InitialSaveData> data) override { initData = std::move(data); }
    int saves = 0;
    int loads = 0;
    std::shared_ptr<InitialSaveData> initData;
};

class SaveTriggerTest : public StorageTest {
protected:
    void SetUp() override {
        // The base set-up runs first because it creates the initial data that is handed to the
        // service below.
        StorageTest::SetUp();
        auto& world = tw.World();
        // Each scene creates one named root object, which lets a test see whether that scene's
        // content is present.
        world.RegisterScene("Cafe", [](Engine::World& w, Engine::Scene&) { w.CreateGameObject("CafeRoot"); });
        world.RegisterScene("Sea", [](Engine::World& w, Engine::Scene&) { w.CreateGameObject("SeaRoot"); });
        Engine::GameObject* app = world.CreateGameObject("Project");
        // Keeps the object that carries both services alive through scene switches; the scene test
        // relies on the same save object still being there.
        world.DontDestroyOnLoad(app);
        scenes = app->AddComponent<SceneService>();
        storage = app->AddComponent<StorageService>();
        counting = std::make_shared<CountingSave>();
        // The records are handed over before Construct. Once both calls are done, the save has its
        // initial data and has been loaded exactly once.
        storage->SetData(initial, counting);
        storage->Construct(db, *scenes);
    }

    TestSupport::TestWorld tw;
    StorageDB db;
    // The game object owns both components, so these pointers do not keep them alive and must not
    // be used after it is destroyed.
    SceneService* scenes = nullptr;
    StorageService* storage = nullptr;
    // Shared with the service, so the counters can still be read after the service has been
    // destroyed.
    std::shared_ptr<CountingSave> counting;
};

TEST_F(SaveTriggerTest, WiringGivesInitialDataThenLoadsOnce) {
    EXPECT_EQ(counting->initData, initial);
    EXPECT_EQ(counting->loads, 1);
    // Addresses are compared because the service must expose the object it was given and not a
    // copy.
    EXPECT_EQ(&storage->SavesDataObject(), counting.get());
}

// One row names an event, raises it and gives the number of saves it must cause. The lambdas
// capture nothing and reach the events through the shared instance.
struct TriggerCase {
    const char* name;
    void (*raise)();
    int saves;
};

class SaveTriggerCaseTest : public SaveTriggerTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(SaveTriggerCaseTest, WritesOnlyOnQuitFocusLossAndPause) {
    GetParam().raise();
    EXPECT_EQ(counting->saves, GetParam().saves);
}

using Engine::Platform::AppEvents;
// Only leaving the game writes: focus false and pause true save once each, while their opposites
// save nothing. Going to the background raises both events, and they are not merged, so 1 + 1 = 2
// saves.
INSTANTIATE_TEST_SUITE_P(
    Events, SaveTriggerCaseTest,
    ::testing::Values(TriggerCase{"Quit", [] { AppEvents::Instance().RaiseQuit(); }, 1},
                      TriggerCase{"FocusLost", [] { AppEvents::Instance().RaiseFocus(false); }, 1},
                      TriggerCase{"Paused", [] { AppEvents::Instance().RaisePause(true); }, 1},
                      TriggerCase{"FocusGained", [] { AppEvents::Instance().RaiseFocus(true); }, 0},
                      TriggerCase{"Resumed", [] { AppEvents::Instance().RaisePause(false); }, 0},
                      TriggerCase{"Backgrounded", [] {
                                      AppEvents::Instance().RaiseFocus(false);
                                      AppEvents::Instance().RaisePause(true);
                                  }, 2}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(SaveTriggerTest, SceneSwitchesWriteNothingAndKeepTheSaveObject) {
    int loading = 0;
    // Counts the switches, so the test can show that three really began while the save count
    // stayed at 0.
    Engine::Subscription counted = scenes->OnSceneLoading.Add([&] { ++loading; });
    ASSERT_TRUE(scenes->LoadScene("Cafe"));
    // The world is stepped after each request, before anything about the new scene is checked.
    tw.Step();
    ASSERT_TRUE(scenes->LoadScene("Sea"));
    tw.Step();
    EXPECT_EQ(tw.World().ActiveSceneName(), "Sea");
    // The old scene's root is gone, which proves that a real switch took place and that the save
    // object outlived it.
    EXPECT_EQ(tw.World().Find("CafeRoot"), nullptr);
    ASSERT_TRUE(scenes->LoadScene("Cafe"));
    tw.Step();
    EXPECT_EQ(loading, 3);
    EXPECT_EQ(counting->saves, 0);
    EXPECT_EQ(&storage->SavesDataObject(), counting.get());
    // Still the single load from the wiring: a scene switch must not reload, as that could discard
    // progress not yet saved.
    EXPECT_EQ(counting->loads, 1);
}

TEST_F(SaveTriggerTest, DestroyedServiceNoLongerListens) {
    tw.World().Destroy(&storage->GetGameObject());
    // The step lets the destruction be processed before the event is raised.
    tw.Step();
    AppEvents::Instance().RaiseQuit();
    EXPECT_EQ(counting->saves, 0);
}

TEST_F(SaveTriggerTest, BackgroundingWithFileBackendWritesTheDocument) {
    // A second service next to the fixture's one. Both receive the pause, but the fixture's save
    // only counts, so the file comes from this one.
    Engine::GameObject* app = tw.World().CreateGameObject("Project2");
    auto* fileStorage = app->AddComponent<StorageService>();
    fileStorage->SetData(initial, std::make_shared<SaveDataObjectJson>());
    fileStorage->Construct(db, *scenes);
    // Set after the wiring, because the load done there starts from the initial data and would
    // replace an earlier value.
    fileStorage->SavesDataObject().General().SetExperience(12);
    AppEvents::Instance().RaisePause(true);
    // The initial data was never given 12, so the value can only have come from the document
    // written on pause.
    auto restarted = LoadedJson();
    EXPECT_EQ(restarted->General().CurExperience(), 12);
}

TEST(StorageSaverTest, ConversionsKeepOrderAndFirstOfRepeatedKind) {
    // A std::map iterates in key order, so Money (0) comes out before Pearl (3) even though Pearl
    // is listed first.
    const auto pairs = StorageSaver::CollectResourcesData(
        std::map<EResourceType, int>{{EResourceType::Pearl, 3}, {EResourceType::Money, 5}});
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0], std::make_pair(EResourceType::Money, 5));
    EXPECT_EQ(pairs[1], std::make_pair(EResourceType::Pearl, 3));
    Engine::LogCapture log;
    // The argument type selects the overload that goes from pairs to a map. RawFish appears twice:
    // the first amount, 1, is kept, the 9 is dropped with one error line, and the map ends with
    // two entries.
    const auto map = StorageSaver::CollectResourcesData(std::vector<StorageSaver::ResourcePair>{
        {EResourceType::RawFish, 1}, {EResourceType::RawFish, 9}, {EResourceType::Money, 2}});
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(map.at(EResourceType::RawFish), 1);
    EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Error), 1);
}

}  // namespace
