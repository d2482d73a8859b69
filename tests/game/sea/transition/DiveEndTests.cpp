// The end of a dive and the dive's HUD on the real game, sent into a dive the way a pier sends the
// player: one ending per dive, the catch kept whatever the ending, the banners' real-time wait, and
// the catch flying to its counters.

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/particles/UiParticleEmitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameSetup.h"
#include "game/audio/Sound.h"
#include "game/audio/SoundDataSO.h"
#include "game/cafe/area/CafeService.h"
#include "game/cafe/items/InputTrigger.h"
#include "game/cafe/ui/CaffeUIService.h"
#include "game/cafe/ui/RewardScreenView.h"
#include "game/cafe/ui/UIResourceView.h"
#include "game/config/AssetDatabase.h"
#include "game/config/SeaItemSO.h"
#include "game/frame/save/SavesDataObject.h"
#include "game/frame/storage/StorageService.h"
#include "game/frame/ui/CustomFill.h"
#include "game/frame/ui/FillScreenView.h"
#include "game/sea/SeaScene.h"
#include "game/sea/drops/SeaDropService.h"
#include "game/sea/level/SeaLevel.h"
#include "game/sea/level/SeaLevelService.h"
#include "game/sea/level/UiDepthProgressView.h"
#include "game/sea/player/PlayerSea.h"
#include "game/sea/player/PlayerSeaStateMachine.h"
#include "game/sea/transition/SeaTransitionService.h"
#include "game/sea/ui/MainScreenSeaView.h"
#include "game/sea/ui/SeaScreensConfig.h"
#include "game/sea/ui/SeaUiService.h"
#include "game/sea/ui/UiBossBarView.h"
#include "game/sea/ui/UiEndBannerView.h"
#include "game/sea/oxygen/SeaOxygenService.h"
#include "game/sea/ui/UiOxygenTimer.h"
#include "game/sea/ui/UiParticleDrop.h"
#include "support/ShippedGameTest.h"

#include <gtest/gtest.h>

namespace {

using namespace Content::Scripts;
using Transition = Sea::Transition::SeaTransitionService;

class DiveEndTest : public TestSupport::ShippedGameTest {
protected:
    void TearDown() override {
        Engine::Time::SetTimeScale(1.0f);
        ShippedGameTest::TearDown();
    }
    void Dive(int index) {
        ASSERT_TRUE(StartDive(index));
        ASSERT_NE(Levels(), nullptr);
        ASSERT_NE(Ending(), nullptr);
        ASSERT_NE(Hud(), nullptr);
    }
    Sea::Level::SeaLevelService* Levels() { return tw.World().FindObjectOfType<Sea::Level::SeaLevelService>(); }
    Transition* Ending() { return tw.World().FindObjectOfType<Transition>(); }
    UI::MainScreenSeaView* Hud() { return tw.World().FindObjectOfType<UI::MainScreenSeaView>(); }
    bool InCafe() { return tw.World().FindObjectOfType<Cafe::Area::CafeService>() != nullptr; }
    float FadeAlpha() {
        auto* fill = tw.World().FindObjectOfType<UI::FillScreenView>();
        return fill ? fill->GetGameObject().GetComponent<Engine::Image>()->color.a : -1.0f;
    }
    const UI::SeaScreensConfig& Screens() { return setup->Assets().Load<UI::SeaScreensConfig>("ui/SeaScreens"); }
    // Seconds from a banner's start to the cafe: its clip, the banner's wait, the transition's.
    float BannerEnding() {
        const UI::SeaScreensConfig& c = Screens();
        return c.BannerPopDuration + c.BannerHoldDuration + UI::UiEndBannerView::FinishDelay + c.TransitionDuration;
    }
    void Catch(int fish, int pearls) {
        auto* drops = tw.World().FindObjectOfType<Services::Sea::SeaDropService>();
        ASSERT_NE(drops, nullptr);
        const SO::SeaItemSO rawFish{SO::ESeaResourceType::RawFish};
        const SO::SeaItemSO pearl{SO::ESeaResourceType::Pearl};
        if (fish > 0) drops->DropItem({0.0f, -5.0f, 0.0f}, &rawFish, fish);
        if (pearls > 0) drops->DropItem({0.0f, -5.0f, 0.0f}, &pearl, pearls);
    }
    int Accumulated(SO::EResourceType type) {
        for (const auto& r : Save().SeaAccumulatedData().GetResources())
            if (r.Id() == type) return r.Amount();
        return 0;
    }

};

// Two endings in the same frame, in either order: the first one runs, the second changes nothing.
TEST_F(DiveEndTest, TwoEndingsInOneFrameRunOnlyTheFirst) {
    struct Case {
        const char* name;
        bool bossFirst;
    };
    for (const Case& c : {Case{"boss dies, then the diver", true}, Case{"diver dies, then the boss", false}}) {
        SCOPED_TRACE(c.name);
        Dive(0);
        UI::MainScreenSeaView* hud = Hud();
        if (c.bossFirst) {
            Levels()->FinishBossFight();
            Ending()->DeadPlayer();
        } else {
            Ending()->DeadPlayer();
            Levels()->FinishBossFight();
        }
        EXPECT_TRUE(Ending()->IsTransition());
        EXPECT_EQ(hud->UIWinView()->GetGameObject().ActiveSelf(), c.bossFirst);
        EXPECT_EQ(hud->UIDeadView()->GetGameObject().ActiveSelf(), !c.bossFirst);
        EXPECT_FALSE(hud->UiNoOxygenView()->GetGameObject().ActiveSelf());
        EXPECT_EQ(Save().SeaData().GetBossComplete(0), c.bossFirst);
        // The diver is pulled out either way.
        auto* diver = tw.World().FindObjectOfType<Sea::Player::PlayerSea>();
        ASSERT_NE(diver, nullptr);
        EXPECT_FALSE(diver->StateMachine()->Enabled());
        tw.StepSeconds(BannerEnding() + 0.1);
        EXPECT_TRUE(InCafe());
        Save().SeaData().SetBossComplete(0, false);
    }
}

// The dive's own ends reach the ending: the supply running out shows the no-oxygen banner, the
// diver's health running out the death banner; either way the cafe follows, and the gauge on the
// HUD is the supply's.
TEST_F(DiveEndTest, RunningOutOfAirOrHealthEndsTheDiveWithItsBanner) {
    for (bool outOfAir : {true, false}) {
        SCOPED_TRACE(outOfAir ? "out of oxygen" : "the diver dies");
        Dive(0);
        auto* oxygen = tw.World().FindObjectOfType<Sea::Oxygen::SeaOxygenService>();
        auto* diver = tw.World().FindObjectOfType<Sea::Player::PlayerSea>();
        ASSERT_NE(oxygen, nullptr);
        ASSERT_NE(diver, nullptr);
        ASSERT_TRUE(oxygen->IsTimerEnable());
        EXPECT_TRUE(Hud()->OxygenTimer()->GetGameObject().ActiveSelf()) << "the running supply shows its gauge";
        if (outOfAir) {
            // Unseen by the hunters, so only the air can end this dive.
            diver->EnablePlayerDontDetection(true);
            tw.StepSeconds(oxygen->Timer().ElapsedTime() + 0.1);
        } else {
            diver->PlayerHealth().TakeDamage(diver->PlayerHealth().MaxHealth());
            tw.Step();
        }
        ASSERT_TRUE(Ending()->IsTransition());
        EXPECT_EQ(Hud()->UiNoOxygenView()->GetGameObject().ActiveSelf(), outOfAir);
        EXPECT_EQ(Hud()->UIDeadView()->GetGameObject().ActiveSelf(), !outOfAir);
        EXPECT_FALSE(Hud()->UIWinView()->GetGameObject().ActiveSelf());
        tw.StepSeconds(BannerEnding() + 0.1);
        EXPECT_TRUE(InCafe());
    }
}

// The win marks the level's boss beaten and reports it; a level with no record yet gets one, still
// a first dive; a record that is there keeps its first-dive flag.
TEST_F(DiveEndTest, AWinMarksTheBossBeatenAndKeepsTheFirstDiveFlag) {
    struct Case {
        int level;
        bool recordBefore;  // with its first dive already made
    };
    for (const Case& c : {Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE(c.level);
        auto recordsOf = [&] {
            const auto& levels = Save().SeaData().LevelList();
            return std::count_if(levels.begin(), levels.end(), [&](const auto& l) { return l.Id() == c.level; });
        };
        Dive(c.level);
        ASSERT_EQ(recordsOf(), 0);
        if (c.recordBefore) {
            Save().SeaData().SetFirstDive(c.level, false);
            ASSERT_EQ(recordsOf(), 1);
        }
        Engine::LogCapture log;
        Levels()->FinishBossFight();
        ASSERT_EQ(recordsOf(), 1);
        EXPECT_TRUE(Save().SeaData().GetBossComplete(c.level));
        EXPECT_EQ(Save().SeaData().IsFirstDive(c.level), !c.recordBefore);
        EXPECT_TRUE(log.Contains("Boss Killed : " + std::to_string(c.level))) << "analytics";
        tw.StepSeconds(BannerEnding() + 0.1);
        EXPECT_TRUE(InCafe());
    }
}

// Leaving early fades out and loads the cafe after the transition's wait; the catch stays: the
// cafe's reward screen lists it.
TEST_F(DiveEndTest, LeavingEarlyFadesOutAndTheCafeShowsTheCatch) {
    Dive(0);
    // Only this catch: the diver holds its fire.
    tw.World().FindObjectOfType<Sea::Player::PlayerSea>()->StateMachine()->SetEnabled(false);
    Catch(7, 2);
    ASSERT_EQ(Accumulated(SO::EResourceType::RawFish), 7);
    Cafe::Items::InputTrigger* exit = Levels()->SeaLevel()->SeaTransitionTrigger();
    ASSERT_NE(exit, nullptr);
    exit->OnInputTriggerEnter.Invoke();
    EXPECT_TRUE(Ending()->IsTransition());
    const float wait = Screens().TransitionDuration;
    tw.StepSeconds(wait * 0.5);
    EXPECT_GT(FadeAlpha(), 0.0f);
    EXPECT_LT(FadeAlpha(), 1.0f);
    EXPECT_FALSE(InCafe());
    tw.StepSeconds(wait * 0.5 + 0.05);
    ASSERT_TRUE(InCafe());
    tw.Step(2);
    auto* ui = tw.World().FindObjectOfType<Services::Caffe::CaffeUIService>();
    ASSERT_NE(ui, nullptr);
    UI::Views::RewardScreenView* reward = ui->RewardScreenView();
    ASSERT_NE(reward, nullptr);
    EXPECT_TRUE(reward->IsShown());
    std::vector<std::string> amounts;
    for (Engine::Text* t : reward->RewardsParent()->GetGameObject().GetComponentsInChildren<Engine::Text>())
        amounts.push_back(t->GetText());
    EXPECT_NE(std::find(amounts.begin(), amounts.end(), "7"), amounts.end()) << ::testing::PrintToString(amounts);
    EXPECT_NE(std::find(amounts.begin(), amounts.end(), "2"), amounts.end()) << ::testing::PrintToString(amounts);
}

// Swimming into the exit while the win banner plays does nothing: no fade, and the cafe comes only
// when the banner is over.
TEST_F(DiveEndTest, TheExitAfterTheWinDoesNothing) {
    Dive(0);
    Levels()->FinishBossFight();
    Levels()->SeaLevel()->SeaTransitionTrigger()->OnInputTriggerEnter.Invoke();
    Ending()->OxygenFinish();
    tw.StepSeconds(Screens().TransitionDuration + 0.1);
    ASSERT_FALSE(InCafe());
    EXPECT_EQ(FadeAlpha(), 0.0f);
    EXPECT_FALSE(Hud()->UiNoOxygenView()->GetGameObject().ActiveSelf());
    tw.StepSeconds(BannerEnding() - Screens().TransitionDuration - 0.2);
    EXPECT_FALSE(InCafe()) << "the banner's own time is not cut short";
    tw.StepSeconds(0.3);
    EXPECT_TRUE(InCafe());
}

// The banner calls back FinishDelay after its clip, in real time: a game slowed to a quarter does
// not slow it.
TEST_F(DiveEndTest, TheBannerCallsBackInRealTimeAfterItsClip) {
    Dive(0);
    UI::UiEndBannerView* win = Hud()->UIWinView();
    int calls = 0;
    Engine::Time::SetTimeScale(0.25f);
    win->Play([&] { ++calls; });
    const double due = win->ClipLength() + UI::UiEndBannerView::FinishDelay;
    tw.StepSeconds(due - 0.05);
    EXPECT_EQ(calls, 0);
    tw.StepSeconds(0.1);
    EXPECT_EQ(calls, 1);
    tw.StepSeconds(1.0);
    EXPECT_EQ(calls, 1);
    // The banner's panel popped in fully.
    EXPECT_NEAR(win->GetGameObject().GetComponentInChildren<Engine::RectTransform>()->GetTransform().LocalScale().x, 1.0f,
                1e-4f);
}

class DiveHudTest : public DiveEndTest {
protected:
    // The diver holds its fire, so only the catches a test makes reach the counters.
    void Dive(int index) {
        DiveEndTest::Dive(index);
        auto* diver = tw.World().FindObjectOfType<Sea::Player::PlayerSea>();
        ASSERT_NE(diver, nullptr);
        diver->StateMachine()->SetEnabled(false);
    }
    Engine::NullAudioBackend& Backend() {
        return dynamic_cast<Engine::NullAudioBackend&>(tw.World().GetSystem<Engine::AudioSystem>().Backend());
    }
    int ResourceSounds() {
        std::vector<std::string> names;
        for (const Sounds::Sound& s : setup->Assets().Load<Sounds::SoundDataSO>("SoundDataSO").SoundList())
            if (s.ESoundType == Sounds::ESoundFxType::GetResources)
                for (const auto& clip : s.clips) names.push_back(clip->Name());
        int n = 0;
        for (const auto& p : Backend().Plays())
            n += std::find(names.begin(), names.end(), p.clipName) != names.end() ? 1 : 0;
        return n;
    }
    std::string FishShown() { return Hud()->FishCounter()->AmountText()->GetText(); }
    std::vector<UI::UiParticleDrop*> FlyingBursts() {
        std::vector<UI::UiParticleDrop*> out;
        for (auto* d : tw.World().FindObjectsOfType<UI::UiParticleDrop>())
            if (d->GetGameObject().ActiveInHierarchy()) out.push_back(d);
        return out;
    }
};

// A catch counts at once but shows once its burst is in: at most 20 particles, one tick each.
TEST_F(DiveHudTest, ACatchBurstsAtMostTwentyParticlesOneSoundEachThenTheCounterShowsIt) {
    struct Case {
        int fish;
        int particles;
    };
    Dive(0);
    Save().GameSettings().SetSoundEnabled(true);
    int total = 0;
    for (const Case& c : {Case{35, 20}, Case{1, 1}, Case{20, 20}, Case{4, 4}}) {
        SCOPED_TRACE(c.fish);
        const int soundsBefore = ResourceSounds();
        Catch(c.fish, 0);
        total += c.fish;
        EXPECT_EQ(Hud()->CurFish(), total);
        std::vector<UI::UiParticleDrop*> bursts = FlyingBursts();
        ASSERT_EQ(bursts.size(), 1u);
        EXPECT_EQ(bursts[0]->Emitter()->Particles().size(), static_cast<size_t>(c.particles));
        EXPECT_EQ(FishShown(), std::to_string(total - c.fish)) << "shown before the burst is in";
        ASSERT_GE(tw.StepUntil([&] { return FlyingBursts().empty(); }, 600), 0);
        tw.Step();
        EXPECT_EQ(ResourceSounds() - soundsBefore, c.particles);
        EXPECT_EQ(FishShown(), std::to_string(total));
    }
}

// Two quick catches: the first burst to land already shows both.
TEST_F(DiveHudTest, TwoQuickCatchesShowTheirTotalWhenTheFirstBurstLands) {
    Dive(0);
    Catch(3, 0);
    tw.Step();
    Catch(5, 0);
    ASSERT_EQ(FlyingBursts().size(), 2u);
    ASSERT_GE(tw.StepUntil([&] { return FlyingBursts().size() < 2; }, 600), 0);
    EXPECT_EQ(FishShown(), "8");
    EXPECT_EQ(Hud()->PearlCounter()->AmountText()->GetText(), "0");
}

// The boss bar: shown twice does not pop again; a hit drops the red at once and the white follows;
// an overkill leaves both empty, not past their start.
TEST_F(DiveHudTest, TheBossBarPopsOnceAndItsFillsStayWithinTheBar) {
    Dive(0);
    UI::UiBossBarView* bar = Hud()->BossBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->GetGameObject().ActiveSelf());
    Hud()->EnableBossHpBar(true);
    tw.StepSeconds(0.1);
    const float halfway = bar->GetGameObject().GetTransform().LocalScale().x;
    EXPECT_GT(halfway, 0.0f);
    Hud()->EnableBossHpBar(true);
    tw.Step();
    EXPECT_GE(bar->GetGameObject().GetTransform().LocalScale().x, halfway) << "the pop started again";
    tw.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(bar->GetGameObject().GetTransform().LocalScale().x, 1.0f);

    auto fills = bar->GetGameObject().GetComponentsInChildren<UI::CustomFill>();
    ASSERT_EQ(fills.size(), 2u);
    auto width = [](UI::CustomFill* f) { return f->GetGameObject().GetComponent<Engine::RectTransform>()->sizeDelta.x; };
    UI::CustomFill* hp = fills[0]->GetGameObject().Name() == "Hp" ? fills[0] : fills[1];
    UI::CustomFill* white = hp == fills[0] ? fills[1] : fills[0];
    const float full = hp->MaxFillSize();
    ASSERT_GT(full, 0.0f);
    Hud()->UpdateBossFill(0.5f);
    tw.Step(2);
    EXPECT_NEAR(width(hp), full * 0.5f, 0.5f);
    EXPECT_GT(width(white), full * 0.55f) << "the white trail";
    tw.StepSeconds(UI::UiBossBarView::TrailDuration + 0.05);
    EXPECT_NEAR(width(white), full * 0.5f, 0.5f);

    Hud()->UpdateBossFill(-0.4f);
    tw.StepSeconds(UI::UiBossBarView::TrailDuration + 0.05);
    EXPECT_FLOAT_EQ(bar->Value(), 0.0f);
    EXPECT_NEAR(width(hp), 0.0f, 1e-3f);
    EXPECT_NEAR(width(white), 0.0f, 1e-3f);
}

// The depth bar's cave marks sit at the bar's ends for values past them.
TEST_F(DiveHudTest, CaveMarksOutsideTheBarSitAtItsEnds) {
    Dive(0);
    Sea::Level::UiDepthProgressView* depth = Hud()->UiDepthProgressView();
    ASSERT_NE(depth, nullptr);
    depth->CalculateInit({-0.5f, 0.25f, 1.5f});
    std::vector<Engine::RectTransform*> marks = depth->CaveMarks();
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_FLOAT_EQ(marks[0]->anchorMin.y, 1.0f);
    EXPECT_FLOAT_EQ(marks[1]->anchorMin.y, 0.75f);
    EXPECT_FLOAT_EQ(marks[2]->anchorMin.y, 0.0f);
}

// The oxygen gauge reads the share left; a maximum of 0 shows an empty dial, not a broken one.
TEST_F(DiveHudTest, TheOxygenGaugeShowsTheShareLeft) {
    Dive(0);
    UI::UiOxygenTimer* timer = Hud()->OxygenTimer();
    ASSERT_NE(timer, nullptr);
    Hud()->UpdateOxygen("0:30", 30.0f, 120.0f);
    EXPECT_FLOAT_EQ(timer->FillAmount(), 0.25f);
    EXPECT_NEAR(timer->ArrowAngle(), 90.0f, 0.01f);
    Hud()->UpdateOxygen("0:00", 5.0f, 0.0f);
    EXPECT_FLOAT_EQ(timer->FillAmount(), 0.0f);
}

}  // namespace
