// Runs the built game binary through the end of a dive: the diver swims back out with the stick,
// the screen fades, the cafe loads and settles what the dive brought.

#include "support/GameProcess.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using GameRun = TestSupport::GameRun;

GameRun RunGame(const std::string& args) { return TestSupport::RunGameProcess(args); }

class DiveEndRunTest : public TestSupport::RunFolderTest {
protected:
    std::string Script(const std::string& text) { return Write("script.txt", text); }
};

// The stick pushed up from its rest takes the diver into the exit: the dive ends once, with the
// way back up, and the cafe is built after it and settles the dive (whatever the harpoon caught on
// the way up).
TEST_F(DiveEndRunTest, SwimmingOutEndsTheDiveOnceAndTheCafeSettlesIt) {
    const std::string up = Script("1 pointer-down 1 360 205\n2 pointer-move 1 360 260\n3 pointer-move 1 360 330\n");
    GameRun r = RunGame("--headless --frames 500 --fixed-dt 0.0166667 --seed 5 --verbose --scene Sea --data-dir " +
                    (folder / "data").string() + " --script " + up);
    ASSERT_EQ(r.code, 0) << r.output;
    const size_t end = r.output.find("The dive ends: back up");
    ASSERT_NE(end, std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("The dive ends", end + 1), std::string::npos) << "a second ending" << r.output;
    const size_t cafe = r.output.find("[GA] - Initializing", end);
    ASSERT_NE(cafe, std::string::npos) << r.output;
    const bool settled = r.output.find("Rewarding player", cafe) != std::string::npos ||
                         r.output.find("No accumulated resources", cafe) != std::string::npos;
    EXPECT_TRUE(settled) << r.output;
    EXPECT_NE(r.output.find("Stopped after 500 frames", cafe), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output;
}

}  // namespace
