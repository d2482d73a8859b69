/*
 * Checks how the reception moves visitors from the line to free seats, takes their payment onto a
 * pile and shows a sign when there is no seat. A helper builds a cafe, marks areas as bought in
 * the save, loads it and lines visitors up. Tests then raise the zone's enter and leave events
 * directly and step the world. Two timers work in turn: a check looks for someone to serve and a
 * free seat, then a serving cycle seats one visitor at its end. The save has to be filled before
 * the cafe is loaded, since that decides which areas count as bought.
 */
#include "../dining/DiningTestSupport.h"

#include "engine/core/Time.h"
#include "game/cafe/reception/ReceptionAssistantArea.h"

#include <gtest/gtest.h>

namespace {

using CafeTest::DiningArea;
using CafeTest::DiningFixture;
using CafeTest::ReceptionArea;
using CafeTest::SittingPlace;

// A reception and one bought dining area with `seats` seats; `lineUp` visitors wait in line.
struct ReceptionCafe {
    DiningFixture f;
    DiningFixture::Reception reception;
    DiningArea* dining = nullptr;

    // A dining area that is not bought is still created with its seats but gets no entry in the
    // save, which lets a test tell missing seats from seats that cannot be used yet.
    ReceptionCafe(int seats, int lineUp, int receptionReward = 2, bool diningBought = true)
        : f(1, 10, receptionReward) {
        f.Save().AreaDatas().SetData({"Reception", true, 0, 0, 0});
        reception = f.MakeReception(f.Config("Reception", 0));
        dining = f.MakeDining(f.Config("Dining1", 50), seats);
        if (diningBought) f.Save().AreaDatas().SetData({"Dining1", true, 0, 0, 0});
        f.LoadCafe();
        for (int i = 0; i < lineUp; ++i) f.LineUp();
    }
    // A seat counts from the moment it is no longer available, which may be before its visitor has
    // walked there.
    int Seated() const {
        int n = 0;
        for (const auto& s : dining->Places()) n += s->IsAvailable() ? 0 : 1;
        return n;
    }
    int InLine() const { return f.visitors->Queue()->CurrentVisitors(); }
    void Enter() { reception.zone->OnInputTriggerEnter.Invoke(); }
    void Leave() { reception.zone->OnInputTriggerExit.Invoke(); }
    // Steps until `seated` visitors have seats; the seconds it took (-1: never within 10 s).
    double SecondsUntilSeated(int seated) {
        const double start = Engine::Time::TimeSinceStart();
        // The limit of 600 steps is 10 s at 60 frames a second. Time is measured from the call, so
        // calling this again gives the gap since the previous seating.
        if (f.tw.StepUntil([&] { return Seated() >= seated; }, 600) < 0) return -1.0;
        return Engine::Time::TimeSinceStart() - start;
    }
};

TEST(ReceptionAreaTest, StandingThereSeatsOneVisitorPerCycleAndPaysEachOnThePile) {
    ReceptionCafe cafe(3, 4, 25);
    cafe.Enter();
    // The first check after 0.25 s starts serving; the first visitor sits 1.5 s later.
    EXPECT_NEAR(cafe.SecondsUntilSeated(1), 0.25 + 1.5, 0.05);
    // The second visitor needs no new check: the serving timer runs straight on, so only its 1.5 s
    // pass.
    EXPECT_NEAR(cafe.SecondsUntilSeated(2), 1.5, 0.05);
    EXPECT_EQ(cafe.InLine(), 2);
    // 25 a visitor with a modifier of 10: two banknotes (12 and 13) each, nothing lost.
    EXPECT_EQ(cafe.reception.pile->StoredAmount(), 50);
    EXPECT_EQ(cafe.reception.pile->StoredVisuals(), 4);
    const auto& saved = cafe.f.Saved("Reception");
    EXPECT_EQ(saved.OutputResources, 50);
    EXPECT_EQ(saved.InputResources, 4);
    EXPECT_EQ(saved.Visitors, 0);
    EXPECT_EQ(cafe.f.pulses.size(), 2u);  // one light pulse per seated visitor
}

// A reward of 5 is below the modifier of 10, so dividing gives no whole banknote, yet one must
// still appear and carry the full amount.
TEST(ReceptionAreaTest, ASmallRewardIsOneBanknote) {
    ReceptionCafe cafe(3, 1, 5);
    cafe.Enter();
    ASSERT_GT(cafe.SecondsUntilSeated(1), 0.0);
    EXPECT_EQ(cafe.reception.pile->StoredAmount(), 5);
    EXPECT_EQ(cafe.reception.pile->StoredVisuals(), 1);
}

TEST(ReceptionAreaTest, WithoutABoughtDiningAreaTheSignShowsAndNobodyIsSeated) {
    ReceptionCafe cafe(2, 3, 2, false);
    EXPECT_FALSE(cafe.reception.popup->IsShown());
    cafe.Enter();
    const int frames = cafe.f.tw.StepUntil([&] { return cafe.reception.popup->IsShown(); }, 60);
    ASSERT_GE(frames, 0);
    // A wait of 0.25 s is 15 frames, and the limit leaves one frame to spare.
    EXPECT_LE(frames, 16);  // within 0.25 s
    cafe.f.tw.StepSeconds(5.0);
    EXPECT_EQ(cafe.InLine(), 3);
    EXPECT_EQ(cafe.Seated(), 0);
    EXPECT_FALSE(cafe.reception.area->ServingTimer()->IsStarted());
    EXPECT_EQ(cafe.reception.pile->StoredAmount(), 0);
}

TEST(ReceptionAreaTest, TheLastSeatStopsServingAndAFreedSeatRestartsIt) {
    ReceptionCafe cafe(1, 3);
    cafe.Enter();
    ASSERT_GT(cafe.SecondsUntilSeated(1), 0.0);
    // The step that took the last seat showed the sign and stopped serving.
    EXPECT_TRUE(cafe.reception.popup->IsShown());
    EXPECT_FALSE(cafe.reception.area->ServingTimer()->IsStarted());
    // Long enough for another 0.25 s check, which must not restart serving while the only seat is
    // taken.
    cafe.f.tw.StepSeconds(0.3);
    EXPECT_FALSE(cafe.reception.area->ServingTimer()->IsStarted());
    cafe.f.tw.StepSeconds(3.0);
    EXPECT_EQ(cafe.InLine(), 2);

    // The seat frees (its visitor never arrived; the seat lets it go): the next check restarts serving.
    SittingPlace& seat = *cafe.dining->Places()[0].Get();
    seat.SetBusy(false);
    const int frames = cafe.f.tw.StepUntil([&] { return cafe.reception.area->ServingTimer()->IsStarted(); }, 60);
    ASSERT_GE(frames, 0);
    EXPECT_LE(frames, 16);
    EXPECT_FALSE(cafe.reception.popup->IsShown());
    // The restart begins a whole new serving cycle, with no time carried over from before the
    // seats ran out.
    EXPECT_NEAR(cafe.SecondsUntilSeated(1), 1.5, 0.05);
    EXPECT_EQ(cafe.InLine(), 1);
}

TEST(ReceptionAreaTest, LeavingMidCycleSeatsNobodyAndComingBackStartsAFreshCycle) {
    ReceptionCafe cafe(2, 2);
    cafe.Enter();
    // The first visitor would sit at 1.75 s, so this stops 0.1 s short of it. After coming back,
    // the full 1.75 s is needed again.
    cafe.f.tw.StepSeconds(0.25 + 1.4);
    cafe.Leave();
    cafe.f.tw.StepSeconds(2.0);
    EXPECT_EQ(cafe.Seated(), 0);
    EXPECT_EQ(cafe.InLine(), 2);
    EXPECT_FALSE(cafe.reception.area->CheckTimer()->IsStarted());
    cafe.Enter();
    EXPECT_NEAR(cafe.SecondsUntilSeated(1), 0.25 + 1.5, 0.05);
}

TEST(ReceptionAreaTest, TheAssistantServesWithNobodyThereAndWithoutPulses) {
    DiningFixture f(1, 10, 2);
    f.Save().AreaDatas().SetData({"Reception", true, 0, 0, 0});
    f.Save().AreaDatas().SetData({"Dining1", true, 0, 0, 0});
    f.Save().AreaDatas().SetData({"Host", true, 0, 0, 0});
    auto reception = f.MakeReception(f.Config("Reception", 0));
    DiningArea* dining = f.MakeDining(f.Config("Dining1", 50), 3);
    auto* host = f.MakeArea<Content::Scripts::Cafe::Area::ReceptionAssistantArea>(f.Config("Host", 100));
    host->SetReception(reception.area);
    // Added by hand before LoadCafe() so that the assistant is loaded along with the other areas.
    f.areas.push_back(host);
    f.LoadCafe();
    ASSERT_TRUE(host->IsPurchased());
    EXPECT_TRUE(reception.area->IsAutomatic());
    // The zone is switched off once the assistant serves, so the player can no longer trigger it.
    EXPECT_FALSE(reception.zone->GetGameObject().ActiveSelf());
    // The reception loaded first: the assistant's faster check interval is the one that stays.
    EXPECT_FLOAT_EQ(reception.area->CheckTimer()->ProcessTime(), ReceptionArea::DefaultIdleProcessTime);
    for (int i = 0; i < 2; ++i) f.LineUp();
    // After 3.1 s exactly one visitor may be seated, and 3 s more are enough for the second. Two
    // rewards of 2 then make the 4 on the pile.
    f.tw.StepSeconds(1.5 + 1.5 + 0.1);
    int seated = 0;
    for (const auto& s : dining->Places()) seated += s->IsAvailable() ? 0 : 1;
    EXPECT_EQ(seated, 1);
    f.tw.StepSeconds(3.0);
    seated = 0;
    for (const auto& s : dining->Places()) seated += s->IsAvailable() ? 0 : 1;
    EXPECT_EQ(seated, 2);
    EXPECT_EQ(reception.pile->StoredAmount(), 4);
    EXPECT_TRUE(f.pulses.empty());
}

TEST(ReceptionAreaTest, TheSignFollowsTheSeatsEverySecondOnceBought) {
    ReceptionCafe cafe(1, 0);
    // Nobody enters the zone in this test, so the sign must be kept up to date without the player.
    // The extra 0.1 s moves the readings off the one-second boundary, so each later second
    // contains a fresh update.
    cafe.f.tw.StepSeconds(1.1);
    EXPECT_FALSE(cafe.reception.popup->IsShown());
    cafe.dining->Places()[0]->SetBusy(true);
    cafe.f.tw.StepSeconds(1.0);
    EXPECT_TRUE(cafe.reception.popup->IsShown());
    cafe.dining->Places()[0]->SetBusy(false);
    cafe.f.tw.StepSeconds(1.0);
    EXPECT_FALSE(cafe.reception.popup->IsShown());
}

}  // namespace
