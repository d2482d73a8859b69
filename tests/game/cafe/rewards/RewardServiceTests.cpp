#include "../ui/CafeScreensFixture.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/save/SaveDocument.h"

#include <gtest/gtest.h>

using namespace Content::Scripts;
using SO::EResourceType;

namespace {

class RewardServiceTest : public ::testing::Test, public CafeTest::ScreensFixture {
protected:
    Engine::LogCapture log;
    auto& Accumulated() { return Save().SeaAccumulatedData(); }
    void Start() {
        ui->InitScreens();
        rewardService->Init();
    }
    void Close() {
        Reward()->GetTransform().Find("Window/Close")->GetGameObject().GetComponent<Engine::Button>()->Press();
        for (int i = 0; i < 60 && Reward()->IsShown(); ++i) tw.Step();
        ASSERT_FALSE(Reward()->IsShown());
    }
    const Engine::Text* Gained() {
        return Reward()->GetTransform().Find("Window/Experience/Gained")->GetGameObject().GetComponent<Engine::Text>();
    }
};

// Raw fish and pearls: two entries in the order they were first caught, with their icons; "+" and
// the experience; closing credits it once and clears what is waiting.
TEST_F(RewardServiceTest, ADiveWithACatchShowsItAndTheCloseCreditsTheExperience) {
    Accumulated().AddResource(EResourceType::Pearl, 2);
    Accumulated().AddResource(EResourceType::RawFish, 5);
    Accumulated().AddExperience(40);
    Start();
    EXPECT_TRUE(log.Contains("Rewarding player"));
    ASSERT_TRUE(Reward()->IsShown());
    std::vector<Engine::GameObject*> entries = Entries(Reward()->RewardsParent());
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(TextOf(*entries[0], "Amount"), "2");
    EXPECT_EQ(TextOf(*entries[1], "Amount"), "5");
    EXPECT_EQ(entries[0]->GetTransform().Find("Icon")->GetGameObject().GetComponent<Engine::Image>()->sprite, "Pearl");
    EXPECT_EQ(entries[1]->GetTransform().Find("Icon")->GetGameObject().GetComponent<Engine::Image>()->sprite, "Fish");
    EXPECT_EQ(Gained()->GetText(), "+40");
    EXPECT_TRUE(Accumulated().GetResources().empty()) << "shown once, never again";
    EXPECT_EQ(Accumulated().GetAccumulatedExp(), 40) << "kept until credited";
    // The bar counts up from nothing to the new total in 1.5 s.
    for (int i = 0; i < 95; ++i) tw.Step();
    EXPECT_EQ(Reward()->CachedExperience(), 40);
    EXPECT_EQ(Experience().CurrentExperience(), 0);
    Close();
    EXPECT_EQ(Experience().CurrentExperience(), 40);
    EXPECT_EQ(Accumulated().GetAccumulatedExp(), 0);
    EXPECT_FALSE(Accumulated().HasAnyResource());
    EXPECT_EQ(Reward()->AccumulatedExp(), 0);
}

// Experience alone still shows the panel, with no entries.
TEST_F(RewardServiceTest, ExperienceAloneStillShowsThePanel) {
    Accumulated().AddExperience(25);
    Start();
    ASSERT_TRUE(Reward()->IsShown());
    EXPECT_TRUE(Entries(Reward()->RewardsParent()).empty());
    EXPECT_EQ(Gained()->GetText(), "+25");
    Close();
    EXPECT_EQ(Experience().CurrentExperience(), 25);
}

// Nothing brought back (also the very first start): no panel, the one line, tasks at once.
TEST_F(RewardServiceTest, NothingBroughtBackStartsTheTasksWithoutThePanel) {
    Start();
    EXPECT_FALSE(Reward()->IsShown());
    EXPECT_TRUE(log.Contains("No accumulated resources"));
    EXPECT_FALSE(log.Contains("Rewarding player"));
}

// The close lets the tasks start before the experience is credited, and two levels in one close
// are one level change with one level-up panel.
TEST_F(RewardServiceTest, ClosingClaimsBeforeCreditingAndTwoLevelsAreOneLevelChange) {
    Accumulated().AddExperience(320);
    Start();
    std::vector<std::string> order;
    auto claim = Reward()->OnRewardClaim.Add([&] { order.push_back("claim " + std::to_string(Experience().CurrentExperience())); });
    auto level = Experience().OnLevelChanged.Add([&] { order.push_back("level"); });
    Close();
    EXPECT_EQ(order, (std::vector<std::string>{"claim 0", "level"}));
    EXPECT_EQ(Experience().CurrentLevel(), 2);
    EXPECT_TRUE(LevelUp()->IsShown());
}

// The game stops with the panel open: the experience is still waiting in the save, and the next
// start shows the panel again with the experience alone (the catch was shown and is in the wallet).
TEST_F(RewardServiceTest, AStopWithThePanelOpenKeepsTheExperienceForTheNextStart) {
    Accumulated().AddResource(EResourceType::RawFish, 3);
    Accumulated().AddExperience(60);
    Start();
    ASSERT_TRUE(Reward()->IsShown());
    // The save as the stop writes it.
    const std::string written = Save::SaveDocument::Write(Save());
    EXPECT_NE(written.find("\"accumulatedExp\":60"), std::string::npos) << written;
    EXPECT_NE(written.find("\"accumulatedResources\":[]"), std::string::npos) << written;
    // The next start reads it back and settles again: the panel, with the experience alone.
    Save().SeaAccumulatedData().ClearAll();
    ASSERT_TRUE(Save::SaveDocument::Read(Save(), written).Clean());
    log.Clear();
    rewardService->Init();
    EXPECT_TRUE(log.Contains("Rewarding player"));
    EXPECT_EQ(Gained()->GetText(), "+60");
    EXPECT_EQ(Reward()->AccumulatedExp(), 60);
    Close();
    EXPECT_EQ(Experience().CurrentExperience(), 60) << "credited once";
    EXPECT_FALSE(Accumulated().HasAnyResource());
}

// Dispose lets go of the panel's event; a second call does nothing more.
TEST_F(RewardServiceTest, DisposeTwiceIsSafeAndTheClaimNoLongerReachesTheService) {
    Accumulated().AddExperience(10);
    Start();
    rewardService->Dispose();
    rewardService->Dispose();
    Close();
    EXPECT_EQ(Experience().CurrentExperience(), 10);
}

}  // namespace
