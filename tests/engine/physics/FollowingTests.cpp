// The physics world only looks again at colliders whose objects told it of a change; these tests
// make every kind of change between two steps and check that none goes unseen, and that the order
// bodies are stepped in never lets a child move before the parent that carries it.
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Engine;

namespace {

class FollowingTest : public ::testing::Test {
public:
    TestSupport::TestWorld tw;
    PhysicsSystem& physics = tw.World().GetSystem<PhysicsSystem>();

    SphereCollider* Ball(const char* name, const Vector3& at, Transform* parent = nullptr) {
        GameObject* go = tw.Create(name, parent);
        go->GetTransform().SetPosition(at);
        auto* s = go->AddComponent<SphereCollider>();
        s->SetRadius(0.5f);
        return s;
    }
    // Names of the objects whose colliders a small probe at `at` finds.
    std::vector<std::string> At(const Vector3& at) {
        std::vector<std::string> out;
        for (Collider* c : physics.OverlapSphere(at, 0.1f))
            if (out.empty() || out.back() != c->GetGameObject().Name()) out.push_back(c->GetGameObject().Name());
        return out;
    }
};

using Names = std::vector<std::string>;

// Each case moves "Ball" from the origin to x = 10 in its own way, with the world settled before.
TEST_F(FollowingTest, EveryWayOfMovingAStillColliderIsSeenByTheNextStep) {
    struct Case {
        const char* name;
        std::function<SphereCollider*(FollowingTest&)> build;
        std::function<void(FollowingTest&, SphereCollider&)> move;
    };
    const std::vector<Case> cases = {
        {"its own transform", [](FollowingTest& t) { return t.Ball("Ball", {0, 0, 0}); },
         [](FollowingTest&, SphereCollider& b) { b.GetTransform().SetPosition({10, 0, 0}); }},
        {"its parent", [](FollowingTest& t) {
             GameObject* holder = t.tw.Create("Holder");
             return t.Ball("Ball", {0, 0, 0}, &holder->GetTransform());
         },
         [](FollowingTest&, SphereCollider& b) { b.GetTransform().Parent()->SetPosition({10, 0, 0}); }},
        {"moved, looked at, moved again", [](FollowingTest& t) { return t.Ball("Ball", {0, 0, 0}); },
         [](FollowingTest&, SphereCollider& b) {
             b.GetTransform().SetPosition({4, 0, 0});
             EXPECT_NEAR(b.GetTransform().Position().x, 4.0f, 1e-5f);
             b.GetTransform().SetPosition({10, 0, 0});
         }},
        {"while switched off", [](FollowingTest& t) { return t.Ball("Ball", {0, 0, 0}); },
         [](FollowingTest&, SphereCollider& b) {
             b.SetEnabled(false);
             b.GetTransform().SetPosition({10, 0, 0});
             b.SetEnabled(true);
         }},
        {"put under a parent elsewhere", [](FollowingTest& t) {
             t.tw.Create("Holder")->GetTransform().SetPosition({10, 0, 0});
             return t.Ball("Ball", {0, 0, 0});
         },
         [](FollowingTest& t, SphereCollider& b) {
             Transform* holder = &t.tw.World().Find("Holder")->GetTransform();
             b.GetTransform().SetParent(holder, false);
             b.GetTransform().SetLocalPosition({0, 0, 0});
         }},
        {"a second collider on it went away", [](FollowingTest& t) {
             SphereCollider* b = t.Ball("Ball", {0, 0, 0});
             b->GetGameObject().AddComponent<BoxCollider>();
             return b;
         },
         [](FollowingTest& t, SphereCollider& b) {
             t.tw.World().Destroy(b.GetGameObject().GetComponent<BoxCollider>());
             t.tw.Step();
             b.GetTransform().SetPosition({10, 0, 0});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FollowingTest& self = *this;
        tw.World().DestroyImmediate(tw.World().Find("Ball"));
        if (GameObject* h = tw.World().Find("Holder")) tw.World().DestroyImmediate(h);
        SphereCollider* ball = c.build(self);
        tw.Step(3);
        ASSERT_EQ(At({0, 0, 0}), Names{"Ball"});
        c.move(self, *ball);
        tw.Step();
        EXPECT_EQ(At({10, 0, 0}), Names{"Ball"});
        EXPECT_TRUE(At({0, 0, 0}).empty());
        // And it goes on following afterwards.
        ball->GetTransform().SetPosition({20, 0, 0});
        tw.Step();
        EXPECT_EQ(At({20, 0, 0}), Names{"Ball"});
    }
}

// A collider whose object is moved and then destroyed before the next step must not be looked
// for afterwards.
TEST_F(FollowingTest, MovedThenDestroyedCollidersAreForgotten) {
    SphereCollider* a = Ball("A", {0, 0, 0});
    SphereCollider* b = Ball("B", {3, 0, 0});
    tw.Step();
    a->GetTransform().SetPosition({1, 0, 0});
    tw.World().DestroyImmediate(&a->GetGameObject());
    b->GetTransform().SetPosition({5, 0, 0});
    tw.World().Destroy(&b->GetGameObject());
    tw.Step(2);
    EXPECT_TRUE(At({1, 0, 0}).empty());
    EXPECT_TRUE(At({5, 0, 0}).empty());
    EXPECT_EQ(physics.ColliderCount(), 0u);
}

// The step takes the layers of a trigger's neighbours as they are, even for neighbours that it
// met before and that never moved.
TEST_F(FollowingTest, AStillZoneSeesStillNeighboursComeGoAndChange) {
    struct Log : Component {
        std::vector<std::string> seen;
        void OnTriggerEnter(Collider& o) override { seen.push_back("Enter:" + o.GetGameObject().Name()); }
        void OnTriggerExit(Collider& o) override { seen.push_back("Exit:" + o.GetGameObject().Name()); }
    };
    // Enough still scenery around that the zone's neighbours come out of a real tree.
    for (int x = 0; x < 12; ++x)
        for (int z = 0; z < 12; ++z) Ball("Scenery", {20.0f + 3.0f * x, 0, 3.0f * z});
    GameObject* zone = tw.Create("Zone");
    auto* box = zone->AddComponent<BoxCollider>();
    box->SetSize({4, 4, 4});
    box->SetIsTrigger(true);
    box->SetTriggerMask(LayerMask::Of(0));
    auto* log = zone->AddComponent<Log>();
    SphereCollider* rock = Ball("Rock", {0, 0, 0});
    tw.Step(5);
    EXPECT_EQ(log->seen, Names{"Enter:Rock"});

    // Long enough to count as scenery itself.
    SphereCollider* shell = Ball("Shell", {1, 0, 0});
    tw.Step(80);
    rock->GetGameObject().SetLayer(3);
    tw.Step(5);
    tw.World().Destroy(&shell->GetGameObject());
    tw.Step(5);
    rock->GetGameObject().SetLayer(0);
    tw.Step(5);
    EXPECT_EQ(log->seen, (Names{"Enter:Rock", "Enter:Shell", "Exit:Rock", "Exit:Shell", "Enter:Rock"}));

    // A solid box turned trigger starts noticing, and stops again once solid.
    Ball("Pebble", {0, 0, 10});
    GameObject* crate = tw.Create("Crate");
    crate->GetTransform().SetPosition({0, 0, 10});
    auto* crateBox = crate->AddComponent<BoxCollider>();
    auto* crateLog = crate->AddComponent<Log>();
    tw.Step(5);
    EXPECT_TRUE(crateLog->seen.empty());
    crateBox->SetIsTrigger(true);
    tw.Step(5);
    EXPECT_EQ(crateLog->seen, Names{"Enter:Pebble"});
    crateBox->SetIsTrigger(false);
    tw.Step(5);
    EXPECT_EQ(crateLog->seen, (Names{"Enter:Pebble", "Exit:Pebble"}));
}

// A child body is carried by its parent body before it moves on its own, as bodies of one
// hierarchy step in creation order; that holds also for a body put under another one lately,
// wherever the two were before.
TEST_F(FollowingTest, AChildBodyMovesAfterTheParentThatCarriesIt) {
    GameObject* wall = tw.Create("Wall");
    wall->GetTransform().SetPosition({100.6f, 0, 0});  // face at x = 100.5
    wall->AddComponent<BoxCollider>()->SetSize({0.2f, 4, 4});
    // The parent is created first and far from the child, so that by place the child comes first.
    GameObject* carrier = tw.Create("Carrier");
    carrier->GetTransform().SetPosition({100, 0, 0});
    auto* carrierBody = carrier->AddComponent<Rigidbody>();
    SphereCollider* ball = Ball("Ball", {-100, 0, 0});
    ball->SetRadius(0.25f);
    auto* ballBody = ball->GetGameObject().AddComponent<Rigidbody>();
    tw.Step(3);

    // Under the carrier, 5 cm short of the wall: the carrier moves it 2 cm on, then its own
    // 10 cm stop at the wall. The other way round it would end 2 cm inside the wall.
    ball->GetTransform().SetParent(&carrier->GetTransform(), false);
    ball->GetTransform().SetLocalPosition({0.2f, 0, 0});
    carrierBody->SetVelocity({1.0f, 0, 0});
    ballBody->SetVelocity({5.0f, 0, 0});
    physics.FixedStep(0.02f);
    EXPECT_LE(ball->GetTransform().Position().x + 0.25f, 100.5f + 1e-4f);
    EXPECT_GT(ball->GetTransform().Position().x + 0.25f, 100.49f);
}

}  // namespace
