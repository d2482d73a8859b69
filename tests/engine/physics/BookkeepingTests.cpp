// What the physics world keeps about its colliders and bodies while a scene lives: trees that are
// refitted for a long time, bodies that come and go under colliders, colliders leaving in any order.
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

using namespace Engine;

namespace {

class BookkeepingTest : public ::testing::Test {
protected:
    TestSupport::TestWorld tw;
    PhysicsSystem& physics = tw.World().GetSystem<PhysicsSystem>();

    SphereCollider* Ball(const Vector3& at, float radius, Transform* parent = nullptr) {
        GameObject* go = tw.Create("Ball", parent);
        go->GetTransform().SetPosition(at);
        auto* s = go->AddComponent<SphereCollider>();
        s->SetRadius(radius);
        return s;
    }

    // Checks `found` against the spheres of `all` by the distance of their centres: every one
    // clearly meeting the probe is there, none clearly apart is, and they come in creation order.
    static void ExpectExact(const std::vector<Collider*>& found, const std::vector<SphereCollider*>& all,
                            const Vector3& at, float radius) {
        for (SphereCollider* s : all) {
            const float gap = Math::Distance(s->GetTransform().Position(), at) - s->Radius() - radius;
            const bool there = std::find(found.begin(), found.end(), s) != found.end();
            if (gap < -1e-3f) {
                EXPECT_TRUE(there) << "missed a fish " << -gap << " deep";
            } else if (gap > 1e-3f) {
                EXPECT_FALSE(there) << "found a fish " << gap << " away";
            }
        }
        EXPECT_TRUE(std::is_sorted(found.begin(), found.end(), [](Collider* a, Collider* b) { return a->Serial() < b->Serial(); }));
    }
};

}  // namespace

// A school swimming apart for a long time: its tree is refitted step after step, loosening until it
// is rebuilt. Whatever its state, overlaps find exactly the fish that are there.
TEST_F(BookkeepingTest, OverlapsStayExactWhileAMovingTreeIsRefittedForLong) {
    Random::SetSeed(7);
    std::vector<SphereCollider*> fish;
    for (int i = 0; i < 120; ++i) {
        fish.push_back(Ball({Random::Range(-5.0f, 5.0f), Random::Range(0.0f, 4.0f), Random::Range(-5.0f, 5.0f)}, 0.3f));
        // Some nearly still, most drifting apart, so that boxes near and far change differently.
        fish.back()->GetGameObject().AddComponent<Rigidbody>()->SetVelocity(Random::OnUnitSphere() * (i % 4 == 0 ? 0.05f : 3.0f));
    }
    int checked = 0;
    for (int round = 0; round < 40; ++round) {
        tw.Step(15);
        SCOPED_TRACE(testing::Message() << "after " << (round + 1) * 15 << " frames");
        for (size_t i = 0; i < fish.size(); i += 7) {
            const Vector3 at = fish[i]->GetTransform().Position() + Vector3{0.2f, 0.0f, 0.0f};
            std::vector<Collider*> found = physics.OverlapSphere(at, 0.6f);
            ExpectExact(found, fish, at, 0.6f);
            checked += static_cast<int>(found.size());
        }
    }
    EXPECT_GE(checked, 40 * 18);  // every probe found at least the fish it was put beside
}

// A body finds the colliders on and below its object, and only those; whatever it leaves behind
// reads as no body once it goes, also under colliders taken out from under it meanwhile.
TEST_F(BookkeepingTest, BodiesClaimTheCollidersBelowThemAndReleaseThemWhenTheyGo) {
    // A boat with a mast, a cabin on the mast and a lamp in the cabin; a buoy of its own.
    GameObject* boat = tw.Create("Boat");
    boat->AddComponent<SphereCollider>()->SetRadius(0.5f);
    SphereCollider* mast = Ball({0, 2, 0}, 0.2f, &boat->GetTransform());
    GameObject* cabin = tw.Create("Cabin", &mast->GetTransform());
    SphereCollider* lamp = Ball({0, 3, 0}, 0.1f, &cabin->GetTransform());
    SphereCollider* buoy = Ball({6, 3, 0}, 0.1f);
    tw.Step();
    boat->AddComponent<Rigidbody>();  // afloat, at rest
    // Bodies do not stop each other: a swimmer passes through the lamp, which the boat carries,
    // but not through the buoy, which nothing carries.
    auto swim = [&](float x) {
        GameObject* go = tw.Create("Swimmer");
        go->GetTransform().SetPosition({x, 3, -2});
        go->AddComponent<SphereCollider>()->SetRadius(0.2f);
        go->AddComponent<Rigidbody>()->SetVelocity({0, 0, 3});
        tw.Step(60);
        const float z = go->GetTransform().Position().z;
        tw.World().Destroy(go);
        tw.Step();
        return z;
    };
    EXPECT_GT(swim(0.0f), 0.5f);
    EXPECT_LT(swim(6.0f), -0.25f);

    // The cabin and its lamp leave the boat, then the boat sinks for good: the lamp is scenery now.
    cabin->GetTransform().SetParent(nullptr);
    tw.World().Destroy(boat);
    tw.Step();
    EXPECT_EQ(physics.OverlapSphere({0, 3, 0}, 0.05f), std::vector<Collider*>{lamp});
    EXPECT_LT(swim(0.0f), -0.25f);
    EXPECT_EQ(physics.OverlapSphere({6, 3, 0}, 0.05f), std::vector<Collider*>{buoy});
}

// Colliders leave in every order (a scene torn down, a pool emptied from the middle); the rest
// keep being found, in creation order.
TEST_F(BookkeepingTest, CollidersLeavingInAnyOrderLeaveTheRestFindable) {
    std::vector<SphereCollider*> balls;
    for (int i = 0; i < 40; ++i) balls.push_back(Ball({0.1f * static_cast<float>(i), 0, 0}, 5.0f));
    tw.Step();
    // Every third from the back, then a few from the front, then the middle switched off.
    for (int i = 39; i >= 0; i -= 3) tw.World().Destroy(&balls[static_cast<size_t>(i)]->GetGameObject());
    tw.World().Destroy(&balls[0]->GetGameObject());
    tw.World().Destroy(&balls[1]->GetGameObject());
    balls[19]->SetEnabled(false);
    tw.Step();
    std::vector<Collider*> expected;
    for (int i = 2; i < 40; ++i)
        if ((39 - i) % 3 != 0 && i != 19) expected.push_back(balls[static_cast<size_t>(i)]);
    EXPECT_EQ(physics.OverlapSphere({2, 0, 0}, 0.1f), expected);
    EXPECT_EQ(physics.ColliderCount(), expected.size());
    balls[19]->SetEnabled(true);
    expected.insert(std::find(expected.begin(), expected.end(), balls[20]), balls[19]);
    EXPECT_EQ(physics.OverlapSphere({2, 0, 0}, 0.1f), expected);
}

// Bodies leave from the middle of a school, some with their objects, some leaving their colliders
// behind as scenery: the rest swim on, and what is left behind stops a swimmer like any rock.
TEST_F(BookkeepingTest, BodiesLeavingFromTheMiddleLeaveTheRestSwimming) {
    std::vector<Rigidbody*> fish;
    std::vector<SphereCollider*> bodies;
    for (int i = 0; i < 10; ++i) {
        bodies.push_back(Ball({0, 0, 3.0f * static_cast<float>(i)}, 0.3f));
        fish.push_back(bodies.back()->GetGameObject().AddComponent<Rigidbody>());
        fish.back()->SetVelocity({1, 0, 0});
    }
    tw.Step();
    std::vector<float> before;
    for (SphereCollider* s : bodies) before.push_back(s->GetTransform().Position().x);
    // Fish 2 and 7 lose their bodies only; fish 5 goes whole.
    tw.World().Destroy(fish[2]);
    tw.World().Destroy(fish[7]);
    tw.World().Destroy(&fish[5]->GetGameObject());
    tw.Step();
    const Vector3 rock = bodies[7]->GetTransform().Position();
    tw.Step(30);
    for (int i : {0, 1, 3, 4, 6, 8, 9})
        EXPECT_GT(bodies[static_cast<size_t>(i)]->GetTransform().Position().x, before[static_cast<size_t>(i)] + 0.4f) << "fish " << i;
    // Left behind, fish 2 swims no further.
    EXPECT_LT(bodies[2]->GetTransform().Position().x, before[2] + 0.05f);
    EXPECT_EQ(physics.ColliderCount(), 9u);
    // A swimmer aimed at what fish 7 left behind stops short of it.
    GameObject* swimmer = tw.Create("Swimmer");
    swimmer->GetTransform().SetPosition(rock + Vector3{-2, 0, 0});
    swimmer->AddComponent<SphereCollider>()->SetRadius(0.3f);
    swimmer->AddComponent<Rigidbody>()->SetVelocity({3, 0, 0});
    tw.Step(60);
    EXPECT_LT(swimmer->GetTransform().Position().x, rock.x - 0.55f);
    EXPECT_EQ(physics.OverlapSphere(rock, 0.05f), std::vector<Collider*>{bodies[7]});
}

// Many colliders moved by hand and half of them destroyed in the same frame, before the physics
// world looked at what moved: the rest are found where they went, and nothing reaches the gone.
TEST_F(BookkeepingTest, CollidersMovedAndDestroyedInOneFrameLeaveTheRestWhereTheyWent) {
    std::vector<SphereCollider*> balls;
    for (int i = 0; i < 60; ++i) balls.push_back(Ball({2.0f * static_cast<float>(i), 0, 0}, 0.4f));
    tw.Step();
    for (SphereCollider* b : balls) b->GetTransform().SetPosition(b->GetTransform().Position() + Vector3{0, 5, 0});
    for (size_t i = 0; i < balls.size(); i += 2) tw.World().DestroyImmediate(&balls[i]->GetGameObject());
    // A newcomer, perhaps where a gone one lived, moved in the same frame too.
    SphereCollider* late = Ball({0, 0, 0}, 0.4f);
    late->GetTransform().SetPosition({0, 9, 0});
    tw.Step();
    for (size_t i = 1; i < balls.size(); i += 2) {
        const Vector3 at{2.0f * static_cast<float>(i), 5, 0};
        EXPECT_EQ(physics.OverlapSphere(at, 0.1f), std::vector<Collider*>{balls[i]}) << "ball " << i;
        EXPECT_TRUE(physics.OverlapSphere(at - Vector3{0, 5, 0}, 0.1f).empty()) << "ball " << i;
    }
    EXPECT_EQ(physics.OverlapSphere({0, 9, 0}, 0.1f), std::vector<Collider*>{late});
    EXPECT_EQ(physics.ColliderCount(), 31u);
}

// A body's sweep passes through dynamic bodies and stops at everything else that carries a
// collider: a kinematic body, one switched to kinematic and back, a body switched off (its collider
// stays as scenery) and a collider whose own body sleeps while its parent's swims.
TEST_F(BookkeepingTest, SwimmersPassDynamicBodiesOnlyWhateverTheirBodiesWent) {
    struct Case {
        const char* name;
        std::function<void(TestSupport::TestWorld&, GameObject& boat, Rigidbody& body)> change;
        bool blocks;
    };
    const std::vector<Case> cases = {
        {"dynamic", [](TestSupport::TestWorld&, GameObject&, Rigidbody&) {}, false},
        {"made kinematic", [](TestSupport::TestWorld&, GameObject&, Rigidbody& b) { b.SetIsKinematic(true); }, true},
        {"kinematic and back",
         [](TestSupport::TestWorld& w, GameObject&, Rigidbody& b) {
             b.SetIsKinematic(true);
             w.Step();
             b.SetIsKinematic(false);
         },
         false},
        {"body switched off", [](TestSupport::TestWorld&, GameObject&, Rigidbody& b) { b.SetEnabled(false); }, true},
        {"body switched off and on",
         [](TestSupport::TestWorld& w, GameObject&, Rigidbody& b) {
             b.SetEnabled(false);
             w.Step();
             b.SetEnabled(true);
         },
         false},
        {"own body asleep under a swimming parent",
         [](TestSupport::TestWorld& w, GameObject& boat, Rigidbody&) {
             // The boat's own collider goes; a mast with a switched-off body of its own stays.
             boat.GetComponent<SphereCollider>()->SetEnabled(false);
             GameObject* mast = w.Create("Mast", &boat.GetTransform());
             mast->AddComponent<SphereCollider>()->SetRadius(0.5f);
             mast->AddComponent<Rigidbody>()->SetEnabled(false);
             // The boat's body claims what is below it again.
             boat.GetComponent<Rigidbody>()->SetEnabled(false);
             boat.GetComponent<Rigidbody>()->SetEnabled(true);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::TestWorld w;
        GameObject* boat = w.Create("Boat");
        boat->AddComponent<SphereCollider>()->SetRadius(0.5f);
        auto* body = boat->AddComponent<Rigidbody>();
        w.Step();
        c.change(w, *boat, *body);
        w.Step();
        GameObject* swimmer = w.Create("Swimmer");
        swimmer->GetTransform().SetPosition({-2, 0, 0});
        swimmer->AddComponent<SphereCollider>()->SetRadius(0.2f);
        swimmer->AddComponent<Rigidbody>()->SetVelocity({3, 0, 0});
        w.Step(60);
        const float x = swimmer->GetTransform().Position().x;
        if (c.blocks) EXPECT_LT(x, -0.65f);
        else EXPECT_GT(x, 0.9f);
    }
}
