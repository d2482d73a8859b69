// Runs the built game binary straight into a dive, the way a player or a script would.

#include "support/GameProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using SeaRun = TestSupport::GameRun;

// Headless runs: stdout and stderr together (or stderr alone).
SeaRun RunSea(const std::string& args, bool stderrOnly = false) { return TestSupport::RunGameProcess(args, stderrOnly); }

class SeaRunTest : public TestSupport::RunFolderTest {
protected:
    std::string DataDir() const { return (folder / "data").string(); }
};

// Each level the data has starts straight from the boot, and the dive's start is logged with the
// level's own name (the scene was built, not the cafe).
TEST_F(SeaRunTest, EveryShippedLevelStartsStraightFromTheBootAndTheRunStopsNormally) {
    for (int level : {1, 2, 3}) {
        SCOPED_TRACE(level);
        SeaRun r = RunSea("--headless --frames 20 --fixed-dt 0.0166667 --seed 3 --verbose --scene Sea --sea-level " +
                          std::to_string(level) + " --data-dir " + DataDir());
        EXPECT_EQ(r.code, 0) << r.output;
        EXPECT_NE(r.output.find("Stopped after 20 frames"), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("Dive into SeaLevel" + std::to_string(level)), std::string::npos) << r.output;
    }
    // Without --sea-level, the first.
    SeaRun first = RunSea("--headless --frames 5 --verbose --scene Sea --data-dir " + DataDir());
    EXPECT_EQ(first.code, 0) << first.output;
    EXPECT_NE(first.output.find("Dive into SeaLevel1"), std::string::npos) << first.output;
}

// The stick pushed straight up from its rest (a headless screen is 720 x 1280, the stick rests at
// half its width and 0.16 of its height) takes the diver up into the buoys at the surface; the
// game goes back to the cafe and runs on there. Without the stick the diver stays in the sea.
TEST_F(SeaRunTest, SwimmingUpIntoTheExitWithTheStickReturnsToTheCafe) {
    const std::string up = Write("up.txt",
                                 "1 pointer-down 1 360 205\n"
                                 "2 pointer-move 1 360 260\n"
                                 "3 pointer-move 1 360 330\n");
    SeaRun r = RunSea("--headless --frames 400 --fixed-dt 0.0166667 --seed 5 --scene Sea --data-dir " + DataDir() +
                      " --script " + up);
    ASSERT_EQ(r.code, 0) << r.output;
    const size_t back = r.output.find("Back to the cafe from the sea");
    ASSERT_NE(back, std::string::npos) << r.output;
    // The cafe was built after the sea: its analytics start, and the run ends normally there.
    EXPECT_NE(r.output.find("[GA] - Initializing", back), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Stopped after 400 frames", back), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output;

    SeaRun still = RunSea("--headless --frames 400 --fixed-dt 0.0166667 --seed 5 --scene Sea --data-dir " + DataDir());
    ASSERT_EQ(still.code, 0) << still.output;
    EXPECT_EQ(still.output.find("Back to the cafe"), std::string::npos) << still.output;
}

struct Refusal {
    const char* args;
    const char* says;
};

TEST_F(SeaRunTest, ABadSeaLevelIsRefusedInOneLineWithTheCommandLineCode) {
    const Refusal cases[] = {
        {"--scene Sea --sea-level 4", "Command line refused: --sea-level 4: the sea has 3 levels (1 to 3)\n"},
        {"--scene Sea --sea-level 0", "Command line refused: "},
        {"--scene Sea --sea-level deep", "Command line refused: "},
        {"--sea-level 2", "Command line refused: --sea-level: needs --scene Sea (see --help)\n"},
        {"--scene Reef", "Command line refused: "},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.args);
        SeaRun r = RunSea(std::string("--headless --frames 3 --data-dir ") + DataDir() + " " + c.args, true);
        EXPECT_EQ(r.code, 64);
        EXPECT_EQ(r.output.rfind(c.says, 0), 0u) << r.output;
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
    }
}

TEST_F(SeaRunTest, HelpNamesTheSeaSceneAndItsLevelOption) {
    SeaRun r = RunSea("--help");
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.output.find("--sea-level N"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Sea ("), std::string::npos) << r.output;
}

}  // namespace
