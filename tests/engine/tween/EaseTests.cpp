/*
 * Checks the easing curves as pure functions of a time from 0 to 1, sampled directly with no world
 * or tween behind them. Two hand-kept tables feed the tests: a flat list for rules that hold for
 * every listed curve, and in/out/in-out trios for the symmetry between related curves.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Engine;

namespace {

constexpr float Pi = 3.14159265358979323846f;

// The loops below cover just what is listed here, so a new curve goes untested until it is added
// by hand.
const std::vector<Ease> AllEases = {
    Ease::Linear,    Ease::InSine,    Ease::OutSine,   Ease::InOutSine, Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad, Ease::InCubic,   Ease::OutCubic,  Ease::InOutCubic, Ease::InQuint,  Ease::OutQuint,
    Ease::InOutQuint, Ease::InBack,   Ease::OutBack,   Ease::InOutBack,
};

// Linear belongs to no family, as it has no in, out and in-out variants to compare.
struct Family {
    Ease in, out, inOut;
};
const std::vector<Family> Families = {
    {Ease::InSine, Ease::OutSine, Ease::InOutSine},    {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
    {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic}, {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
    {Ease::InBack, Ease::OutBack, Ease::InOutBack},
};

}  // namespace

TEST(EaseTest, EveryCurveStartsAtZeroEndsAtOneAndClampsOutsideTheRange) {
    for (Ease e : AllEases) {
        SCOPED_TRACE(std::string(EaseName(e)));
        EXPECT_EQ(EvaluateEase(e, 0.0f), 0.0f);
        EXPECT_EQ(EvaluateEase(e, 1.0f), 1.0f);
        EXPECT_EQ(EvaluateEase(e, -0.5f), 0.0f);
        EXPECT_EQ(EvaluateEase(e, 1.5f), 1.0f);
        // NaN compares false with everything, so a clamp built from plain comparisons could let it
        // through; the curve has to give 0.
        EXPECT_EQ(EvaluateEase(e, std::nanf("")), 0.0f);
    }
}

TEST(EaseTest, OutCurvesMirrorInCurvesAndInOutCurvesArePointSymmetric) {
    for (const Family& f : Families) {
        SCOPED_TRACE(std::string(EaseName(f.in)));
        for (float t = 0.05f; t < 1.0f; t += 0.05f) {
            // For the quad pair at t = 0.25: out gives 0.4375, which is 1 - 0.75^2.
            EXPECT_NEAR(EvaluateEase(f.out, t), 1.0f - EvaluateEase(f.in, 1.0f - t), 1e-5f) << t;
            EXPECT_NEAR(EvaluateEase(f.inOut, t) + EvaluateEase(f.inOut, 1.0f - t), 1.0f, 1e-5f) << t;
            // The first half of an in-out curve is the in-curve squeezed into half the time (the
            // in-out Back curve overshoots more, by design).
            if (t < 0.5f && f.in != Ease::InBack) {
                // For InOutQuad at t = 0.25 this is 0.5 * 0.5^2 = 0.125.
                EXPECT_NEAR(EvaluateEase(f.inOut, t), 0.5f * EvaluateEase(f.in, 2.0f * t), 1e-5f) << t;
            }
        }
    }
}

TEST(EaseTest, CurvesHaveTheirNamedShapeAtHalfTime) {
    struct Case {
        Ease ease;
        float atHalf;
    };
    const Case cases[] = {
        {Ease::Linear, 0.5f},
        {Ease::InQuad, 0.25f},
        {Ease::OutQuad, 0.75f},
        {Ease::InCubic, 0.125f},
        {Ease::OutCubic, 0.875f},
        {Ease::InQuint, 1.0f / 32.0f},
        {Ease::OutQuint, 31.0f / 32.0f},
        {Ease::InSine, 1.0f - std::cos(Pi / 4.0f)},
        {Ease::OutSine, std::sin(Pi / 4.0f)},
        // Back: t^2 * ((s + 1) t - s) with overshoot s = 1.70158.
        {Ease::InBack, 0.25f * (2.70158f * 0.5f - 1.70158f)},
    };
    for (const Case& c : cases) EXPECT_NEAR(EvaluateEase(c.ease, 0.5f), c.atHalf, 1e-5f) << EaseName(c.ease);
}

TEST(EaseTest, BackCurvesOvershootWhileTheOthersStayInRange) {
    for (Ease e : AllEases) {
        float lo = 0.0f, hi = 1.0f;
        // Both ends are left out, and lo and hi start at 0 and 1, so they move only when a sample
        // leaves the range.
        for (int i = 1; i < 1000; ++i) {
            float v = EvaluateEase(e, static_cast<float>(i) / 1000.0f);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        // InOutBack overshoots as well, so this flag keeps it out of the strict branch below.
        const bool back = e == Ease::InBack || e == Ease::OutBack || e == Ease::InOutBack;
        if (e == Ease::OutBack) {
            EXPECT_NEAR(hi, 1.1f, 0.005f);  // the known ~10% overshoot of s = 1.70158
            EXPECT_EQ(lo, 0.0f);
        } else if (e == Ease::InBack) {
            EXPECT_NEAR(lo, -0.1f, 0.005f);
        } else if (!back) {
            EXPECT_EQ(lo, 0.0f) << EaseName(e);
            EXPECT_EQ(hi, 1.0f) << EaseName(e);
        }
    }
}

TEST(EaseTest, NamesRoundTripAndUnknownNamesAreRefused) {
    for (Ease e : AllEases) EXPECT_EQ(ParseEase(EaseName(e)), e);
    EXPECT_EQ(ParseEase("outback"), std::nullopt);
    EXPECT_EQ(ParseEase(""), std::nullopt);
    EXPECT_EQ(DefaultEase, Ease::OutQuad);
}
