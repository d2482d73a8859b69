/*
 * Checks that PreferenceStore keeps typed values across a save and a reload, and that trouble with
 * the file does not cost the player what was there. A store reads its file when it is built,
 * setters and deletions change only memory, and Save writes to disk. Tests therefore build a
 * second store on the same path to see what was really saved. Where log lines are counted, the
 * LogCapture is made just before the step it is meant to watch.
 */
#include "TempFolder.h"

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PreferenceStore.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

using namespace Engine;
using Engine::Platform::PreferenceStore;
using PlatformTests::TempFolder;

namespace {

// Reads in binary so that contents compare byte for byte. A file that is empty or cannot be opened
// gives an empty string.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    // The stream is a temporary, closed at the end of this statement, so the bytes are written out
    // before a store opens the file.
    std::ofstream(file, std::ios::binary) << bytes;
}

// A directory iterator promises no order, so comparing the result with a list is reliable only
// when a single entry is expected.
std::vector<std::string> FolderEntries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    return names;
}

class PreferenceStoreTest : public ::testing::Test {
protected:
    TempFolder temp;
    // Initialised from `temp`, which must therefore stay declared above it.
    std::filesystem::path file = temp.Path() / "Preferences.json";
};

TEST_F(PreferenceStoreTest, ValuesSurviveSaveAndReloadWithTheirTypes) {
    {
        // This store is gone before the next one is built, so the values checked below can only
        // come from the file.
        PreferenceStore store(file);
        store.SetString("name", "Kai \xC3\xA9t\xC3\xA9");
        store.SetInt("volume", -42);
        // The largest 32-bit int: passing through a float would round it to 2147483648.
        store.SetInt("big", 2147483647);
        store.SetFloat("music", 0.7f);
        store.SetFloat("whole", 3.0f);
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore reloaded(file);
    EXPECT_EQ(reloaded.GetString("name"), "Kai \xC3\xA9t\xC3\xA9");
    EXPECT_EQ(reloaded.GetInt("volume"), -42);
    EXPECT_EQ(reloaded.GetInt("big"), 2147483647);
    // Compared exactly on purpose: the file has to hold enough digits of 0.7f to give back the
    // very same float.
    EXPECT_EQ(reloaded.GetFloat("music"), 0.7f);
    // A float that happens to be whole stays a float, not an int.
    EXPECT_EQ(reloaded.GetFloat("whole"), 3.0f);
    EXPECT_EQ(reloaded.GetInt("whole", -1), -1);
    // Reading with the wrong type gives the fallback instead of a converted value.
    EXPECT_EQ(reloaded.GetFloat("volume", 9.5f), 9.5f);
    EXPECT_EQ(reloaded.GetString("volume", "none"), "none");
    EXPECT_EQ(reloaded.GetInt("missing", 5), 5);
    // No temporary file is left beside the preferences.
    EXPECT_EQ(FolderEntries(temp.Path()), std::vector<std::string>{"Preferences.json"});
}

TEST_F(PreferenceStoreTest, DeletionsAreSavedAndReloadDropsUnsavedChanges) {
    PreferenceStore store(file);
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.SetString("c", "three");
    ASSERT_TRUE(store.Save());

    store.DeleteKey("a");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_TRUE(store.HasKey("b"));
    store.Reload();  // the deletion was not saved
    EXPECT_EQ(store.GetInt("a"), 1);

    // Reload brought the key back, so it has to be deleted again before the save.
    store.DeleteKey("a");
    ASSERT_TRUE(store.Save());
    PreferenceStore afterDelete(file);
    EXPECT_FALSE(afterDelete.HasKey("a"));
    EXPECT_EQ(afterDelete.GetInt("b"), 2);

    afterDelete.DeleteAll();
    ASSERT_TRUE(afterDelete.Save());
    PreferenceStore afterClear(file);
    EXPECT_FALSE(afterClear.HasKey("b"));
    EXPECT_FALSE(afterClear.HasKey("c"));
}

TEST_F(PreferenceStoreTest, MissingFileReadsAsEmptyWithoutWarning) {
    LogCapture log;
    PreferenceStore store(temp.Path() / "never-saved.json");
    EXPECT_FALSE(store.HasKey("anything"));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "never-saved.json"));
}

TEST_F(PreferenceStoreTest, DefaultFileIsInTheConfigFolder) {
    Engine::Platform::Paths::SetDataFolderOverride(temp.Path() / "cfg");
    PreferenceStore store;
    // Cleared before the path is checked: the store must have settled on its file when it was
    // built and keep it after the override is gone.
    Engine::Platform::Paths::SetDataFolderOverride({});
    EXPECT_EQ(store.File(), temp.Path() / "cfg" / "Preferences.json");
    store.SetInt("x", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_TRUE(std::filesystem::exists(temp.Path() / "cfg" / "Preferences.json"));
}

struct BrokenCase {
    const char* name;
    const char* content;
    // The value of "volume" that can still be read (-1: none).
    int volume;
};

void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

// One bad entry must not cost the others. In IntOutOfRange, 99999999999 is above the int limit of
// 2147483647, yet volume still reads as 3; in List the unusable entry comes first and volume is
// still found after it. 1e300 is beyond the float range of about 3.4e38, so music counts as
// missing.
const BrokenCase brokenCases[] = {
    {"Empty", "", -1},
    {"NotJson", "volume=3", -1},
    {"Truncated", "{\"volume\": 3, \"name\": \"Ka", 3},
    {"NotAnObject", "[1, 2, 3]", -1},
    {"Boolean", "{\"volume\": 3, \"mute\": true}", 3},
    {"List", "{\"mute\": [1], \"volume\": 3}", 3},
    {"Null", "{\"volume\": null}", -1},
    {"NestedObject", "{\"volume\": {\"value\": 3}}", -1},
    {"IntOutOfRange", "{\"volume\": 3, \"coins\": 99999999999}", 3},
    {"FloatOutOfRange", "{\"music\": 1e300}", -1},
};

// Files kept aside beside `file` ("Preferences.json.broken-...").
std::vector<std::filesystem::path> KeptAside(const std::filesystem::path& file) {
    std::vector<std::filesystem::path> out;
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // test for the prefix.
    for (auto& e : std::filesystem::directory_iterator(file.parent_path()))
        if (e.path().filename().string().rfind(file.filename().string() + ".broken-", 0) == 0) out.push_back(e.path());
    return out;
}

class BrokenPreferenceFileTest : public PreferenceStoreTest, public ::testing::WithParamInterface<BrokenCase> {};

// What can be read is kept, the file is copied aside before anything replaces it, and it is said once.
TEST_P(BrokenPreferenceFileTest, KeepsTheReadableValuesAndACopyAsideWithOneWarning) {
    WriteFile(file, GetParam().content);
    LogCapture log;
    PreferenceStore store(file);

    // A volume of -1 stands for a missing key, so a case in this table cannot expect a negative
    // value.
    EXPECT_EQ(store.HasKey("volume"), GetParam().volume >= 0);
    if (GetParam().volume >= 0) {
        EXPECT_EQ(store.GetInt("volume"), GetParam().volume);
    }
    EXPECT_FALSE(store.HasKey("music"));
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.CountAtLevel(LogLevel::Warning), 1);
    // Opening the store must leave the damaged file as it was; only the save further down may
    // replace it.
    EXPECT_EQ(ReadFile(file), GetParam().content);
    const auto aside = KeptAside(file);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), GetParam().content);
    EXPECT_NE(log.Lines()[0].text.find(aside[0].string()), std::string::npos) << log.Lines()[0].text;

    store.SetInt("volume", 4);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(file).GetInt("volume"), 4);
    // The save has replaced the file by now, so the copy is the one place where the damaged
    // content can still be found.
    EXPECT_EQ(ReadFile(aside[0]), GetParam().content);
}

// When no copy can be made (here a folder stands where the file should be), what is there is left
// alone and saves go to a file beside it.
TEST_F(PreferenceStoreTest, AnUnreadableFileThatCannotBeKeptAsideIsLeftAloneAndSavesGoBeside) {
    // Creating a folder inside it makes `file` itself a folder, which can neither be read as
    // preferences nor be replaced by renaming a regular file onto it.
    std::filesystem::create_directories(file / "inside");
    LogCapture log;
    PreferenceStore store(file);
    EXPECT_EQ(log.CountAtLevel(LogLevel::Warning), 1);
    EXPECT_NE(store.WriteFile(), file);
    store.SetInt("volume", 2);
    ASSERT_TRUE(store.Save());
    EXPECT_TRUE(std::filesystem::is_directory(file / "inside"));
    // The values went to the path from WriteFile(), so the check has to open that path and not
    // `file`.
    EXPECT_EQ(PreferenceStore(store.WriteFile()).GetInt("volume"), 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenPreferenceFileTest, ::testing::ValuesIn(brokenCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(PreferenceStoreTest, ValuesTheFileCannotHoldAreRefusedAndTheOldValueKept) {
    PreferenceStore store(file);
    store.SetFloat("music", 0.5f);
    store.SetString("name", "Kai");
    LogCapture log;
    store.SetFloat("music", std::numeric_limits<float>::quiet_NaN());
    store.SetFloat("music", std::numeric_limits<float>::infinity());
    store.SetString("name", "bad \xFF byte");
    store.SetInt("bad \xC3 key", 1);
    // One warning for each refused call: NaN and infinity have no form in JSON, the byte FF never
    // occurs in UTF-8, and C3 opens a two-byte character that the following space does not
    // complete.
    EXPECT_EQ(log.CountAtLevel(LogLevel::Warning), 4);
    EXPECT_EQ(store.GetFloat("music"), 0.5f);
    EXPECT_EQ(store.GetString("name"), "Kai");
    ASSERT_TRUE(store.Save());
    PreferenceStore reloaded(file);
    EXPECT_EQ(reloaded.GetFloat("music"), 0.5f);
    EXPECT_EQ(reloaded.GetString("name"), "Kai");
}

TEST_F(PreferenceStoreTest, FolderThatCannotExistFailsTheSaveWithAnError) {
    // A regular file stands where the parent folder should be, so the folder cannot be created,
    // whatever rights the test runs with.
    WriteFile(temp.Path() / "blocker", "x");
    PreferenceStore store(temp.Path() / "blocker" / "Preferences.json");
    store.SetInt("volume", 3);
    LogCapture log;
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(log.CountAtLevel(LogLevel::Error), 1);
    EXPECT_EQ(ReadFile(temp.Path() / "blocker"), "x");
    EXPECT_EQ(store.GetInt("volume"), 3);  // the unsaved value is still there for a retry
}

// Makes every write past `bytes` fail with EFBIG for the test's duration (works as root too).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // Ignored before the limit drops: by default this signal ends the process, whereas with it
        // ignored the write fails with EFBIG and the store gets to handle the error.
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous);
        rlimit limit = previous;
        // Only the soft limit changes. Lowering the hard one could not be undone without special
        // rights.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit goes back before the handler does, so there is no moment when the low limit
        // meets the signal's default action.
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }
    // A copy would restore the limit and the handler a second time, possibly in the middle of
    // another limit's life.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous{};
    void (*previousHandler)(int) = nullptr;
};

TEST_F(PreferenceStoreTest, FailedWriteLeavesTheOldFileIntactAndNoTemporary) {
    PreferenceStore store(file);
    store.SetString("name", "Kai");
    ASSERT_TRUE(store.Save());
    const std::string before = ReadFile(file);

    // 4096 characters cannot fit under the 64-byte limit below, so the save is sure to fail while
    // writing.
    store.SetString("name", std::string(4096, 'k'));
    LogCapture log;
    {
        // The limit covers every file the process writes, so it is kept to this one save.
        FileSizeLimit limit(64);
        EXPECT_FALSE(store.Save());
    }
    EXPECT_EQ(log.CountAtLevel(LogLevel::Error), 1);
    // The old bytes must still be there in full, which rules out a save that empties or overwrites
    // the file before the new content is completely written.
    EXPECT_EQ(ReadFile(file), before);
    EXPECT_EQ(PreferenceStore(file).GetString("name"), "Kai");
    EXPECT_EQ(FolderEntries(temp.Path()), std::vector<std::string>{"Preferences.json"});
}

}  // namespace
