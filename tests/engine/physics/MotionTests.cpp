/*
 * Drives character controllers and rigid bodies through small scenes and checks where they end up,
 * what velocity they keep and what they report. The fixture builds walls, players and fish in its
 * own world, and a fresh fixture for each test means nothing carries over. A controller moves at
 * once inside Move, so its tests never step the world. Bodies only take on a velocity when set or
 * pushed, and travel once the world is stepped.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class MotionTest : public ::testing::Test {
protected:
    TestSupport::TestWorld tw;

    // The box is centred on `at` and `size` is its full extent, so a wall at x = 1.5 that is 1
    // thick has its near face at 1.0.
    BoxCollider* Wall(const Vector3& at, const Vector3& size) {
        GameObject* go = tw.Create("Wall");
        go->GetTransform().SetPosition(at);
        auto* b = go->AddComponent<BoxCollider>();
        b->SetSize(size);
        return b;
    }
    CharacterController* Player(const Vector3& at) {
        GameObject* go = tw.Create("Player");
        go->GetTransform().SetPosition(at);
        auto* cc = go->AddComponent<CharacterController>();
        cc->SetRadius(0.5f);
        cc->SetHeight(2.0f);
        return cc;
    }
    // The mass is left at its default, so a test that depends on mass sets it itself.
    Rigidbody* Fish(const Vector3& at, float radius = 0.25f) {
        GameObject* go = tw.Create("Fish");
        go->GetTransform().SetPosition(at);
        go->AddComponent<SphereCollider>()->SetRadius(radius);
        return go->AddComponent<Rigidbody>();
    }
};

TEST_F(MotionTest, ControllerSlidingAlongAWallKeepsItsTangentialMotion) {
    Wall({1.5f, 0, 0}, {1, 4, 20});  // face at x = 1
    CharacterController* cc = Player({0, 0, 0});
    Transform& t = cc->GetTransform();

    // Diagonally into the wall: x stops at the face minus the radius, z goes the whole way.
    for (int i = 0; i < 10; ++i) cc->Move({0.2f, 0, 0.2f});
    // Ten moves of 0.2 ask for 2.0 on both axes. The controller reaches x = 0.5 during the third
    // one, and from then on only the z part of each move may get through.
    EXPECT_NEAR(t.Position().x, 0.5f, 0.01f);
    EXPECT_NEAR(t.Position().z, 2.0f, 1e-3f);
    EXPECT_NEAR(t.Position().y, 0.0f, 1e-3f);
    // The tenth move still presses against the wall, so its flags must report the side contact.
    EXPECT_TRUE(HasFlag(cc->LastCollisionFlags(), CollisionFlags::Sides));

    // Straight at it: no progress; away from it: free.
    cc->Move({1, 0, 0});
    EXPECT_LT(t.Position().x, 0.51f);
    // The flags describe this move alone: the side contact of the moves before must not linger.
    // From 0.5 it travels the full unit to -0.5.
    EXPECT_EQ(cc->Move({-1, 0, 0}), CollisionFlags::None);
    EXPECT_NEAR(t.Position().x, -0.5f, 0.01f);
}

TEST_F(MotionTest, ControllerDoesNotTunnelThroughAThinWallInOneBigMove) {
    Wall({2, 0, 0}, {0.1f, 4, 4});
    CharacterController* cc = Player({0, 0, 0});
    // The target lies well beyond the wall, so testing only the end position for overlap would let
    // the controller through. The near face is at 2 - 0.05 = 1.95, and the radius takes off
    // another 0.5.
    cc->Move({10, 0, 0});
    EXPECT_NEAR(cc->GetTransform().Position().x, 1.95f - 0.5f, 0.01f);
    // Layers outside its mask do not block it.
    cc->SetCollisionMask(LayerMask::Of(4));
    // The wall keeps the default layer, which the new mask leaves out, so the whole move counts:
    // 1.45 + 10 = 11.45.
    cc->Move({10, 0, 0});
    EXPECT_NEAR(cc->GetTransform().Position().x, 11.45f, 0.01f);
}

TEST_F(MotionTest, BodyMovesByVelocityAndStopsAtSolidStaticColliders) {
    Wall({3, 0, 0}, {0.1f, 4, 4});  // face at 2.95
    Rigidbody* fish = Fish({0, 0, 0});
    fish->SetVelocity({60, 0, 6});  // 1.2 units per step against a 0.1 wall
    // Half a second holds about 25 steps of 0.02 s, which would carry z to about 3.0; the looser
    // bound of 2.5 below leaves room for a little loss at the wall.
    tw.StepSeconds(0.5);
    Vector3 p = fish->GetTransform().Position();
    EXPECT_NEAR(p.x, 2.95f - 0.25f, 0.01f);
    EXPECT_GT(p.z, 2.5f);  // kept sliding along the wall
    // The contact has to remove the blocked part from the velocity itself, not just from the
    // displacement, and leave the part along the wall whole.
    EXPECT_NEAR(fish->Velocity().x, 0.0f, 1e-4f);
    EXPECT_NEAR(fish->Velocity().z, 6.0f, 1e-4f);
}

TEST_F(MotionTest, VelocityChangeIgnoresMassAndImpulseDoesNot) {
    Rigidbody* light = Fish({0, 0, 0});
    Rigidbody* heavy = Fish({0, 5, 0});
    heavy->SetMass(10.0f);
    light->AddForce({2, 0, 0}, ForceMode::VelocityChange);
    heavy->AddForce({2, 0, 0}, ForceMode::VelocityChange);
    EXPECT_EQ(light->Velocity(), heavy->Velocity());
    // An impulse is divided by mass: 10 / 10 adds 1 to the 2 already there.
    heavy->AddForce({10, 0, 0}, ForceMode::Impulse);
    EXPECT_FLOAT_EQ(heavy->Velocity().x, 3.0f);
    // Two 1/60 s frames hold one physics step of 0.02 s: the light one moves 2 × 0.02.
    tw.Step(2);
    EXPECT_NEAR(light->GetTransform().Position().x, 0.04f, 1e-5f);
    LogCapture log;
    // A mass of zero is refused with one warning and the old value stays, so dividing by mass
    // keeps working.
    heavy->SetMass(0.0f);
    EXPECT_FLOAT_EQ(heavy->Mass(), 10.0f);
    EXPECT_EQ(log.CountAtLevel(LogLevel::Warning), 1);
}

TEST_F(MotionTest, ConstraintsFreezeAxesAndKinematicBodiesIgnoreVelocity) {
    Rigidbody* fish = Fish({0, 0, 0});
    fish->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    fish->SetVelocity({1, 5, 1});
    fish->SetAngularVelocity({0, 3, 0});
    tw.StepSeconds(1.0);
    Vector3 p = fish->GetTransform().Position();
    // One step covers 0.02 units, so the tolerance lets the count of steps be off by one.
    EXPECT_NEAR(p.x, 1.0f, 0.021f);
    EXPECT_FLOAT_EQ(p.y, 0.0f);
    EXPECT_NEAR(Math::Angle(fish->GetTransform().Rotation(), Math::Identity), 0.0f, 1e-3f);

    Rigidbody* spinner = Fish({0, 10, 0});
    // Half a second at this rate gives 90 degrees. One step turns 3.6 degrees, so the tolerance of
    // 2 below does not forgive a missed or extra step.
    spinner->SetAngularVelocity({0, Math::Pi, 0});  // half a turn per second
    tw.StepSeconds(0.5);
    EXPECT_NEAR(Math::Angle(spinner->GetTransform().Rotation(), Math::Identity), 90.0f, 2.0f);

    Rigidbody* still = Fish({0, 20, 0});
    still->SetIsKinematic(true);
    // Without the kinematic flag this would carry it 2.5 units in the half second; the exact
    // comparison below demands that it does not move at all.
    still->SetVelocity({5, 0, 0});
    tw.StepSeconds(0.5);
    EXPECT_EQ(still->GetTransform().Position(), Vector3(0, 20, 0));
}

}  // namespace
