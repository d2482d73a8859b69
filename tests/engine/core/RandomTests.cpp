/*
 * Checks that the random generator repeats its sequence for the same seed and that its results
 * stay in bounds.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;

TEST(RandomTest, SameSeedSameRun) {
    Random::SetSeed(42);
    std::vector<float> a;
    for (int i = 0; i < 10; ++i) a.push_back(Random::Range(0.0f, 10.0f));
    Random::SetSeed(42);
    // Equality is exact on purpose: the same seed must give identical floats, not close ones.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a[i], Random::Range(0.0f, 10.0f));
}

TEST(RandomTest, RangesStayInBounds) {
    Random::SetSeed(7);
    bool sawMin = false, sawMaxMinusOne = false;
    for (int i = 0; i < 20000; ++i) {
        // The upper bound is excluded, so -2 to 2 may come out and both ends must turn up.
        int r = Random::Range(-2, 3);
        ASSERT_GE(r, -2);
        ASSERT_LT(r, 3);
        sawMin |= r == -2;
        sawMaxMinusOne |= r == 2;
        float v = Random::Value01();
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
        float w = Random::Value();
        ASSERT_GE(w, 0.0f);
        ASSERT_LE(w, 1.0f);
        ASSERT_LE(Math::SqrMagnitude(Random::InsideUnitCircle()), 1.0f);
        ASSERT_NEAR(Math::Magnitude(Random::OnUnitSphere()), 1.0f, 1e-4f);
    }
    EXPECT_TRUE(sawMin);
    EXPECT_TRUE(sawMaxMinusOne);
    // An empty range returns its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
}
