// The person model posed from its animator: walk cycle, carrying, blends, and no animator at all.

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/render/Models.h"
#include "engine/render/PersonPose.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace Engine;

// Builds a graph that goes to Walk above a Velocity of 0.01 and back to Idle below it; exactly
// 0.01 meets neither condition, so the current state stays. No state or transition reads Holding,
// so the arms can follow it only if the pose reads the parameter itself.
std::shared_ptr<const AnimatorController> WalkerController() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Walker";
    using T = AnimatorParameterType;
    using M = AnimatorConditionMode;
    c->parameters = {{"Velocity", T::Float}, {"Holding", T::Bool}};
    AnimatorLayer base;
    base.name = "Base";
    base.defaultState = "Idle";
    base.states = {AnimatorState{"Idle", 1.0f, 1.0f, "", true, {}, {{"Walk", {{"Velocity", M::Greater, 0.01f}}}}},
                   AnimatorState{"Walk", 0.8f, 1.0f, "", true, {}, {{"Idle", {{"Velocity", M::Less, 0.01f}}}}}};
    c->layers = {base};
    return c;
}

// The animator sits on the player and the model on a child of it, so the pose has to find its
// animator further up the hierarchy.
class PersonPoseTest : public ::testing::Test {
protected:
    void SetUp() override {
        player = tw.Create("Player");
        animator = player->AddComponent<Animator>(WalkerController());
        GameObject* skin = tw.Create("Skin");
        skin->GetTransform().SetParent(&player->GetTransform(), false);
        Models::Person(*skin);
        person = &skin->GetTransform();
        tw.Step();
    }
    // The result of Find is used unchecked, so the name must be that of a part the person model
    // has.
    Transform& Part(const char* name) { return *person->Find(name); }
    // Where the sole of a leg is: 0.8 m down the leg from its hip.
    float FootHeight(const char* leg) { return Part(leg).TransformPoint({0.0f, -0.8f, 0.0f}).y; }
    // The leg's swing about the hip, degrees, forward positive.
    float Swing(const char* part) {
        // A hanging limb points down, (0, -1, 0), which gives atan2(0, 1) = 0. Turned 30 degrees
        // forward it points to (0, -0.87, 0.5), and atan2(0.5, 0.87) gives 30. The direction is in
        // world space, so a turn of the parents is included.
        Vector3 down = Part(part).TransformDirection({0.0f, -1.0f, 0.0f});
        return std::atan2(down.z, -down.y) / Math::Deg2Rad;
    }

    TestSupport::TestWorld tw;
    GameObject* player = nullptr;
    Animator* animator = nullptr;
    Transform* person = nullptr;
};

TEST_F(PersonPoseTest, WalkingSwingsLegsAndArmsInTurnWithTheFeetOnTheGround) {
    animator->SetFloat("Velocity", 1.0f);
    tw.Step(60);  // into the walk, fully blended
    float legMin = 0.0f, legMax = 0.0f;
    for (int frame = 0; frame < 48; ++frame) {  // one pass of the 0.8 s walk
        tw.Step();
        const float left = Swing("LegL");
        legMin = std::min(legMin, left);
        legMax = std::max(legMax, left);
        EXPECT_NEAR(Swing("LegR"), -left, 0.5f) << "frame " << frame;
        // An arm swings with the opposite leg.
        EXPECT_LT(Swing("ArmL") * left, 0.01f) << "frame " << frame;
        // A stiff 0.8 m leg swung by 20 degrees would lift its sole by 0.8 * (1 - cos 20°), about
        // 0.05 m, so the pose has to lower the hips with the stride to stay within 0.01.
        EXPECT_NEAR(FootHeight("LegL"), 0.0f, 0.01f) << "frame " << frame;
        EXPECT_NEAR(FootHeight("LegR"), 0.0f, 0.01f) << "frame " << frame;
    }
    EXPECT_GT(legMax, 20.0f);
    EXPECT_LT(legMin, -20.0f);
    EXPECT_NEAR(person->GetGameObject().GetComponent<PersonPose>()->WalkWeight(), 1.0f, 0.01f);

    // Stopping brings the legs back under the body within half a second.
    animator->SetFloat("Velocity", 0.0f);
    tw.Step(30);
    EXPECT_NEAR(Swing("LegL"), 0.0f, 1.0f);
    EXPECT_NEAR(FootHeight("LegL"), 0.0f, 0.01f);
}

TEST_F(PersonPoseTest, HoldingReachesTheArmsForwardWithoutASnapAndLetsThemDownAgain) {
    // The hand is taken as 0.56 m down the arm. Its z with the arms hanging is the mark for both
    // the reach and the return.
    const float hanging = Part("ArmL").TransformPoint({0.0f, -0.56f, 0.0f}).z;
    float last = Swing("ArmL"), largestStep = 0.0f;
    animator->SetBool("Holding", true);
    for (int frame = 0; frame < 30; ++frame) {
        tw.Step();
        // Moving the hand 0.4 m forward on a 0.56 m arm takes a turn of about 45 degrees. In one
        // frame that would far exceed the 12 degree limit, while the lower limit of 2 shows that
        // the arm moved at all.
        largestStep = std::max(largestStep, std::abs(Swing("ArmL") - last));
        last = Swing("ArmL");
    }
    EXPECT_GT(Part("ArmL").TransformPoint({0.0f, -0.56f, 0.0f}).z, hanging + 0.4f) << "the hands are in front";
    EXPECT_GT(Part("ArmR").TransformPoint({0.0f, -0.56f, 0.0f}).z, hanging + 0.4f);
    EXPECT_LT(largestStep, 12.0f) << "the arms jumped instead of moving";
    EXPECT_GT(largestStep, 2.0f);
    animator->SetBool("Holding", false);
    tw.Step(30);
    EXPECT_NEAR(Part("ArmL").TransformPoint({0.0f, -0.56f, 0.0f}).z, hanging, 0.03f);
}

TEST(PersonPose, WithoutAnAnimatorThePersonStandsAndOutlivesALostOne) {
    TestSupport::TestWorld tw;
    GameObject* alone = tw.Create("Waiter");
    Models::Person(*alone);
    tw.Step(30);
    auto swing = [&](const char* part) {
        Vector3 down = alone->GetTransform().Find(part)->TransformDirection({0.0f, -1.0f, 0.0f});
        return std::atan2(down.z, -down.y) / Math::Deg2Rad;
    };
    EXPECT_NEAR(swing("LegL"), 0.0f, 0.01f);
    EXPECT_NEAR(alone->GetTransform().Find("LegL")->TransformPoint({0.0f, -0.8f, 0.0f}).y, 0.0f, 0.01f);

    // An animator that goes away mid-walk: the pose settles back to standing.
    GameObject* walker = tw.Create("Walker");
    auto* animator = walker->AddComponent<Animator>(WalkerController());
    GameObject* skin = tw.Create("Skin");
    skin->GetTransform().SetParent(&walker->GetTransform(), false);
    Models::Person(*skin);
    animator->SetFloat("Velocity", 1.0f);
    tw.Step(40);
    // Only the component is destroyed; the walker and its skin stay. The pose goes on running each
    // frame and must notice that its animator is gone instead of reading through an old pointer.
    tw.World().Destroy(animator);
    // The same 40 frames as the walk had, now for the legs to blend back to standing.
    tw.Step(40);
    Vector3 down = skin->GetTransform().Find("LegL")->TransformDirection({0.0f, -1.0f, 0.0f});
    EXPECT_NEAR(std::atan2(down.z, -down.y) / Math::Deg2Rad, 0.0f, 0.5f);
}

}  // namespace
