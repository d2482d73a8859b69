/*
 * Checks the small helpers of the game: short money texts, weighted choice, random ranges,
 * shuffling and picking, a delayed action and the one-per-scene reference. Several of them depend
 * on process-wide state, namely the engine's random generator, the time scale and the locale.
 * Tests that draw from the engine generator and check the outcome therefore set the seed first,
 * and tests that change the time scale or the locale set it again at the end. Statistical checks
 * use enough draws that their tolerance is several standard deviations wide.
 */
#include "game/frame/utils/HelperMethods.h"
#include "game/frame/utils/MinMax.h"
#include "game/frame/utils/MinMaxInt.h"
#include "game/frame/utils/MoneyFormat.h"
#include "game/frame/utils/SingleReference.h"
#include "game/frame/utils/Weight.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <set>

using namespace Content::Scripts;
using namespace Content::Scripts::Utils;

namespace {

struct MoneyCase {
    int num;
    const char* text;
};

class MoneyFormatTest : public ::testing::TestWithParam<MoneyCase> {};

TEST_P(MoneyFormatTest, FormatsCompactly) { EXPECT_EQ(MoneyFormat::FormatNumber(GetParam().num), GetParam().text); }

// Below 100 units of k or M up to two decimals are kept, from there on one, and trailing zeros are
// dropped: 1,234 gives 1.23k and 123,456 gives 123.5k. The unit is chosen before rounding, so
// 999,999 becomes 1000k and not 1M. Negative numbers are not shortened but written out with
// commas.
INSTANTIATE_TEST_SUITE_P(Cases, MoneyFormatTest,
                         ::testing::Values(MoneyCase{0, "0"}, MoneyCase{999, "999"}, MoneyCase{1'000, "1k"},
                                           MoneyCase{1'234, "1.23k"}, MoneyCase{1'005, "1.01k"},
                                           MoneyCase{1'050, "1.05k"}, MoneyCase{1'100, "1.1k"},
                                           MoneyCase{15'500, "15.5k"}, MoneyCase{99'999, "100k"},
                                           MoneyCase{100'000, "100k"}, MoneyCase{123'456, "123.5k"},
                                           MoneyCase{999'999, "1000k"}, MoneyCase{1'000'000, "1M"},
                                           MoneyCase{1'234'567, "1.23M"}, MoneyCase{99'999'999, "100M"},
                                           MoneyCase{123'456'789, "123.5M"}, MoneyCase{INT_MAX, "2147.5M"},
                                           MoneyCase{-5, "-5"}, MoneyCase{-1'234'567, "-1,234,567"},
                                           MoneyCase{INT_MIN, "-2,147,483,648"}),
                         [](const auto& testCase) {
                             const int n = testCase.param.num;
                             // Test names may not hold a minus sign, so -5 is named Minus5. The
                             // value is widened before it is negated because the positive of
                             // INT_MIN does not fit in an int.
                             return (n < 0 ? "Minus" : "Of") + std::to_string(n < 0 ? -static_cast<long long>(n) : n);
                         });

TEST(MoneyFormatTest2, DoesNotFollowTheProcessLocale) {
    // A null argument only asks for the current locale. The answer is copied into a string because
    // later setlocale calls may overwrite the buffer it points to.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    // Where a comma-decimal locale is installed, it must not leak into the counters.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "fr_FR.UTF-8")) {
        std::locale::global(std::locale(""));
    }
    // The number needs a fraction for this check: a decimal comma would show up as 1,23k.
    EXPECT_EQ(MoneyFormat::FormatNumber(1'234), "1.23k");
    // Locale settings belong to the whole process, so they are set again here and not left changed
    // for later tests.
    std::setlocale(LC_ALL, before.c_str());
    std::locale::global(std::locale::classic());
}

TEST(WeightTest, ZeroWeightNeverChosenAndOthersByShare) {
    Engine::Random::SetSeed(1234);
    const std::vector<float> weights{1.0f, 0.0f, 3.0f};
    int counts[3] = {0, 0, 0};
    const int draws = 40000;
    for (int i = 0; i < draws; ++i) {
        const int index = Weight::ChooseRandomIndexFromWeights(weights);
        ASSERT_GE(index, 0);
        ASSERT_LE(index, 2);
        ++counts[index];
    }
    EXPECT_EQ(counts[1], 0);
    // The weights add up to 4, so index 0 has a share of 1/4 and index 2 of 3/4. Over 40,000 draws
    // the standard deviation of a share is about 0.002, which makes 0.015 roughly seven of them.
    EXPECT_NEAR(counts[0] / double(draws), 0.25, 0.015);
    EXPECT_NEAR(counts[2] / double(draws), 0.75, 0.015);
}

TEST(WeightTest, CallerGeneratorGivesTheSameShares) {
    // The generator is local and seeded, so this overload gives repeatable draws without touching
    // the engine's shared one.
    std::mt19937 rnd(99);
    const std::vector<float> weights{1.0f, 0.0f, 3.0f};
    int first = 0;
    for (int i = 0; i < 20000; ++i) {
        const int index = Weight::ChooseRandomIndexFromWeights(weights, rnd);
        ASSERT_NE(index, 1);
        // The comparison adds 1 for index 0 and 0 otherwise, so first counts how often index 0 was
        // chosen.
        first += index == 0;
    }
    EXPECT_NEAR(first / 20000.0, 0.25, 0.02);
}

// value stands for the random draw, from 0 to 1, which lets a test hit the exact edges that real
// draws almost never reach. An index of -1 means nothing was chosen.
struct ChoiceCase {
    const char* name;
    std::vector<float> weights;
    double value;
    int index;
};

class WeightChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(WeightChoiceTest, EdgeDraws) {
    EXPECT_EQ(Weight::ChooseWithValue(GetParam().weights, GetParam().value), GetParam().index);
}

// The cases fit one rule: take the first index whose running sum exceeds value times the total, or
// the last index if none does. For {1, 0, 3} and 0.25 the target is 1; the sums are 1, 1 and 4, so
// index 2 wins and the zero weight is passed over. With all weights zero no sum exceeds the
// target, which leaves the last index.
INSTANTIATE_TEST_SUITE_P(Cases, WeightChoiceTest,
                         ::testing::Values(ChoiceCase{"BottomPicksTheFirst", {1, 0, 3}, 0.0, 0},
                                           ChoiceCase{"JustInsideTheFirstShare", {1, 0, 3}, 0.2499, 0},
                                           ChoiceCase{"ShareEdgeSkipsAZeroWeight", {1, 0, 3}, 0.25, 2},
                                           ChoiceCase{"TopPicksTheLast", {1, 0, 3}, 1.0, 2},
                                           ChoiceCase{"AllZeroPicksTheLast", {0, 0, 0}, 0.5, 2},
                                           ChoiceCase{"NoWeightsPickNothing", {}, 0.5, -1},
                                           ChoiceCase{"EdgeBetweenEqualsGoesUp", {2, 2}, 0.5, 1},
                                           ChoiceCase{"LeadingZeroWeightSkipped", {0, 5}, 0.0, 1}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(WeightTest, RecalculateNormalizesInPlaceAndLeavesAllZeroAlone) {
    std::vector<float> w{1.0f, 0.0f, 3.0f};
    // Each weight is divided by the sum of 4, so 1 becomes 0.25 and 3 becomes 0.75.
    Weight::RecalculateWeights(w);
    EXPECT_FLOAT_EQ(w[0], 0.25f);
    EXPECT_FLOAT_EQ(w[1], 0.0f);
    EXPECT_FLOAT_EQ(w[2], 0.75f);
    float arr[2] = {0.0f, 0.0f};
    // A sum of zero cannot be divided by, so the values must stay as they are and not turn into
    // NaN. The span also shows that a plain array is accepted.
    Weight::RecalculateWeights(std::span<float>(arr));
    EXPECT_EQ(arr[0], 0.0f);
    EXPECT_EQ(arr[1], 0.0f);
}

TEST(MinMaxTest, IntRangeExcludesMaxAndReachesMin) {
    Engine::Random::SetSeed(7);
    const MinMaxInt range(2, 5);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(range.Random());
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
    // With equal ends the range that excludes its maximum would be empty; the shared value is
    // returned instead.
    EXPECT_EQ(MinMaxInt(4, 4).Random(), 4);
}

TEST(MinMaxTest, FloatRangeStaysInsideBothEnds) {
    Engine::Random::SetSeed(8);
    const MinMax range(-1.5f, 2.0f);
    // Both start outside the range on the far side, so the first draw replaces them.
    float lo = 10, hi = -10;
    for (int i = 0; i < 5000; ++i) {
        const float v = range.Random();
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_GE(lo, -1.5f);
    EXPECT_LE(hi, 2.0f);
    // The draws must also come close to both ends. The last 0.1 of a width of 3.5 should receive
    // about 140 of the 5000 draws.
    EXPECT_LT(lo, -1.4f);
    EXPECT_GT(hi, 1.9f);
}

TEST(HelperMethodsTest, ShuffleIsAPermutationAndSeedReplaysIt) {
    std::vector<int> items(50);
    for (int i = 0; i < 50; ++i) items[i] = i;
    Engine::Random::SetSeed(3);
    const auto a = HelperMethods::Shuffle(items);
    // Setting the same seed again replays the same draws, and since Shuffle returns a new list,
    // items is still in order for the second run.
    Engine::Random::SetSeed(3);
    const auto b = HelperMethods::Shuffle(items);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, items);
    auto sorted = a;
    std::sort(sorted.begin(), sorted.end());
    // Sorting brings back 0 to 49, so nothing was lost or doubled by the shuffle.
    EXPECT_EQ(sorted, items);
}

TEST(HelperMethodsTest, PickRandomEveryElementAboutEquallyOften) {
    Engine::Random::SetSeed(5);
    const std::vector<int> items{10, 20, 30, 40};
    std::map<int, int> counts;
    for (int i = 0; i < 8000; ++i) ++counts[HelperMethods::PickRandom(items)];
    ASSERT_EQ(counts.size(), 4u);
    // 8000 picks over four items give 2000 each with a standard deviation of about 39, so 200 is
    // some five of them.
    for (auto& [item, count] : counts) EXPECT_NEAR(count, 2000, 200) << item;
    EXPECT_EQ(HelperMethods::PickRandom(items, 2).size(), 2u);
    // Asking for more than there is gives as many as the list holds, here 4 instead of 9.
    EXPECT_EQ(HelperMethods::PickRandom(items, 9).size(), 4u);
}

TEST(HelperMethodsTest, PickRandomOfEmptyLogsAndGivesDefault) {
    Engine::LogCapture log;
    // An empty list yields a value-initialised int, so only the logged error tells this 0 from a
    // picked one.
    EXPECT_EQ(HelperMethods::PickRandom(std::vector<int>{}), 0);
    EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Error), 1);
}

TEST(HelperMethodsTest, ProjectOnXZReplacesHeightOnly) {
    const Engine::Vector3 v = HelperMethods::ProjectOnXZ({1.0f, 7.0f, -2.0f}, 0.5f);
    EXPECT_EQ(v, Engine::Vector3(1.0f, 0.5f, -2.0f));
}

// Carries no behaviour; the routines just need a component to run on.
struct Host : Engine::Component {};

TEST(HelperMethodsTest, WaitAndDoRunsAfterScaledTimeAndToleratesNoAction) {
    TestSupport::TestWorld tw;
    Host* host = tw.Create()->AddComponent<Host>();
    int calls = 0;
    host->StartRoutine(HelperMethods::WaitAndDo(0.5f, [&] { ++calls; }));
    host->StartRoutine(HelperMethods::WaitAndDo(0.1f, nullptr));
    // The wait of 0.5 s is not over at 0.45 but is at 0.55. The routine with no action ends within
    // this first stretch and must pass quietly.
    tw.StepSeconds(0.45);
    EXPECT_EQ(calls, 0);
    tw.StepSeconds(0.1);
    EXPECT_EQ(calls, 1);
    // Scaled time: at half speed the same wait takes twice as long.
    Engine::Time::SetTimeScale(0.5f);
    host->StartRoutine(HelperMethods::WaitAndDo(0.5f, [&] { ++calls; }));
    // At half speed 0.9 s counts as 0.45 s of scaled time, still short of the wait; the further
    // 0.2 s bring it to 0.55.
    tw.StepSeconds(0.9);
    EXPECT_EQ(calls, 1);
    tw.StepSeconds(0.2);
    EXPECT_EQ(calls, 2);
    // The time scale is static, so it would slow down later tests if it stayed at one half.
    Engine::Time::SetTimeScale(1.0f);
}

struct Manager : SingleReference<Manager> {};

// The message is expected twice, so a failed lookup is neither remembered nor reported only once.
TEST(SingleReferenceTest, MissingInstanceLogsEachRequest) {
    TestSupport::TestWorld tw;
    Engine::LogCapture log;
    const std::string line = "An instance of (anonymous namespace)::Manager is needed in the scene, but there is none.";
    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_EQ(log.Count(line), 2);
}

TEST(SingleReferenceTest, SecondInstanceIsRemovedWithWarningAndFirstStays) {
    TestSupport::TestWorld tw;
    Engine::LogCapture log;
    Manager* first = tw.Create("First")->AddComponent<Manager>();
    Engine::GameObject* secondObject = tw.Create("Second");
    secondObject->AddComponent<Manager>();
    EXPECT_TRUE(log.Contains("Second Has been destroyed. Another instance of (anonymous namespace)::Manager already exists"));
    // The duplicate's object is switched off at once but is removed only by the next step.
    EXPECT_FALSE(secondObject->ActiveSelf());
    // Taken while the object still exists; the reference turns null when the object is destroyed,
    // where a raw pointer would dangle.
    Engine::Ref<Engine::GameObject> second(secondObject);
    tw.Step();
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(Manager::Instance(), first);
    // Once the instance is gone, the next request finds a new one in the scene.
    tw.World().Destroy(&first->GetGameObject());
    // Destruction takes effect during a step, so the first manager must be gone before the third
    // is added, or the third could count as a duplicate.
    tw.Step();
    Manager* third = tw.Create("Third")->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), third);
}

}  // namespace
