// The swimmer's flutter kick posed from its animator: still at rest, legs beating in turn while it
// swims, as wide as the swim is fast and as quick as its animation scale, no kick once it dies.

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/render/DiverPose.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using namespace Engine;

std::shared_ptr<const AnimatorController> SwimmerController() {
    std::string error;
    auto c = AnimatorController::FromJson(R"({
        "name": "Swimmer",
        "parameters": [
            { "name": "Horizontal", "type": "float" },
            { "name": "Vertical", "type": "float" },
            { "name": "AnimScale", "type": "float", "default": 1.0 },
            { "name": "TriggerDeath", "type": "trigger" }
        ],
        "layers": [ {
            "name": "Base", "defaultState": "Swim",
            "states": [
                { "name": "Swim", "length": 1.2, "speedParameter": "AnimScale", "loop": true },
                { "name": "Death", "length": 1.5, "loop": false }
            ],
            "anyStateTransitions": [ { "to": "Death", "conditions": [ { "parameter": "TriggerDeath", "mode": "if" } ] } ]
        } ]
    })",
                                          &error);
    EXPECT_NE(c, nullptr) << error;
    return c;
}

// A swimmer shaped like the sea's diver: the pose sits on the body model under the root that
// carries the animator; each leg hangs from its hip with its fin on an ankle. The rest poses are
// turned a little, as a model's parts may be, so the kick must add to them rather than replace them.
class DiverPoseTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* root = tw.Create("Diver");
        animator = root->AddComponent<Animator>(SwimmerController());
        GameObject* model = tw.Create("Model", &root->GetTransform());
        for (const char* name : {"LegL", "LegR"}) {
            GameObject* leg = tw.Create(name, &model->GetTransform());
            leg->GetTransform().SetLocalPosition({0.0f, -0.3f, 0.0f});
            leg->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 4.0f});
            GameObject* ankle = tw.Create("Ankle", &leg->GetTransform());
            ankle->GetTransform().SetLocalPosition({0.0f, -0.6f, 0.0f});
            ankle->GetTransform().SetLocalEulerAngles({10.0f, 0.0f, 0.0f});
        }
        pose = model->AddComponent<DiverPose>();
        legL = model->GetTransform().Find("LegL");
        legR = model->GetTransform().Find("LegR");
        finL = legL->Find("Ankle");
        finR = legR->Find("Ankle");
        restLeg = legL->LocalRotation();
        restFin = finL->LocalRotation();
        tw.Step();
    }
    void Steer(float h, float v) {
        animator->SetFloat("Horizontal", h);
        animator->SetFloat("Vertical", v);
    }
    // The turn about the hip (or ankle) away from the part's rest pose, degrees, signed by the
    // kick's own axis.
    static float Swing(const Transform& part, const Quaternion& rest) {
        const Quaternion delta = glm::inverse(rest) * part.LocalRotation();
        const Vector3 down = delta * Vector3{0.0f, -1.0f, 0.0f};
        return std::atan2(down.z, -down.y) / Math::Deg2Rad;
    }
    float LegL() const { return Swing(*legL, restLeg); }
    float LegR() const { return Swing(*legR, restLeg); }
    float FinL() const { return Swing(*finL, restFin); }
    // The widest swing of the left leg and the number of times it passes the rest pose.
    struct Beat {
        float widest = 0.0f;
        int crossings = 0;
    };
    Beat Watch(float seconds) {
        Beat b;
        float last = LegL();
        const int frames = static_cast<int>(seconds * 60.0f);
        for (int i = 0; i < frames; ++i) {
            tw.Step();
            const float now = LegL();
            b.widest = std::max(b.widest, std::abs(now));
            if ((last < 0.0f) != (now < 0.0f)) ++b.crossings;
            last = now;
        }
        return b;
    }

    TestSupport::TestWorld tw;
    Animator* animator = nullptr;
    DiverPose* pose = nullptr;
    Transform *legL = nullptr, *legR = nullptr, *finL = nullptr, *finR = nullptr;
    Quaternion restLeg = Math::Identity, restFin = Math::Identity;
};

TEST_F(DiverPoseTest, AStillSwimmerHangsAtRestAndASwimmingOneKicksItsLegsInTurn) {
    tw.Step(60);
    EXPECT_NEAR(LegL(), 0.0f, 0.01f);
    EXPECT_NEAR(LegR(), 0.0f, 0.01f);
    EXPECT_NEAR(FinL(), 0.0f, 0.01f);
    EXPECT_EQ(legL->LocalPosition(), Vector3(0.0f, -0.3f, 0.0f)) << "the hip stays where the model put it";

    Steer(1.0f, 0.0f);
    tw.Step(60);  // the kick blended in
    EXPECT_NEAR(pose->KickWeight(), 1.0f, 0.01f);
    float widestFin = 0.0f;
    float first = LegL();
    bool moved = false;
    for (int frame = 0; frame < 60; ++frame) {
        tw.Step();
        SCOPED_TRACE(frame);
        EXPECT_NEAR(LegR(), -LegL(), 0.01f) << "one leg up while the other goes down";
        EXPECT_LE(std::abs(LegL()), DiverPose::kLegDegrees + 0.01f);
        widestFin = std::max(widestFin, std::abs(FinL()));
        moved = moved || std::abs(LegL() - first) > 10.0f;
    }
    EXPECT_TRUE(moved) << "the legs stood still while swimming";
    EXPECT_GT(widestFin, 20.0f) << "the fins do not bend";

    // Let go: within a second the legs are back at rest and stay there.
    Steer(0.0f, 0.0f);
    tw.Step(60);
    const Beat after = Watch(1.0f);
    EXPECT_LT(after.widest, 0.5f);
    EXPECT_NEAR(FinL(), 0.0f, 0.5f);
}

// The kick's width follows the swim's speed (either axis, or both); its beat follows the
// animation scale a speed bonus sets.
TEST_F(DiverPoseTest, TheKickIsAsWideAsTheSwimIsFastAndBeatsWithTheAnimationScale) {
    struct Case {
        float h, v, scale;
        float widest;  // degrees, of the left leg
        int crossings;  // of rest in two seconds
    };
    const float full = DiverPose::kLegDegrees;
    // A full beat at scale 1 is 1/1.8 s: two crossings each, 7.2 in two seconds.
    const Case cases[] = {
        {1.0f, 0.0f, 1.0f, full, 7},
        {0.0f, -1.0f, 1.0f, full, 7},
        {0.6f, 0.8f, 1.0f, full, 7},
        {0.5f, 0.0f, 1.0f, 0.5f * full, 5},  // a light touch beats at three quarters of the rate
        {1.0f, 0.0f, 2.0f, full, 14},
        {3.0f, 4.0f, 1.0f, full, 7},  // steering past full is no wider than full
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.h << "," << c.v << " x" << c.scale);
        Steer(c.h, c.v);
        animator->SetFloat("AnimScale", c.scale);
        tw.Step(60);
        const Beat b = Watch(2.0f);
        EXPECT_NEAR(b.widest, c.widest, 0.06f * full);
        EXPECT_NEAR(b.crossings, c.crossings, 1);
    }
}

TEST_F(DiverPoseTest, ADeadSwimmerStopsKickingThoughItsLastSteeringStays) {
    Steer(1.0f, 0.0f);
    tw.Step(60);
    ASSERT_GT(Watch(1.0f).widest, 20.0f);
    animator->SetTrigger("TriggerDeath");
    tw.Step(60);
    EXPECT_LT(Watch(1.0f).widest, 0.5f);
    EXPECT_LT(pose->KickWeight(), 0.01f);
}

// Bad numbers on the animator, an animator that goes away, a model without fins: the legs settle
// at rest and nothing breaks.
TEST_F(DiverPoseTest, NonsenseOnTheAnimatorOrALostAnimatorLeavesTheLegsAtRest) {
    Steer(std::nanf(""), 0.0f);
    animator->SetFloat("AnimScale", std::numeric_limits<float>::infinity());
    tw.Step(60);
    EXPECT_TRUE(std::isfinite(LegL()));
    EXPECT_NEAR(LegL(), 0.0f, 0.01f);

    Steer(1.0f, 0.0f);
    animator->SetFloat("AnimScale", 1.0f);
    tw.Step(60);
    tw.World().Destroy(animator);
    tw.Step(60);
    EXPECT_NEAR(LegL(), 0.0f, 0.5f);

    TestSupport::TestWorld bare;
    GameObject* model = bare.Create("Model");
    GameObject* leg = bare.Create("LegL", &model->GetTransform());
    model->AddComponent<DiverPose>();
    bare.Step(30);
    EXPECT_EQ(leg->GetTransform().LocalRotation(), Math::Identity);
}

}  // namespace
