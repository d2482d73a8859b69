// Idle swaying of scenery: around the pose it started in, on game time, the same every run.

#include "support/TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sway.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Engine;

struct Swaying {
    TestSupport::TestWorld tw;
    GameObject* go = nullptr;
    explicit Swaying(float period) {
        go = tw.Create("Crown");
        go->GetTransform().SetLocalPosition({1.0f, 4.0f, 0.0f});
        go->AddComponent<Sway>()->SetMotion({5.0f, 0.0f, 3.0f}, {0.0f, 0.1f, 0.0f}, period, 0.0f);
    }
};

TEST(Sway, SwingsAroundItsRestPoseOnGameTimeAndComesBackEachPeriod) {
    Swaying a(2.0f), b(2.0f);
    a.tw.Step(30);  // a quarter swing: the sine's peak
    b.tw.Step(30);
    const Transform& t = a.go->GetTransform();
    EXPECT_NEAR(t.LocalPosition().y, 4.1f, 1e-3f) << "the bob's peak";
    EXPECT_NEAR(t.LocalPosition().x, 1.0f, 1e-5f) << "no sideways offset asked";
    float turned = glm::degrees(2.0f * std::acos(std::min(1.0f, std::fabs(t.LocalRotation().w))));
    EXPECT_GT(turned, 3.0f);
    EXPECT_LT(turned, 7.0f);
    // Two worlds stepped alike hold the same pose, bit for bit.
    EXPECT_EQ(t.LocalPosition(), b.go->GetTransform().LocalPosition());
    EXPECT_EQ(t.LocalRotation(), b.go->GetTransform().LocalRotation());
    a.tw.Step(90);  // one whole period from the start
    EXPECT_NEAR(t.LocalPosition().y, 4.0f, 1e-3f);
}

TEST(Sway, ABrokenPeriodSwingsSlowlyInsteadOfBreakingThePose) {
    for (float period : {0.0f, -1.0f, std::nanf("")}) {
        Swaying s(period);
        s.tw.Step(20);
        const Vector3 p = s.go->GetTransform().LocalPosition();
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << period;
        EXPECT_NEAR(p.y, 4.0f, 0.1001f) << period;
    }
}

}  // namespace
