/*
 * Checks how Paths picks the data and config folders and creates them. An explicit variable comes
 * first, then the XDG one, then HOME, and an override set from code beats them all. Each test
 * points the variables into its own temporary folder before asking Paths. The override is static
 * state shared by the tests, so the fixture clears it after each one.
 */
#include "TempFolder.h"

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

using namespace Engine;
using Engine::Platform::Paths;
using PlatformTests::ScopedEnv;
using PlatformTests::TempFolder;

namespace {

// Environment values and expectations are relative to the test's temporary folder ("" = unset).
struct FolderCase {
    const char* name;
    const char* explicitDir;  // $REEF_DATA_DIR / $REEF_CONFIG_DIR
    const char* xdgDir;       // $XDG_DATA_HOME / $XDG_CONFIG_HOME
    const char* expectedData;
    const char* expectedConfig;
};

void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

// An explicit folder is used as it is, while an XDG folder gets the game's own folder added: "xdg"
// leads to xdg/reefcafe for both data and config.
const FolderCase folderCases[] = {
    {"ExplicitWins", "own", "xdg", "own", "own"},
    {"XdgNextWithGameFolder", nullptr, "xdg", "xdg/reefcafe", "xdg/reefcafe"},
    {"HomeLast", nullptr, nullptr, "home/.local/share/reefcafe", "home/.config/reefcafe"},
    {"EmptyCountsAsUnset", "", "", "home/.local/share/reefcafe", "home/.config/reefcafe"},
};

class PathsTest : public ::testing::Test {
protected:
    void TearDown() override { Paths::SetDataFolderOverride({}); }
    TempFolder temp;
    // Keeps three cases apart: null leaves the variable unset, "" sets it to an empty string, and
    // anything else becomes a full path, so "xdg" gives the temporary folder's path followed by
    // /xdg.
    std::optional<std::string> Under(const char* relative) const {
        if (relative == nullptr) return std::nullopt;
        if (*relative == '\0') return std::string();
        return (temp.Path() / relative).string();
    }
};

class PathsEnvironmentTest : public PathsTest, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(PathsEnvironmentTest, PicksFolderFromEnvironmentAndCreatesIt) {
    const FolderCase& c = GetParam();
    // Set in every case, so the rows that name another folder also show that HOME loses to it.
    ScopedEnv home("HOME", (temp.Path() / "home").string());
    ScopedEnv dataDir("REEF_DATA_DIR", Under(c.explicitDir));
    ScopedEnv configDir("REEF_CONFIG_DIR", Under(c.explicitDir));
    ScopedEnv xdgData("XDG_DATA_HOME", Under(c.xdgDir));
    ScopedEnv xdgConfig("XDG_CONFIG_HOME", Under(c.xdgDir));

    EXPECT_EQ(Paths::DataFolder(), temp.Path() / c.expectedData);
    EXPECT_EQ(Paths::ConfigFolder(), temp.Path() / c.expectedConfig);
    // The test creates no folders itself, so these directories must come from the two calls above.
    EXPECT_TRUE(std::filesystem::is_directory(temp.Path() / c.expectedData));
    EXPECT_TRUE(std::filesystem::is_directory(temp.Path() / c.expectedConfig));
}

INSTANTIATE_TEST_SUITE_P(Cases, PathsEnvironmentTest, ::testing::ValuesIn(folderCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(PathsTest, RelativeXdgFolderIsIgnored) {
    ScopedEnv home("HOME", (temp.Path() / "home").string());
    ScopedEnv dataDir("REEF_DATA_DIR", std::nullopt);
    // A relative path would depend on the working directory, so the choice has to fall through to
    // HOME.
    ScopedEnv xdgData("XDG_DATA_HOME", std::string("relative/data"));
    EXPECT_EQ(Paths::DataFolder(), temp.Path() / "home/.local/share/reefcafe");
}

TEST_F(PathsTest, OverridePutsBothFoldersThereUntilCleared) {
    // Both explicit variables are set to other folders, so the override has to beat the strongest
    // environment setting, and clearing it must bring these folders back.
    ScopedEnv dataDir("REEF_DATA_DIR", (temp.Path() / "env-data").string());
    ScopedEnv configDir("REEF_CONFIG_DIR", (temp.Path() / "env-config").string());

    Paths::SetDataFolderOverride(temp.Path() / "chosen");
    EXPECT_EQ(Paths::DataFolder(), temp.Path() / "chosen");
    EXPECT_EQ(Paths::ConfigFolder(), temp.Path() / "chosen");
    EXPECT_TRUE(std::filesystem::is_directory(temp.Path() / "chosen"));

    Paths::SetDataFolderOverride({});
    EXPECT_EQ(Paths::DataFolder(), temp.Path() / "env-data");
    EXPECT_EQ(Paths::ConfigFolder(), temp.Path() / "env-config");
}

TEST_F(PathsTest, FolderThatCannotBeCreatedIsOneErrorLine) {
    // A regular file where a folder should be: creation fails even for root.
    std::ofstream(temp.Path() / "blocker") << "x";
    const auto impossible = temp.Path() / "blocker" / "data";
    ScopedEnv dataDir("REEF_DATA_DIR", impossible.string());

    LogCapture log;
    EXPECT_EQ(Paths::DataFolder(), impossible);
    // The path is returned even though it cannot be created, and asking a second time must not log
    // the error again.
    EXPECT_EQ(Paths::DataFolder(), impossible);
    EXPECT_FALSE(std::filesystem::exists(impossible));
    ASSERT_EQ(log.CountAtLevel(LogLevel::Error), 1);
    EXPECT_NE(log.Lines()[0].text.find(impossible.string()), std::string::npos) << log.Lines()[0].text;
}

}  // namespace
