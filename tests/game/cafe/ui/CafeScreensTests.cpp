#include "CafeScreensFixture.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/cafe/ui/UIResourceView.h"
#include "game/config/UiLayoutAsset.h"

#include <gtest/gtest.h>

using namespace Content::Scripts;
using SO::EResourceType;

namespace {

class CafeScreensTest : public ::testing::Test, public CafeTest::ScreensFixture {
protected:
    UI::UIResourceView* Counter(EResourceType type) {
        for (auto& v : Main()->ResourceViews())
            if (v && v->ResourceType() == type) return v.Get();
        return nullptr;
    }
    const Engine::Text* LevelTitle() { return Text("Level/Title"); }
    const Engine::Text* LevelAmount() { return Text("Level/Bar/Amount"); }
    const Engine::Image* LevelFill() {
        return Main()->GetTransform().Find("Level/Bar/Fill")->GetGameObject().GetComponent<Engine::Image>();
    }
    const Engine::Text* Text(const char* path) {
        return Main()->GetTransform().Find(path)->GetGameObject().GetComponent<Engine::Text>();
    }
    void InitScreens() { ui->InitScreens(); }
};

// The counters read the wallet in the compact form and follow it through its one change event.
TEST_F(CafeScreensTest, TheCountersShowTheWalletCompactlyAndFollowIt) {
    Save().Resources().SetAmount(EResourceType::Money, 12345);
    Save().Resources().SetAmount(EResourceType::RawFish, 7);
    InitScreens();
    ASSERT_EQ(Main()->ResourceViews().size(), 3u) << "money, raw fish and pearls";
    EXPECT_EQ(Counter(EResourceType::Money)->AmountText()->GetText(), "12.35k");
    EXPECT_EQ(Counter(EResourceType::RawFish)->AmountText()->GetText(), "7");
    EXPECT_EQ(Counter(EResourceType::Pearl)->AmountText()->GetText(), "0");
    // Money changes: every counter is redrawn from the wallet through that one event.
    Save().Resources().SetAmount(EResourceType::Pearl, 3);  // behind the wallet's back
    wallet.Add(EResourceType::Money, 655);
    EXPECT_EQ(Counter(EResourceType::Money)->AmountText()->GetText(), "13k");
    EXPECT_EQ(Counter(EResourceType::Pearl)->AmountText()->GetText(), "3");
}

// The badge: the level, the experience into it over its goal, and the bar.
TEST_F(CafeScreensTest, TheLevelBadgeShowsTheLevelTheProgressAndTheBar) {
    struct Case {
        int total;
        const char* title;
        const char* amount;
        float fill;
    } cases[] = {
        {150, "Lvl 2", "50/200", 0.25f},
        {0, "Lvl 1", "0/100", 0.0f},
        {300, "Lvl 3", "0/300", 0.0f},
        // Past the table the goal is the largest number and the bar stays empty.
        {5000, "Lvl 5", "4k/2147.5M", 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        Save().General().SetExperience(c.total);
        experience.reset();
        Main()->ExperienceLabel()->Construct(Experience());
        Main()->ExperienceLabel()->InitVisuals();
        EXPECT_EQ(LevelTitle()->GetText(), c.title);
        EXPECT_EQ(LevelAmount()->GetText(), c.amount);
        EXPECT_FLOAT_EQ(LevelFill()->FillAmount(), c.fill);
    }
}

// New experience runs the bar up in half a second, counting through each level on the way.
TEST_F(CafeScreensTest, TheBarRunsUpThroughTheLevelsInHalfASecond) {
    InitScreens();
    Experience().Add(350);  // level 1 at 100, level 2 at 300
    bool sawLevel2 = false;
    for (int i = 0; i < 30; ++i) {
        tw.Step();
        sawLevel2 = sawLevel2 || LevelTitle()->GetText() == "Lvl 2";
    }
    EXPECT_TRUE(sawLevel2) << "the title counts through level 2";
    EXPECT_EQ(LevelTitle()->GetText(), "Lvl 3");
    EXPECT_EQ(LevelAmount()->GetText(), "50/300");
    EXPECT_NEAR(LevelFill()->FillAmount(), 50.0f / 300.0f, 1e-4f);
    EXPECT_EQ(Main()->ExperienceLabel()->CachedExperience(), 350);
}

// The experience keys work only with the debug keys on.
TEST_F(CafeScreensTest, TheExperienceKeysAddOnlyWithDebugKeysOn) {
    InitScreens();
    auto& input = tw.World().GetSystem<Engine::Input>();
    auto press = [&](Engine::KeyCode key) {
        input.Push(Engine::InputEvent::KeyDown(key));
        tw.Step();
        input.Push(Engine::InputEvent::KeyUp(key));
        tw.Step();
    };
    press(Engine::KeyCode::R);
    EXPECT_EQ(Experience().CurrentExperience(), 0);
    input.SetDebugKeysEnabled(true);
    press(Engine::KeyCode::W);
    press(Engine::KeyCode::E);
    press(Engine::KeyCode::R);
    EXPECT_EQ(Experience().CurrentExperience(), 156);
}

// The settings button clicks and opens the settings panel.
TEST_F(CafeScreensTest, TheSettingsButtonOpensTheSettings) {
    InitScreens();
    ASSERT_FALSE(Settings()->IsShown());
    Main()->SettingsButton()->Press();
    tw.Step();
    EXPECT_TRUE(Settings()->IsShown());
    EXPECT_EQ(PlaysOf("click"), 1);
}

// One Add over two levels opens the level-up panel once: the fanfare, the new level, the areas of
// the level reached with their names (an icon the renderer lacks shows the entry's own), and its
// money paid at once.
TEST_F(CafeScreensTest, TwoLevelsInOneAddOpenOneLevelUpWithTheRewardOfTheLevelReached) {
    InitScreens();
    wallet.Add(EResourceType::Money, 10);
    int shows = 0;
    auto counting = Experience().OnLevelChanged.Add([&] { ++shows; });
    Experience().Add(320);  // level index 2
    EXPECT_EQ(shows, 1);
    EXPECT_TRUE(LevelUp()->IsShown());
    EXPECT_EQ(wallet.GetAmount(EResourceType::Money), 10 + 55) << "the reward at index 1: the level reached (2), minus one";
    EXPECT_EQ(LevelUp()->MoneyAmountText()->GetText(), "55");
    std::vector<Engine::GameObject*> entries = Entries(LevelUp()->RewardsParent());
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(TextOf(*entries[0], "Amount"), "Second grill");
    EXPECT_EQ(TextOf(*entries[1], "Amount"), "Sea terrace");
    const Engine::Image* second = entries[1]->GetTransform().Find("Icon")->GetGameObject().GetComponent<Engine::Image>();
    EXPECT_EQ(second->sprite, "Fish");
    const Engine::Image* first = entries[0]->GetTransform().Find("Icon")->GetGameObject().GetComponent<Engine::Image>();
    EXPECT_EQ(first->sprite, config.RewardEntry->Layout.nodes[0].children[0].image->sprite);
    tw.Step();
    EXPECT_EQ(PlaysOf("fanfare"), 1);

    // The next level replaces the list: past the table, money only.
    Experience().Add(300);
    tw.Step();
    EXPECT_TRUE(Entries(LevelUp()->RewardsParent()).empty());
    EXPECT_EQ(wallet.GetAmount(EResourceType::Money), 10 + 55 + 500);
}

// Close pressed twice quickly: two clicks, one close sequence that waits the animator's state.
TEST_F(CafeScreensTest, PressingCloseTwiceRunsTheCloseSequenceOnce) {
    InitScreens();
    Experience().Add(100);
    for (int i = 0; i < 40; ++i) tw.Step();  // opened
    Engine::Animator* animator = LevelUp()->GetAnimator();
    ASSERT_NE(animator, nullptr);
    const float wait = animator->GetCurrentStateInfo(0).length;
    ASSERT_GT(wait, 0.1f);
    auto* close = LevelUp()->GetTransform().Find("Window/Close")->GetGameObject().GetComponent<Engine::Button>();
    close->Press();
    close->Press();
    EXPECT_TRUE(LevelUp()->IsClosing());
    EXPECT_FALSE(animator->GetBool("Show"));
    int frames = 0;
    while (LevelUp()->IsShown() && frames < 120) {
        tw.Step();
        ++frames;
    }
    EXPECT_FALSE(LevelUp()->IsShown());
    EXPECT_NEAR(frames / 60.0f, wait, 2.0f / 60.0f);
    EXPECT_FALSE(LevelUp()->IsClosing());
    tw.Step();
    EXPECT_EQ(PlaysOf("click"), 2);
    // Shown again, it closes again.
    Experience().Add(300);
    EXPECT_TRUE(LevelUp()->IsShown());
}

}  // namespace
