/*
 * Checks two constraints that turn bones after the world steps: one bends a two-bone arm so the
 * hand meets a target, the other turns a torso toward weighted targets. Small fixtures build the
 * bone hierarchy and keep or expose the rest pose, and the tests place targets, step, then compare
 * positions and angles with that pose. A rule shared by both is that weight blends from the rest
 * pose and not from last frame's result, so holding a weight holds the pose and weight 0 gives it
 * back.
 */
#include "engine/anim/MultiAimConstraint.h"
#include "engine/anim/TwoBoneIKConstraint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;
using namespace Engine::Math;
using TestSupport::TestWorld;

namespace {

// True only if no component is NaN or infinite, the usual result of normalizing a zero vector or
// taking acos outside -1..1.
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(const Quaternion& q) {
    return std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z);
}

// An arm hanging from a body turned a little: shoulder, elbow 0.3 m along, hand 0.25 m further,
// the elbow bent 20 degrees so the arm has a side to bend to.
struct ArmFixture {
    // Members initialize in the order they are declared, so the world must come first and each
    // parent before its child.
    TestWorld w;
    GameObject* body = w.Create("Body");
    GameObject* shoulder = w.Create("Shoulder", &body->GetTransform());
    GameObject* elbow = w.Create("Elbow", &shoulder->GetTransform());
    GameObject* hand = w.Create("Hand", &elbow->GetTransform());
    GameObject* target = w.Create("Target");
    TwoBoneIKConstraint* ik = nullptr;
    Quaternion shoulderRest, elbowRest;

    // The two lengths bound what the hand can reach: from 0.3 − 0.25 = 0.05 m to 0.3 + 0.25 = 0.55
    // m from the shoulder.
    static constexpr float UpperArm = 0.3f, Forearm = 0.25f;

    ArmFixture() {
        body->GetTransform().SetPosition({1.0f, 1.2f, 0.5f});
        body->GetTransform().SetEulerAngles({0.0f, 30.0f, 0.0f});
        shoulder->GetTransform().SetLocalPosition({0.2f, 0.3f, 0.0f});
        elbow->GetTransform().SetLocalPosition({UpperArm, 0.0f, 0.0f});
        elbow->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -20.0f});
        hand->GetTransform().SetLocalPosition({Forearm, 0.0f, 0.0f});
        // Read after the bones are posed and before the constraint exists, so these are the
        // rotations the arm must come back to.
        shoulderRest = shoulder->GetTransform().LocalRotation();
        elbowRest = elbow->GetTransform().LocalRotation();
        ik = body->AddComponent<TwoBoneIKConstraint>();
        ik->SetBones(shoulder, elbow, hand);
        ik->SetTarget(target);
    }
    Vector3 ShoulderAt() const { return shoulder->GetTransform().Position(); }
    Vector3 HandAt() const { return hand->GetTransform().Position(); }
    // The offset is in world axes and ignores the body's 30 degree turn. The constraint doesn't
    // move the shoulder, only turns it, so the distance asked for is the distance the arm has to
    // span.
    void Aim(const Vector3& offsetFromShoulder) { target->GetTransform().SetPosition(ShoulderAt() + offsetFromShoulder); }
};

// The offsets stay inside the 0.05 to 0.55 m range but come near both ends: (0.05, 0.06, 0) is
// about 0.078 m away, nearly folded, and 0.53 m is nearly straight. A new arm for each offset
// means one step from rest has to be enough.
TEST(TwoBoneIKTest, HandReachesEveryReachableTargetWithinACentimetre) {
    const Vector3 offsets[] = {{0.4f, 0.0f, 0.0f},  {0.0f, -0.45f, 0.1f}, {-0.2f, 0.3f, 0.2f},
                               {0.1f, 0.1f, -0.5f}, {0.05f, 0.06f, 0.0f}, {0.0f, 0.0f, 0.53f}};
    for (const Vector3& offset : offsets) {
        ArmFixture f;
        f.Aim(offset);
        f.w.Step();
        EXPECT_LT(Distance(f.HandAt(), f.target->GetTransform().Position()), 0.01f)
            << offset.x << "," << offset.y << "," << offset.z;
        // The bones keep their lengths (the constraint only turns them).
        EXPECT_NEAR(Distance(f.ShoulderAt(), f.elbow->GetTransform().Position()), ArmFixture::UpperArm, 1e-4f);
    }
}

// Covers the cases where the triangle of the two bones and the target can't be formed or has no
// direction.
TEST(TwoBoneIKTest, OutOfReachStraightensTowardTheTargetWithoutNaN) {
    struct Case {
        Vector3 offset;
    };
    // Far away, straight behind the shoulder, and right on the shoulder.
    const Case cases[] = {{{3.0f, 1.0f, -2.0f}}, {{-5.0f, 0.0f, 0.0f}}, {{0.0f, 0.0f, 0.0f}}};
    for (const Case& c : cases) {
        ArmFixture f;
        f.Aim(c.offset);
        // Several steps, so that a bad rotation would also have time to feed into later frames.
        f.w.Step(3);
        EXPECT_TRUE(Finite(f.HandAt()));
        EXPECT_TRUE(Finite(f.shoulder->GetTransform().LocalRotation()));
        EXPECT_TRUE(Finite(f.elbow->GetTransform().LocalRotation()));
        const float length = Magnitude(c.offset);
        // A target on the shoulder gives no direction to compare, so that case is checked for
        // finite values alone. For the far ones the arm must be 0.55 m long and point within about
        // 0.8 degrees of the target.
        if (length > 1.0f) {
            const Vector3 reach = f.HandAt() - f.ShoulderAt();
            EXPECT_NEAR(Magnitude(reach), ArmFixture::UpperArm + ArmFixture::Forearm, 1e-3f);
            EXPECT_GT(glm::dot(Normalized(reach), Normalized(c.offset)), 0.9999f);
        }
    }
}

TEST(TwoBoneIKTest, WeightZeroLeavesTheArmAsItWasEvenAfterReaching) {
    ArmFixture f;
    f.Aim({0.0f, -0.4f, 0.2f});
    f.ik->SetWeight(0.0f);
    f.w.Step();
    // Exact equality: with weight 0 from the start, the rotations must not change by even a
    // rounding error.
    EXPECT_EQ(f.shoulder->GetTransform().LocalRotation(), f.shoulderRest);
    EXPECT_EQ(f.elbow->GetTransform().LocalRotation(), f.elbowRest);
    // Reach for a while, then let go: the arm is back where it was, not where it reached.
    f.ik->SetWeight(1.0f);
    f.w.Step(5);
    // Proves that the arm did leave its rest pose; otherwise the checks for its return would pass
    // without testing anything.
    ASSERT_GT(Math::Angle(f.shoulder->GetTransform().LocalRotation(), f.shoulderRest), 1.0f);
    f.ik->SetWeight(0.0f);
    f.w.Step();
    EXPECT_LT(Math::Angle(f.shoulder->GetTransform().LocalRotation(), f.shoulderRest), 1e-3f);
    EXPECT_LT(Math::Angle(f.elbow->GetTransform().LocalRotation(), f.elbowRest), 1e-3f);
    // Switching the constraint off hands the arm back too.
    f.ik->SetWeight(1.0f);
    f.w.Step();
    f.ik->SetEnabled(false);
    // No step comes after the switch, so the rest pose must be restored by the disabling itself.
    EXPECT_LT(Math::Angle(f.shoulder->GetTransform().LocalRotation(), f.shoulderRest), 1e-3f);
}

TEST(TwoBoneIKTest, HalfWeightTurnsEachBoneHalfWayAndStaysThere) {
    ArmFixture full;
    full.Aim({-0.1f, -0.35f, 0.25f});
    full.w.Step();
    // The arm at full weight gives the reference turns; the second arm has the same target and
    // differs in weight alone.
    const float shoulderTurn = Math::Angle(full.shoulderRest, full.shoulder->GetTransform().LocalRotation());
    const float elbowTurn = Math::Angle(full.elbowRest, full.elbow->GetTransform().LocalRotation());
    ASSERT_GT(shoulderTurn, 5.0f);
    ArmFixture half;
    half.Aim({-0.1f, -0.35f, 0.25f});
    half.ik->SetWeight(0.5f);
    // Blending from the previous result would creep on: 0.5, 0.75, 0.875, then 0.94 of the turn
    // after four frames.
    half.w.Step(4);  // the same every frame: the half pose is not blended again from itself
    EXPECT_NEAR(Math::Angle(half.shoulderRest, half.shoulder->GetTransform().LocalRotation()), shoulderTurn * 0.5f, 0.05f);
    EXPECT_NEAR(Math::Angle(half.elbowRest, half.elbow->GetTransform().LocalRotation()), elbowTurn * 0.5f, 0.05f);
    // Being half the turn away from rest could also be true about a wrong axis. Being half the
    // turn away from the full pose as well places the bone on the direct path between the two.
    EXPECT_NEAR(Math::Angle(half.shoulder->GetTransform().LocalRotation(), full.shoulder->GetTransform().LocalRotation()),
                shoulderTurn * 0.5f, 0.05f);
}

TEST(TwoBoneIKTest, ATweenedWeightBlendsTheReachInOverItsDuration) {
    ArmFixture f;
    f.Aim({0.0f, -0.4f, 0.2f});
    f.ik->SetWeight(0.0f);
    // Linear easing makes weight equal to elapsed time: 30 frames of a one-second tween is 0.5.
    // The tolerance of 0.02 allows for one frame, about 0.017.
    f.ik->TweenWeight(1.0f, 1.0f).SetEase(Ease::Linear);
    f.w.Step(30);
    EXPECT_NEAR(f.ik->Weight(), 0.5f, 0.02f);
    // 61 frames in total, one more than the tween needs, so the weight must have landed on exactly
    // 1.
    f.w.Step(31);
    EXPECT_FLOAT_EQ(f.ik->Weight(), 1.0f);
    EXPECT_LT(Distance(f.HandAt(), f.target->GetTransform().Position()), 0.01f);
    // Weights out of range or not numbers are kept sane.
    f.ik->SetWeight(3.0f);
    EXPECT_FLOAT_EQ(f.ik->Weight(), 1.0f);
    // NaN fails every ordinary comparison, so a plain clamp may let it through; here it has to
    // become 0.
    f.ik->SetWeight(std::nanf(""));
    EXPECT_FLOAT_EQ(f.ik->Weight(), 0.0f);
}

// A torso standing at the origin looking along +Z, with a look target to its right and above.
struct TorsoFixture {
    TestWorld w;
    GameObject* body = w.Create("Body");
    GameObject* spine = w.Create("Spine", &body->GetTransform());
    GameObject* target = w.Create("Target");
    MultiAimConstraint* aim = nullptr;
    TorsoFixture() {
        // Body and spine are both turned at rest, so mixing up local and world rotation, or taking
        // rest for no rotation, would show.
        body->GetTransform().SetEulerAngles({0.0f, -15.0f, 0.0f});
        spine->GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
        spine->GetTransform().SetLocalEulerAngles({5.0f, 0.0f, 0.0f});
        target->GetTransform().SetPosition({3.0f, 2.5f, 4.0f});
        aim = body->AddComponent<MultiAimConstraint>();
        aim->SetConstrained(spine);
        aim->AddSource(target, 1.0f);
    }
    Vector3 Facing() const { return spine->GetTransform().Forward(); }
    // Measured from the spine, which is what turns, and not from the body's origin.
    Vector3 ToTarget() const { return Normalized(target->GetTransform().Position() - spine->GetTransform().Position()); }
};

TEST(MultiAimTest, TorsoFacesItsTargetAndOnlyAsFarAsItsLimit) {
    TorsoFixture f;
    const Quaternion rest = f.spine->GetTransform().LocalRotation();
    f.w.Step();
    EXPECT_GT(glm::dot(f.Facing(), f.ToTarget()), 0.99995f);
    // The target is roughly 50 degrees from rest, so the limit does cut in. It counts from the
    // rest pose: although the torso already faced the target, the next step must bring it back to
    // 10 degrees.
    f.aim->maxAngle = 10.0f;
    f.w.Step();
    EXPECT_NEAR(Math::Angle(rest, f.spine->GetTransform().LocalRotation()), 10.0f, 0.05f);
    // Lifts the limit again so that the return to rest is due to the weight alone.
    f.aim->maxAngle = 180.0f;
    f.aim->SetWeight(0.0f);
    f.w.Step();
    EXPECT_LT(Math::Angle(rest, f.spine->GetTransform().LocalRotation()), 1e-3f);
}

TEST(MultiAimTest, HalfWeightIsHalfTheTurnAndSourcesPullByTheirWeights) {
    TorsoFixture f;
    const Quaternion rest = f.spine->GetTransform().LocalRotation();
    f.w.Step();
    const float fullTurn = Math::Angle(rest, f.spine->GetTransform().LocalRotation());
    f.aim->SetWeight(0.5f);
    f.w.Step(3);
    EXPECT_NEAR(Math::Angle(rest, f.spine->GetTransform().LocalRotation()), fullTurn * 0.5f, 0.05f);

    // A second source on the left with three times the pull: the torso faces a point 3/4 of the way.
    f.aim->SetWeight(1.0f);
    GameObject* other = f.w.Create("Other");
    other->GetTransform().SetPosition({-3.0f, 2.5f, 4.0f});
    f.aim->AddSource(other, 0.75f);
    // Index 0 is the source the fixture added. The weights become 0.25 and 0.75, so x is 0.25 × 3
    // + 0.75 × (−3) = −1.5, while y and z are the same for both: the middle point below.
    f.aim->SetSourceWeight(0, 0.25f);
    f.w.Step();
    const Vector3 middle{-1.5f, 2.5f, 4.0f};
    EXPECT_GT(glm::dot(f.Facing(), Normalized(middle - f.spine->GetTransform().Position())), 0.99995f);
    // No pull at all leaves the animated pose.
    f.aim->SetSourceWeight(0, 0.0f);
    // With the weights summing to 0 there is no average to aim at, and dividing by the sum would
    // give NaN.
    f.aim->SetSourceWeight(1, 0.0f);
    f.w.Step();
    EXPECT_LT(Math::Angle(rest, f.spine->GetTransform().LocalRotation()), 1e-3f);
}

}  // namespace
