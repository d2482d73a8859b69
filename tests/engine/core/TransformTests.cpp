/*
 * Checks the rotation math and the transform hierarchy: axis conventions, conversion to Euler
 * angles and back, how a child's pose follows its parent, and what reparenting does to pose and
 * active state.
 */
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class TransformTest : public ::testing::Test {
protected:
    TestSupport::TestWorld tw;
};

}  // namespace

TEST_F(TransformTest, EulerAxesFollowTheGameConvention) {
    // Yaw 90 turns forward to the right; pitch 90 tips forward down; roll 90 turns right to up.
    ExpectNear(Math::Euler(0, 90, 0) * Math::Forward, Math::Right);
    ExpectNear(Math::Euler(90, 0, 0) * Math::Forward, Math::Down);
    ExpectNear(Math::Euler(0, 0, 90) * Math::Right, Math::Up);
}

TEST_F(TransformTest, AngleBetweenRotationsIsPreciseForSmallAndLargeTurns) {
    for (float deg : {0.05f, 0.5f, 10.0f, 90.0f, 179.0f}) {
        // The tolerance grows with the angle: about 0.001 degrees at 0.05, about 0.019 at 179.
        EXPECT_NEAR(Math::Angle(Math::Euler(0, 30, 0), Math::Euler(0, 30 + deg, 0)), deg, 1e-3f + deg * 1e-4f) << deg;
    }
    // The angle is measured the shorter way round, so a yaw of 270 counts as 90.
    EXPECT_NEAR(Math::Angle(Math::Identity, Math::Euler(0, 270, 0)), 90.0f, 1e-3f);
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
    const Vector3 cases[] = {{10, 20, 30}, {0, 270, 0}, {45, 180, 5}, {300, 10, 350}, {0, 0, 0}};
    for (const Vector3& e : cases) {
        Quaternion q = Math::Euler(e);
        // Rotations are compared rather than angle triples, since different triples can mean the
        // same rotation, such as pitch 300 and pitch -60.
        Quaternion back = Math::Euler(Math::EulerAngles(q));
        EXPECT_LT(Math::Angle(q, back), 0.01f) << e.x << "," << e.y << "," << e.z;
    }
}

TEST_F(TransformTest, ChildFollowsParentPoseAndScale) {
    GameObject* parent = tw.Create("p");
    GameObject* child = tw.Create("c", &parent->GetTransform());
    Transform& p = parent->GetTransform();
    Transform& c = child->GetTransform();
    p.SetPosition({10, 0, 0});
    p.SetRotation(Math::Euler(0, 90, 0));
    p.SetLocalScale({2, 2, 2});
    c.SetLocalPosition({0, 0, 1});
    // The local point (0, 0, 1) is scaled to (0, 0, 2), turned by the yaw to (2, 0, 0) and moved
    // by the parent's position to (12, 0, 0).
    ExpectNear(c.Position(), {12, 0, 0});
    ExpectNear(c.Forward(), Math::Right);
    ExpectNear(c.LossyScale(), {2, 2, 2});
    ExpectNear(p.InverseTransformPoint(c.Position()), {0, 0, 1});
    // A direction takes the rotation only and keeps length 1; the vector on the next line takes
    // the scale too and gets length 2. Neither takes the position.
    ExpectNear(p.TransformDirection(Math::Forward), Math::Right);
    ExpectNear(p.TransformVector(Math::Forward), {2, 0, 0});
}

TEST_F(TransformTest, SetParentKeepsWorldPoseOrLocalPose) {
    GameObject* parent = tw.Create("p");
    parent->GetTransform().SetPosition({5, 1, 0});
    parent->GetTransform().SetRotation(Math::Euler(0, 45, 0));
    GameObject* a = tw.Create("a");
    a->GetTransform().SetPosition({1, 2, 3});
    // With true the world pose stays and the local one is recomputed; with false, as for b below,
    // the local numbers stay and the object moves with its new parent.
    a->GetTransform().SetParent(&parent->GetTransform(), true);
    ExpectNear(a->GetTransform().Position(), {1, 2, 3});
    GameObject* b = tw.Create("b");
    b->GetTransform().SetPosition({1, 2, 3});
    b->GetTransform().SetParent(&parent->GetTransform(), false);
    ExpectNear(b->GetTransform().LocalPosition(), {1, 2, 3});
    // A parent cannot become its own descendant's child.
    EXPECT_FALSE(parent->GetTransform().SetParent(&a->GetTransform()));
}

TEST_F(TransformTest, LookAtFacesThePointWithUpKept) {
    GameObject* go = tw.Create("eye");
    go->GetTransform().SetPosition({0, 0, 0});
    // The target is level with the eye, so a yaw of 45 degrees is enough and up stays up.
    go->GetTransform().LookAt(Vector3{3, 0, 3});
    ExpectNear(go->GetTransform().Forward(), Math::Normalized(Vector3{1, 0, 1}));
    ExpectNear(go->GetTransform().Up(), Math::Up);
}

TEST_F(TransformTest, ReparentingUnderInactiveParentDeactivates) {
    GameObject* off = tw.Create("off");
    off->SetActive(false);
    GameObject* go = tw.Create("go");
    go->GetTransform().SetParent(&off->GetTransform());
    EXPECT_FALSE(go->ActiveInHierarchy());
    // The object's own switch was never touched, so leaving the inactive parent makes it active
    // again.
    go->GetTransform().SetParent(nullptr);
    EXPECT_TRUE(go->ActiveInHierarchy());
}
