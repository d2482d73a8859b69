/*
 * Exercises a marker's payment routine without a floor zone, by calling StartProgress, EndProgress
 * and AddProgress directly. Offer sets the money, creates and initialises the marker, makes it
 * available and attaches counters; Pay then runs the routine until it ends. Results are read from
 * three places that must agree: the wallet, the marker's own progress and the saved remainder. The
 * later tests cover a dragged stick, leaving early, states that refuse payment and haptic pulses.
 */
#include "../AreaTestSupport.h"

#include <gtest/gtest.h>

using Content::Scripts::Cafe::Markers::EMarkerState;
using Content::Scripts::SO::EResourceType;

namespace {

class MarkerTest : public ::testing::Test, public CafeTest::CafeFixture {
protected:
    // An offered marker with its price and complete time, and money in the wallet.
    Marker* Offer(int price, float completeTime, int money, int savedRemainder = 0) {
        // Done before the wallet listener is added below, so setting the starting money does not
        // count as a payment step.
        Save().Resources().SetAmount(EResourceType::Money, money);
        Marker* m = MakeMarker(Config("Kitchen2", price, 1, completeTime));
        // A remainder of 0 means nothing has been saved and the full price is due; with 70 saved
        // on a price of 100, only 70 is charged.
        m->Init({"Kitchen2", savedRemainder});
        m->ChangeState(EMarkerState::Available);
        listening.push_back(m->OnProgressCompleted.Add([this, m] {
            ++completions;
            // The state has to be sampled inside the callback, because by the time Pay returns the
            // marker has already moved on to Hided.
            stateAtCompletion = m->CurrentState();
        }));
        // One wallet change equals one payment step. Every call to Offer adds another listener, so
        // steps is meaningful only in tests that call Offer once.
        listening.push_back(wallet.OnAmountChanged.Add([this] { ++steps; }));
        return m;
    }
    // Pays until the routine ends (completed or out of money).
    void Pay(Marker* m) {
        m->StartProgress();
        // Fails if the routine is still running after 2000 steps. A fatal assertion leaves only
        // this helper, and the calling test goes on.
        ASSERT_GE(tw.StepUntil([m] { return !m->IsPaying(); }, 2000), 0);
    }
    int SavedRemainder() { return Save().Markers().GetData("Kitchen2").RequiredAmount; }

    int steps = 0;
    int completions = 0;
    EMarkerState stateAtCompletion = EMarkerState::NonInitialized;
    // Holds the subscriptions for the length of the test; their callbacks write to this fixture.
    std::vector<Engine::Subscription> listening;
};

TEST_F(MarkerTest, EnoughMoneyPaysThePriceInFiftyStepsThenCompletesOnceBeforeHiding) {
    Marker* m = Offer(100, 2.0f, 1000);
    Pay(m);
    EXPECT_EQ(steps, 50);  // step = ceil(100 / (2 / 0.04)) = 2
    EXPECT_EQ(wallet.GetAmount(EResourceType::Money), 900);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(stateAtCompletion, EMarkerState::Available);  // raised before the marker hides
    EXPECT_EQ(m->CurrentState(), EMarkerState::Hided);
    EXPECT_EQ(SavedRemainder(), 0);
    // Completed markers take nothing more.
    m->StartProgress();
    tw.Step(30);
    EXPECT_EQ(wallet.GetAmount(EResourceType::Money), 900);
}

TEST_F(MarkerTest, ShortMoneyDrainsTheWalletAndSavesWhatIsStillDue) {
    Marker* m = Offer(100, 2.0f, 30);
    Pay(m);
    EXPECT_EQ(steps, 30);  // step = ceil(30 / 50) = 1
    EXPECT_EQ(wallet.GetAmount(EResourceType::Money), 0);
    EXPECT_EQ(m->RequiredAmount(), 70);
    EXPECT_EQ(SavedRemainder(), 70);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(m->CurrentState(), EMarkerState::Available);
}

TEST_F(MarkerTest, ASavedRemainderIsWhatTheNextVisitPays) {
    Marker* m = Offer(100, 2.0f, 1000, 70);
    EXPECT_EQ(m->NeededAmount(), 70);
    Pay(m);
    // 1000 - 70, not 1000 - 100: the part paid on an earlier visit is not charged again.
    EXPECT_EQ(wallet.GetAmount(EResourceType::Money), 930);
    EXPECT_EQ(completions, 1);
}

TEST_F(MarkerTest, AStepLargerThanTheMoneyLeftIsHalvedUntilItFits) {
    struct Case {
        int step, money, taken;
    };
    // Halving is integer division: 7 becomes 3 and fits; 8 goes to 4, then 2; 9 goes to 4, 2, then
    // 1. With no money 5 shrinks to 0 and nothing is taken.
    const Case cases[] = {{7, 3, 3}, {8, 3, 2}, {7, 7, 7}, {9, 1, 1}, {5, 0, 0}};
    for (const Case& c : cases) {
        configs.clear();
        Marker* m = Offer(100, 2.0f, c.money);
        // Calls a single step directly, so its size is the one in the table and not one worked out
        // from price and time.
        m->AddProgress(c.step);
        EXPECT_EQ(m->CurrentProgress(), c.taken) << c.step << " with " << c.money;
        EXPECT_EQ(wallet.GetAmount(EResourceType::Money), c.money - c.taken) << c.step << " with " << c.money;
    }
}

TEST_F(MarkerTest, RoundedUpStepsNeverChargeMoreThanThePrice) {
    // 101 over 50 steps rounds up to 3 a step; the last step takes only what is still due.
    Marker* m = Offer(101, 2.0f, 1000);
    Pay(m);
    EXPECT_EQ(wallet.GetAmount(EResourceType::Money), 899);
    EXPECT_EQ(m->CurrentProgress(), 101);
    EXPECT_EQ(completions, 1);
    // 33 steps of 3 make 99, and the 34th takes the last 2.
    EXPECT_EQ(steps, 34);
}

TEST_F(MarkerTest, NothingIsPaidWhileTheStickIsDragged) {
    Marker* m = Offer(100, 2.0f, 1000);
    input.axis = {0.0f, 0.5f};
    // The routine does start, but waits while the stick is held, which is why IsPaying is true
    // with the wallet untouched.
    m->StartProgress();
    tw.Step(60);
    EXPECT_EQ(wallet.GetAmount(EResourceType::Money), 1000);
    EXPECT_TRUE(m->IsPaying());
    input.axis = {0.03f, 0.0f};  // 0.0009: at rest
    tw.Step(2);
    EXPECT_LT(wallet.GetAmount(EResourceType::Money), 1000);
}

TEST_F(MarkerTest, LeavingStopsThePaymentAndNoMoneyAtAllStartsNothing) {
    Marker* m = Offer(100, 2.0f, 1000);
    m->StartProgress();
    tw.StepSeconds(0.5);
    m->EndProgress();
    const int left = wallet.GetAmount(EResourceType::Money);
    tw.StepSeconds(1.0);
    EXPECT_EQ(wallet.GetAmount(EResourceType::Money), left);
    // 1000 - left is what was paid. Deriving it keeps the check independent of how many steps
    // fitted into the half second.
    EXPECT_EQ(SavedRemainder(), 100 - (1000 - left));

    Save().Resources().SetAmount(EResourceType::Money, 0);
    steps = 0;
    m->StartProgress();
    tw.Step(5);
    EXPECT_FALSE(m->IsPaying());
}

TEST_F(MarkerTest, OnlyAnOfferedMarkerTakesPayment) {
    for (EMarkerState s : {EMarkerState::NonInitialized, EMarkerState::Locked}) {
        configs.clear();
        Marker* m = Offer(100, 2.0f, 1000);
        // The first pass tests this hidden marker; the second replaces it with a new one put into
        // Locked.
        m->ChangeState(EMarkerState::Hided);
        if (s == EMarkerState::Locked) {
            m = MakeMarker(Config("Other", 100));
            m->Init({"Other", 0});
            m->ChangeState(EMarkerState::Locked);
        }
        m->StartProgress();
        tw.Step(30);
        EXPECT_FALSE(m->IsPaying());
        EXPECT_EQ(wallet.GetAmount(EResourceType::Money), 1000);
    }
}

TEST_F(MarkerTest, HapticsAsManyPulsesAsTheConfigSaysNeverCloserThanItsDelayAndNoneWhenSwitchedOff) {
    struct Case {
        int price;
        float completeTime;
        bool enabled;
        int pulsesOverPrice;  // the marker config's HapticsAmount
        float delay;          // and its HapticDelay
        // Bounds rather than exact counts, since steps fall on frames. For 20 in 0.4 s there are
        // ten steps of 2 and a threshold every 4, about 0.08 s apart, so the 0.15 s delay drops
        // some pulses.
        size_t least, most;
    };
    // 100 over 2 s: five thresholds every 20, half a second apart. 10 over 0.2 s: a threshold every
    // step, so the delay decides. Ten thresholds over 2 s come 0.2 s apart, beyond a 0.15 s delay
    // but within a 0.6 s one (steps fall on frames, so the 50 steps take a little over 2 s).
    const Case cases[] = {
        {100, 2.0f, true, 5, 0.15f, 5, 5},   {20, 0.4f, true, 5, 0.15f, 1, 3}, {100, 2.0f, false, 5, 0.15f, 0, 0},
        {100, 2.0f, true, 2, 0.15f, 2, 2},   {100, 2.0f, true, 10, 0.15f, 10, 10},
        {100, 2.0f, true, 10, 0.6f, 3, 4},   {100, 2.0f, true, 0, 0.15f, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.price << " in " << c.completeTime << " s, " << c.pulsesOverPrice
                                        << " pulses, " << c.delay << " s apart");
        configs.clear();
        pulses.clear();
        Save().GameSettings().SetHapticEnabled(c.enabled);
        Marker* m = Offer(c.price, c.completeTime, 1000);
        // Offer has just added this config, so it is the last one. The haptic values must be set
        // before Pay starts the routine.
        configs.back().HapticsAmount = c.pulsesOverPrice;
        configs.back().HapticDelay = c.delay;
        Pay(m);
        EXPECT_GE(pulses.size(), c.least);
        EXPECT_LE(pulses.size(), c.most);
        // Compares neighbouring pulse times, starting at 1 so that zero or one pulse skips the
        // loop. The small allowance absorbs floating-point rounding.
        for (size_t i = 1; i < pulses.size(); ++i) EXPECT_GE(pulses[i] - pulses[i - 1], c.delay - 1e-6);
    }
}

}  // namespace
