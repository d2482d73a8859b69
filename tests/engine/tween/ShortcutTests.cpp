/*
 * Checks what the ready-made tweens do to transforms and plain values: moving, jumping, scaling,
 * punching, rotating, fading and driving floats, vectors and colours. A table of cases shares one
 * test that looks at the last two frames of each tween, while the separate tests follow the path
 * in between. The fixture places its item under a moved, turned and scaled parent, so mixing up
 * world and local space shows. Start values are read when a tween begins to play, which several
 * tests use by changing the target first.
 */
#include "engine/tween/Tweens.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// The overloads give the case table one way to measure error. For rotations the result is an angle
// in degrees, so the shared tolerances mean degrees there.
float Distance(const Quaternion& a, const Quaternion& b) { return Math::Angle(a, b); }
float Distance(const Vector3& a, const Vector3& b) { return Math::Distance(a, b); }
// Alpha counts in this length too, which the fade and colour cases rely on.
float Distance(const Color& a, const Color& b) { return glm::length(a - b); }

class ShortcutTest : public ::testing::Test {
public:
    // Public, because the lambdas in the case table are not members and reach these fields through
    // a reference to the fixture.
    TestSupport::TestWorld tw;
    GameObject* parent = tw.Create("parent");
    GameObject* item = tw.Create("item", &parent->GetTransform());
    Transform& tr = item->GetTransform();
    float number = 2.0f;
    Vector3 vector{1.0f, 2.0f, 3.0f};
    Color colour{1.0f, 0.5f, 0.25f, 1.0f};
    Quaternion rotation = Math::Identity;

    void SetUp() override {
        // A moved, turned and scaled parent tells world from local tweens apart.
        parent->GetTransform().SetLocalPosition({10.0f, 0.0f, 0.0f});
        parent->GetTransform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
        parent->GetTransform().SetLocalScale(Vector3{2.0f});
    }
};

// The cases are built before any fixture exists, so both functions receive the fixture as an
// argument instead of capturing it.
struct EndCase {
    std::string name;
    std::function<Tween(ShortcutTest&)> start;
    // How far the value still is from the end value.
    std::function<float(ShortcutTest&)> remaining;
};

// Lets GoogleTest show the case name on a failure; the std::function members have no readable
// form.
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class ShortcutEndTest : public ShortcutTest, public ::testing::WithParamInterface<EndCase> {};

}  // namespace

// Half a second at 60 frames per second: 29 frames short of the end, 30 frames exactly on it.
TEST_P(ShortcutEndTest, ReachesItsEndValueOnTheFrameItsDurationEnds) {
    const EndCase& c = GetParam();
    int completions = 0;
    // Linear leaves a thirtieth of the way on frame 29, such as 0.033 for a fade from 1 to 0. The
    // default OutQuad would leave only (1/30)^2, about 0.0011, which barely clears the limit
    // below.
    Tween t = c.start(*this).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    tw.Step(29);
    EXPECT_TRUE(t.IsActive());
    EXPECT_GT(c.remaining(*this), 1e-3f);
    EXPECT_EQ(completions, 0);
    tw.Step();
    EXPECT_LT(c.remaining(*this), 1e-4f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive());
    // Further frames must neither complete the tween again nor move the value off its end.
    tw.Step(5);
    EXPECT_EQ(completions, 1);
    EXPECT_LT(c.remaining(*this), 1e-4f);
}

// The last lambda turns each case name into part of the test name, so names must be unique and
// hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Tweens, ShortcutEndTest,
    ::testing::Values(
        EndCase{"Move", [](ShortcutTest& f) { return Tweens::Move(f.tr, {1.0f, 2.0f, 3.0f}, 0.5f); },
                [](ShortcutTest& f) { return Distance(f.tr.Position(), {1.0f, 2.0f, 3.0f}); }},
        EndCase{"LocalMove", [](ShortcutTest& f) { return Tweens::LocalMove(f.tr, {1.0f, 2.0f, 3.0f}, 0.5f); },
                [](ShortcutTest& f) { return Distance(f.tr.LocalPosition(), {1.0f, 2.0f, 3.0f}); }},
        EndCase{"Jump", [](ShortcutTest& f) { return Tweens::Jump(f.tr, {4.0f, 1.0f, 0.0f}, 2.0f, 2, 0.5f); },
                [](ShortcutTest& f) { return Distance(f.tr.Position(), {4.0f, 1.0f, 0.0f}); }},
        EndCase{"LocalJump",
                [](ShortcutTest& f) { return Tweens::LocalJump(f.tr, {4.0f, 1.0f, 0.0f}, 2.0f, 1, 0.5f); },
                [](ShortcutTest& f) { return Distance(f.tr.LocalPosition(), {4.0f, 1.0f, 0.0f}); }},
        EndCase{"ScaleVector", [](ShortcutTest& f) { return Tweens::Scale(f.tr, {2.0f, 3.0f, 4.0f}, 0.5f); },
                [](ShortcutTest& f) { return Distance(f.tr.LocalScale(), {2.0f, 3.0f, 4.0f}); }},
        EndCase{"ScaleUniformFromZero",
                [](ShortcutTest& f) {
                    // Runs before the tween is created, so the scale grows from nothing and a
                    // start of zero is covered.
                    f.tr.SetLocalScale(Math::Zero);
                    return Tweens::Scale(f.tr, 1.0f, 0.5f);
                },
                [](ShortcutTest& f) { return Distance(f.tr.LocalScale(), Math::One); }},
        EndCase{"Rotate", [](ShortcutTest& f) { return Tweens::Rotate(f.tr, {30.0f, 200.0f, 0.0f}, 0.5f); },
                [](ShortcutTest& f) { return Distance(f.tr.Rotation(), Math::Euler(30.0f, 200.0f, 0.0f)); }},
        EndCase{"RotateBeyond360",
                [](ShortcutTest& f) {
                    // 400 degrees end in the same orientation as 40, so this case checks only the
                    // end; the turning itself is measured in a later test.
                    return Tweens::Rotate(f.tr, {0.0f, 400.0f, 0.0f}, 0.5f, RotateMode::FastBeyond360);
                },
                [](ShortcutTest& f) { return Distance(f.tr.Rotation(), Math::Euler(0.0f, 40.0f, 0.0f)); }},
        EndCase{"LocalRotateToIdentity",
                [](ShortcutTest& f) {
                    // Turned away first, because an item already standing at identity would fail
                    // the check on frame 29 that some distance remains.
                    f.tr.SetLocalEulerAngles({10.0f, 80.0f, 5.0f});
                    return Tweens::LocalRotate(f.tr, Math::Identity, 0.5f);
                },
                [](ShortcutTest& f) { return Distance(f.tr.LocalRotation(), Math::Identity); }},
        EndCase{"LookAt", [](ShortcutTest& f) { return Tweens::LookAt(f.tr, {10.0f, 0.0f, -5.0f}, 0.5f); },
                [](ShortcutTest& f) {
                    // Compares directions and not rotations, since looking at a point fixes where
                    // the object faces.
                    return Math::Angle(f.tr.Forward(), Vector3{10.0f, 0.0f, -5.0f} - f.tr.Position());
                }},
        EndCase{"FloatGetterSetter",
                [](ShortcutTest& f) {
                    // Drives number from 2 down to -3, so the end is negative and the distance
                    // left is the absolute value of number + 3.
                    return Tweens::To([&f] { return f.number; }, [&f](float v) { f.number = v; }, -3.0f, 0.5f);
                },
                [](ShortcutTest& f) { return std::fabs(f.number + 3.0f); }},
        EndCase{"VectorGetterSetter",
                [](ShortcutTest& f) {
                    return Tweens::To([&f] { return f.vector; }, [&f](const Vector3& v) { f.vector = v; },
                                      Vector3{-1.0f, 0.0f, 5.0f}, 0.5f);
                },
                [](ShortcutTest& f) { return Distance(f.vector, {-1.0f, 0.0f, 5.0f}); }},
        EndCase{"QuaternionGetterSetter",
                [](ShortcutTest& f) {
                    return Tweens::To([&f] { return f.rotation; }, [&f](const Quaternion& q) { f.rotation = q; },
                                      Math::Euler(0.0f, 0.0f, 120.0f), 0.5f);
                },
                [](ShortcutTest& f) { return Distance(f.rotation, Math::Euler(0.0f, 0.0f, 120.0f)); }},
        EndCase{"ColorTo",
                [](ShortcutTest& f) {
                    return Tweens::ColorTo([&f] { return f.colour; }, [&f](const Color& c) { f.colour = c; },
                                           Color{0.0f, 1.0f, 0.0f, 0.5f}, 0.5f);
                },
                [](ShortcutTest& f) { return Distance(f.colour, {0.0f, 1.0f, 0.0f, 0.5f}); }},
        EndCase{"FadeTouchesOnlyAlpha",
                [](ShortcutTest& f) {
                    // Only the alpha target is passed in. The check compares the whole colour, so
                    // a change to red, green or blue would show as well.
                    return Tweens::Fade([&f] { return f.colour; }, [&f](const Color& c) { f.colour = c; }, 0.0f,
                                        0.5f);
                },
                [](ShortcutTest& f) { return Distance(f.colour, {1.0f, 0.5f, 0.25f, 0.0f}); }},
        EndCase{"DrivenFloat",
                [](ShortcutTest& f) { return Tweens::Float(10.0f, 40.0f, 0.5f, [&f](float v) { f.number = v; }); },
                [](ShortcutTest& f) { return std::fabs(f.number - 40.0f); }}),
    [](const ::testing::TestParamInfo<EndCase>& p) { return p.param.name; });

TEST_F(ShortcutTest, DefaultEaseIsOutQuadAndLinearIsEven) {
    float eased = 0.0f, linear = 0.0f;
    Tweens::Float(0.0f, 1.0f, 1.0f, [&](float v) { eased = v; });
    Tweens::Float(0.0f, 1.0f, 1.0f, [&](float v) { linear = v; }).SetEase(Ease::Linear);
    tw.Step(30);
    // OutQuad at half time is 1 - 0.5^2 = 0.75.
    EXPECT_NEAR(eased, 0.75f, 1e-5f);
    EXPECT_NEAR(linear, 0.5f, 1e-5f);
}

TEST_F(ShortcutTest, DrivenValueCallsItsUpdateEveryFrameWithTheValue) {
    std::vector<float> seen;
    Tweens::Float(0.0f, 100.0f, 0.1f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
    tw.Step(10);
    // The tween reports neither its start value before the first frame nor anything after its end,
    // although ten frames are stepped.
    ASSERT_EQ(seen.size(), 6u);  // 0.1 s is six frames
    // The first value is one frame's worth, 100/6 or about 16.7, and the sixth is the full 100.
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], 100.0f * (i + 1) / 6.0f, 1e-3f);
}

TEST_F(ShortcutTest, StartValuesAreReadWhenTheTweenStartsAfterItsDelay) {
    tr.SetLocalPosition({0.0f, 0.0f, 0.0f});
    Tweens::LocalMove(tr, {10.0f, 0.0f, 0.0f}, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear);
    tw.Step(15);
    EXPECT_EQ(tr.LocalPosition(), Vector3(0.0f));  // waiting: untouched
    tr.SetLocalPosition({4.0f, 0.0f, 0.0f});       // someone moves it meanwhile
    tw.Step(15 + 30);                               // delay over, then half the duration
    // From 4, halfway to 10 is 7. A start read at creation would have given 5.
    EXPECT_NEAR(tr.LocalPosition().x, 7.0f, 1e-4f);
}

TEST_F(ShortcutTest, JumpRisesJumpPowerAboveTheLineAtTheMiddleOfEachJump) {
    struct Case {
        int jumps;
        std::vector<int> apexFrames, groundFrames;
    };
    // The 60 frames are shared evenly among the jumps and each peaks in its middle. Three jumps
    // take 20 frames each, so the peaks fall on 10, 30 and 50 and the landings on 20 and 40. The
    // final landing is checked after the loop.
    const Case cases[] = {{1, {30}, {}}, {2, {15, 45}, {30}}, {3, {10, 30, 50}, {20, 40}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jumps);
        GameObject* coin = tw.Create("coin");
        Transform& t = coin->GetTransform();
        t.SetPosition({0.0f, 1.0f, 0.0f});
        // The line climbs from y 1 to y 3, so the arc height is measured above a slope.
        Tweens::Jump(t, {6.0f, 3.0f, 0.0f}, 2.0f, c.jumps, 1.0f).SetEase(Ease::Linear);
        float highest = 0.0f;
        for (int frame = 1; frame <= 60; ++frame) {
            tw.Step();
            // Height of the straight path at this frame: 2 at frame 30, so a single jump stands at
            // y = 4 there.
            const float line = 1.0f + 2.0f * frame / 60.0f;
            const float above = t.Position().y - line;
            highest = std::max(highest, above);
            // The small negative margin allows for rounding where the arc touches the line.
            EXPECT_GE(above, -1e-4f) << frame;
            EXPECT_NEAR(t.Position().x, 6.0f * frame / 60.0f, 1e-4f) << frame;
            for (int f : c.apexFrames) {
                if (f == frame) {
                    EXPECT_NEAR(above, 2.0f, 1e-4f) << frame;
                }
            }
            for (int f : c.groundFrames) {
                if (f == frame) {
                    EXPECT_NEAR(above, 0.0f, 1e-4f) << frame;
                }
            }
        }
        EXPECT_NEAR(highest, 2.0f, 1e-4f);
        EXPECT_NEAR(t.Position().y, 3.0f, 1e-5f);
        tw.World().DestroyImmediate(coin);
    }
}

TEST_F(ShortcutTest, JumpsStraightPartFollowsTheEase) {
    tr.SetLocalPosition(Math::Zero);
    Tweens::LocalJump(tr, {8.0f, 0.0f, 0.0f}, 1.0f, 1, 1.0f);  // OutQuad
    tw.Step(30);
    // Eased time is 0.75 at the middle, and 0.75 * 8 = 6.
    EXPECT_NEAR(tr.LocalPosition().x, 6.0f, 1e-4f);
    EXPECT_NEAR(tr.LocalPosition().y, 1.0f, 1e-4f);  // the arc runs on the clock, not the ease
}

TEST_F(ShortcutTest, PunchScaleSwingsAroundTheStartAndEndsThere) {
    struct Case {
        int vibrato;
        float elasticity;
    };
    for (const Case& c : {Case{4, 1.0f}, Case{4, 0.0f}, Case{7, 0.5f}}) {
        SCOPED_TRACE(testing::Message() << "vibrato " << c.vibrato << " elasticity " << c.elasticity);
        // The punch swings around the scale it finds, so each case has to begin from one again.
        tr.SetLocalScale(Math::One);
        Tweens::PunchScale(tr, {0.0f, 1.0f, 0.0f}, 1.0f, c.vibrato, c.elasticity).SetEase(Ease::Linear);
        float highest = 1.0f, lowest = 1.0f;
        int signChanges = 0, lastSign = 0;
        for (int frame = 1; frame <= 60; ++frame) {
            tw.Step();
            const Vector3 s = tr.LocalScale();
            EXPECT_FLOAT_EQ(s.x, 1.0f);
            const float d = s.y - 1.0f;
            highest = std::max(highest, s.y);
            lowest = std::min(lowest, s.y);
            // Deviations within 1e-4 count as no sign, so rounding near a crossing is not taken
            // for a swing.
            const int sign = d > 1e-4f ? 1 : d < -1e-4f ? -1 : 0;
            // Compared before lastSign is overwritten. Frames without a sign leave lastSign alone,
            // so a crossing that lands exactly on zero is still counted once.
            if (sign != 0 && lastSign != 0 && sign != lastSign) ++signChanges;
            if (sign != 0) lastSign = sign;
            if (frame == 3) {
                EXPECT_GT(d, 0.0f);  // the first swing goes the punch's way
            }
        }
        EXPECT_EQ(tr.LocalScale(), Math::One);
        EXPECT_GT(highest, 1.7f);
        EXPECT_LE(highest, 2.0f);
        // Vibrato is the number of swings, so 4 swings cross the start 3 times. With zero
        // elasticity the scale returns to its start without ever passing it.
        EXPECT_EQ(signChanges, c.elasticity > 0.0f ? c.vibrato - 1 : 0);
        if (c.elasticity == 0.0f) {
            EXPECT_GE(lowest, 1.0f - 1e-6f);
        } else {
            // Elasticity scales the swing back: with 0.5 the scale must dip below 0.85, with 1
            // below 0.7.
            EXPECT_LT(lowest, 1.0f - 0.3f * c.elasticity);
        }
    }
}

TEST_F(ShortcutTest, PunchScaleWithCompletionResetTheWayThePurchaseAnimationUsesIt) {
    tr.SetLocalScale(Math::One);
    Tweens::PunchScale(tr, {0.0f, 1.0f, 0.0f}, 0.5f, 10, 1.0f)
        .SetEase(Ease::Linear)
        .OnComplete([this] { tr.SetLocalScale(Math::One); });
    tw.Step(10);
    EXPECT_NE(tr.LocalScale(), Math::One);
    // Frame 30 is the last of the punch, so the reset in the callback runs there and the tween
    // must not write over it afterwards.
    tw.Step(20);
    EXPECT_EQ(tr.LocalScale(), Math::One);
}

TEST_F(ShortcutTest, RotateTakesTheShortestWay) {
    tr.SetLocalRotation(Math::Identity);
    Tweens::LocalRotate(tr, {0.0f, 270.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    // Following the Euler angles literally would have the object at 135 degrees to the right by
    // now.
    tw.Step(30);
    // 270 to the right is 90 to the left: halfway the object faces 45 degrees left.
    EXPECT_NEAR(Math::Angle(tr.LocalRotation(), Math::Euler(0.0f, -45.0f, 0.0f)), 0.0f, 0.05f);
}

// The final orientation cannot tell 720 degrees from no turn at all, so the test adds up the angle
// covered in each frame.
TEST_F(ShortcutTest, RotateBeyond360TurnsThroughEveryDegreeOfTheEulerTarget) {
    struct Case {
        float degrees;
        Vector3 axis;
    };
    for (const Case& c : {Case{720.0f, Math::Up}, Case{450.0f, Math::Right}, Case{-360.0f, Vector3{0, 0, 1}}}) {
        SCOPED_TRACE(c.degrees);
        tr.SetLocalRotation(Math::Identity);
        Tweens::LocalRotate(tr, c.axis * c.degrees, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
        float turned = 0.0f;
        Quaternion last = tr.LocalRotation();
        for (int frame = 0; frame < 60; ++frame) {
            tw.Step();
            // Angle gives the shortest way between two rotations, so the sum is right only while a
            // frame turns less than 180 degrees; the fastest case turns 720 / 60 = 12.
            turned += Math::Angle(last, tr.LocalRotation());
            last = tr.LocalRotation();
        }
        EXPECT_NEAR(turned, std::fabs(c.degrees), 0.5f);
        EXPECT_NEAR(Math::Angle(tr.LocalRotation(), Math::AngleAxis(c.degrees, c.axis)), 0.0f, 0.05f);
    }
}

TEST_F(ShortcutTest, RelativeEndValuesAreOffsetsFromWhereTheTweenStarts) {
    tr.SetLocalPosition({1.0f, 2.0f, 3.0f});
    tr.SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
    number = 5.0f;
    // The offset applies to the position found after the delay: {2, 2, 3} plus {1, 0, -1} is {3,
    // 2, 2}. Taking the position at creation would end at {2, 2, 2}.
    Tweens::LocalMove(tr, {1.0f, 0.0f, -1.0f}, 0.5f).SetRelative().SetDelay(0.25f);
    Tweens::To([this] { return number; }, [this](float v) { number = v; }, -2.0f, 0.5f).SetRelative();
    // A full extra turn on top of where it stands: it ends where it started, having spun once.
    float turned = 0.0f;
    Quaternion last = tr.LocalRotation();
    Tweens::LocalRotate(tr, {0.0f, 360.0f, 0.0f}, 0.5f, RotateMode::FastBeyond360)
        .SetRelative()
        .SetEase(Ease::Linear)
        .OnUpdate([&] {
            // Thirty frames of 12 degrees make 360. The sum comes out only if OnUpdate runs after
            // the frame's rotation has been written; otherwise the last step would be missing and
            // leave 348.
            turned += Math::Angle(last, tr.LocalRotation());
            last = tr.LocalRotation();
        });
    tr.SetLocalPosition({2.0f, 2.0f, 3.0f});  // moved before the delayed move starts
    // 15 frames of delay plus 30 of movement, so the delayed move ends exactly here.
    tw.Step(45);
    EXPECT_LT(Math::Distance(tr.LocalPosition(), {3.0f, 2.0f, 2.0f}), 1e-5f);
    EXPECT_FLOAT_EQ(number, 3.0f);
    EXPECT_NEAR(turned, 360.0f, 0.5f);
    EXPECT_NEAR(Math::Angle(tr.LocalRotation(), Math::Euler(0.0f, 30.0f, 0.0f)), 0.0f, 0.05f);
}
