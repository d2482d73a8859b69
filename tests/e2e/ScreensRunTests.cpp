// The cafe's screens in the built game: a save that comes back from a dive opens on the reward
// panel, and closing it with a tap credits the dive's experience into the save.

#include "support/GameProcess.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace {

using RunResult = TestSupport::GameRun;
using TestSupport::ReadJson;
using TestSupport::RunHeadless;

class ScreensRun : public TestSupport::RunFolderTest {
protected:
    void SetUp() override {
        RunFolderTest::SetUp();
        // Back from a dive: 4 raw fish (already in the wallet) and 120 experience waiting.
        Write("Save.json", R"({"generalData":{"<CurExperience>k__BackingField":30,)"
                           R"("<IsFirstLaunch>k__BackingField":false},)"
                           R"("accumulatedSeaData":{"accumulatedExp":120,"accumulatedResources":)"
                           R"([{"<Id>k__BackingField":1,"<Amount>k__BackingField":4}]}})");
    }
    // The headless screen is 720 x 1280 pixels for a 540 x 960 canvas: the reward panel's button
    // sits 304 canvas units above the bottom in the middle.
    std::filesystem::path TapCollectAt(int frame) {
        return Write("tap.txt", std::to_string(frame) + " pointer-down 0 360 405\n" + std::to_string(frame + 2) +
                                    " pointer-up 0 360 405\n");
    }
};

TEST_F(ScreensRun, AReturnFromTheSeaOpensOnTheRewardPanelAndCollectingCreditsTheExperience) {
    RunResult r = RunHeadless("--frames 150 --fixed-dt 0.0166667 --seed 1 --data-dir " + folder.string() +
                              " --script " + TapCollectAt(60).string());
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("Rewarding player"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("No accumulated resources"), std::string::npos) << r.output;
    const nlohmann::json save = ReadJson(folder / "Save.json");
    ASSERT_TRUE(save.is_object());
    EXPECT_EQ(save["generalData"]["<CurExperience>k__BackingField"], 150);
    EXPECT_EQ(save["accumulatedSeaData"]["accumulatedExp"], 0);
    EXPECT_TRUE(save["accumulatedSeaData"]["accumulatedResources"].empty());
}

// Stopped before the tap: the experience is still waiting, and the next start shows the panel
// again; the fish were shown and stay in the wallet only.
TEST_F(ScreensRun, StoppingWithThePanelOpenKeepsTheExperienceForTheNextStart) {
    RunResult first = RunHeadless("--frames 40 --fixed-dt 0.0166667 --data-dir " + folder.string());
    ASSERT_EQ(first.code, 0) << first.output;
    nlohmann::json save = ReadJson(folder / "Save.json");
    EXPECT_EQ(save["generalData"]["<CurExperience>k__BackingField"], 30);
    EXPECT_EQ(save["accumulatedSeaData"]["accumulatedExp"], 120);
    EXPECT_TRUE(save["accumulatedSeaData"]["accumulatedResources"].empty());
    RunResult second = RunHeadless("--frames 150 --fixed-dt 0.0166667 --data-dir " + folder.string() + " --script " +
                                   TapCollectAt(60).string());
    ASSERT_EQ(second.code, 0) << second.output;
    EXPECT_NE(second.output.find("Rewarding player"), std::string::npos) << second.output;
    save = ReadJson(folder / "Save.json");
    EXPECT_EQ(save["generalData"]["<CurExperience>k__BackingField"], 150);
    EXPECT_EQ(save["accumulatedSeaData"]["accumulatedExp"], 0);
}

}  // namespace
