// The boss's arms: four waves that differ, a pace that follows the animator, a limp death that
// holds, and arms that never move in step.

#include "engine/render/TentaclePose.h"
#include "OctopusFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using namespace Engine;
using OctopusTest::Boss;
using OctopusTest::MakeBoss;

// Where an arm's tip ends, in the model's space.
Vector3 TipEnd(const Boss& b, int arm) { return b.Tip(arm).TransformPoint({0.0f, 0.0f, 0.36f}); }

std::vector<Quaternion> Joints(const Boss& b, int arm) {
    std::vector<Quaternion> out;
    for (Transform* t = b.Arm(arm).Find("Joint0"); t; t = t->Find("Joint" + std::to_string(out.size())))
        out.push_back(t->LocalRotation());
    return out;
}

// The largest turn, degrees, between two arms' matching joints.
float Difference(const std::vector<Quaternion>& a, const std::vector<Quaternion>& b) {
    float most = 0.0f;
    for (size_t j = 0; j < std::min(a.size(), b.size()); ++j) most = std::max(most, Math::Angle(a[j], b[j]));
    return most;
}

TEST(TentaclePose, FindsTheArmsJointChain) {
    TestSupport::TestWorld tw;
    Boss b = MakeBoss(tw);
    tw.Step();
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(b.Arm(i).GetGameObject().GetComponent<TentaclePose>()->JointCount(), 4) << "arm " << i;
        EXPECT_EQ(Joints(b, i).size(), 4u) << "arm " << i;
    }
}

TEST(TentaclePose, EveryPairOfWavesMovesAnArmDifferently) {
    // Two bosses side by side, their arms in different waves from the same moment.
    for (int first = 0; first < 4; ++first)
        for (int second = first + 1; second < 4; ++second) {
            TestSupport::TestWorld tw;
            Boss a = MakeBoss(tw), b = MakeBoss(tw);
            tw.Step();
            a.Waves(first);
            b.Waves(second);
            tw.Step(30);  // the blend from the default wave has settled
            float most[8] = {};
            for (int frame = 0; frame < 120; ++frame) {  // one 2 s pass of both, every other frame
                tw.Step(2);
                for (int arm = 0; arm < 8; ++arm) most[arm] = std::max(most[arm], Difference(Joints(a, arm), Joints(b, arm)));
            }
            for (int arm = 0; arm < 8; ++arm) EXPECT_GT(most[arm], 8.0f) << "Wave" << first << " and Wave" << second << ", arm " << arm;
        }
}

TEST(TentaclePose, TheEightArmsNeverMoveInStepEvenInTheSameWave) {
    for (int wave = 0; wave < 4; ++wave) {
        TestSupport::TestWorld tw;
        Boss b = MakeBoss(tw);
        tw.Step();
        b.Waves(wave);
        tw.Step(30);
        // Sampled over a pass: every pair of arms is apart at some moment, most of the time.
        std::vector<std::vector<Quaternion>> frames[8];
        for (int frame = 0; frame < 120; frame += 4) {  // one 2 s pass
            tw.Step(8);
            for (int arm = 0; arm < 8; ++arm) frames[arm].push_back(Joints(b, arm));
        }
        for (int i = 0; i < 8; ++i)
            for (int j = i + 1; j < 8; ++j) {
                int apart = 0;
                for (size_t f = 0; f < frames[i].size(); ++f) apart += Difference(frames[i][f], frames[j][f]) > 2.0f ? 1 : 0;
                EXPECT_GT(apart, static_cast<int>(frames[i].size()) / 2) << "Wave" << wave << ", arms " << i << " and " << j;
            }
    }
}

TEST(TentaclePose, ASleepingBossesArmsMoveAFifthAsFast) {
    // One boss dozing (speed 0.2), one awake (1), both set to the same moment of the same wave:
    // the dozing arm takes five times as long to reach the same shape.
    for (int wave = 0; wave < 4; ++wave) {
        TestSupport::TestWorld tw;
        Boss awake = MakeBoss(tw), dozing = MakeBoss(tw);
        tw.Step();
        awake.Waves(wave, 1.0f);
        dozing.Waves(wave, 0.2f);
        tw.Step(30);
        // Both held at the same moment of the wave, then let go at their own speeds.
        const std::string state = "Wave" + std::to_string(wave);
        for (Boss* b : {&awake, &dozing})
            for (Animator* a : b->arms) {
                a->SetFloat("TentacleSpeed", 0.0f);
                a->Play(state, 0, 0.3f);
            }
        tw.Step();
        const std::vector<Quaternion> start = Joints(awake, 0);
        ASSERT_LT(Difference(start, Joints(dozing, 0)), 0.01f) << state;
        for (Animator* a : awake.arms) a->SetFloat("TentacleSpeed", 1.0f);
        for (Animator* a : dozing.arms) a->SetFloat("TentacleSpeed", 0.2f);
        const Vector3 tipAwake = TipEnd(awake, 0), tipDozing = TipEnd(dozing, 0);
        tw.Step(6);  // 0.1 s
        EXPECT_LT(Math::Distance(TipEnd(dozing, 0), tipDozing), Math::Distance(TipEnd(awake, 0), tipAwake) / 3.0f) << state;
        const std::vector<Quaternion> awakeShape = Joints(awake, 0);
        EXPECT_GT(Difference(awakeShape, start), 1.0f) << state << ": the awake arm did not move";
        tw.Step(24);  // the dozing arm has had 0.5 s
        // (0.2 degrees: the float turn between two equal shapes reads a few hundredths.)
        EXPECT_LT(Difference(Joints(dozing, 0), awakeShape), 0.2f) << state;
    }
}

TEST(TentaclePose, ADeadArmDroopsLimpAndStaysThere) {
    TestSupport::TestWorld tw;
    Boss b = MakeBoss(tw);
    tw.Step();
    b.Waves(2);
    tw.Step(60);
    float highestDead = -1e9f, lowestAlive = 1e9f;
    for (int frame = 0; frame < 120; ++frame) {
        tw.Step();
        lowestAlive = std::min(lowestAlive, TipEnd(b, 3).y);
    }
    for (Animator* a : b.arms) a->SetTrigger("DeadTentacle");
    std::vector<Quaternion> last = Joints(b, 3);
    float largestStep = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {  // the 1.5 s of the limp state and a little more
        tw.Step();
        largestStep = std::max(largestStep, Difference(Joints(b, 3), last));
        last = Joints(b, 3);
    }
    EXPECT_LT(largestStep, 6.0f) << "the arm fell instead of going limp";
    EXPECT_NEAR(b.Arm(3).GetGameObject().GetComponent<TentaclePose>()->DeadWeight(), 1.0f, 0.01f);
    const std::vector<Quaternion> limp = Joints(b, 3);
    for (int frame = 0; frame < 180; ++frame) {
        tw.Step();
        highestDead = std::max(highestDead, TipEnd(b, 3).y);
        EXPECT_LT(Difference(Joints(b, 3), limp), 1e-3f) << "frame " << frame << ": a dead arm moved";
    }
    EXPECT_LT(highestDead, lowestAlive - 0.1f) << "the limp tip hangs below anything the wave reached";
}

}  // namespace
