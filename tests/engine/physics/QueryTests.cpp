/*
 * Checks ray casts and sphere overlaps against small scenes whose distances can be worked out by
 * hand. The fixture creates named boxes and spheres, and tests compare the colliders that come
 * back by name or by pointer. Both kinds of query must agree on layer masks, triggers and disabled
 * colliders, and must give a fixed order or winner based on creation order. Moved transforms are
 * followed by a step before they are queried, while switching off and resizing are expected to
 * show at once. Larger scenes add scenery so that the search structure is exercised as well as the
 * shape tests.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace Engine;

namespace {

class QueryTest : public ::testing::Test {
protected:
    TestSupport::TestWorld tw;
    // Initialised from `tw`, so it has to stay declared after it: members are built in order of
    // declaration.
    PhysicsSystem& physics = tw.World().GetSystem<PhysicsSystem>();

    // `at` is the centre and `size` the full extent, so a unit box at z = 3 meets a ray from the
    // origin at 2.5.
    BoxCollider* Box(const char* name, const Vector3& at, const Vector3& size, int layer = 0) {
        GameObject* go = tw.Create(name);
        go->SetLayer(layer);
        go->GetTransform().SetPosition(at);
        auto* b = go->AddComponent<BoxCollider>();
        b->SetSize(size);
        return b;
    }
    SphereCollider* Sphere(const char* name, const Vector3& at, float radius, int layer = 0) {
        GameObject* go = tw.Create(name);
        go->SetLayer(layer);
        go->GetTransform().SetPosition(at);
        auto* s = go->AddComponent<SphereCollider>();
        s->SetRadius(radius);
        return s;
    }
    // Keeps order and duplicates, so comparing the result with a list also catches a wrong order
    // or a collider reported twice.
    static std::vector<std::string> Names(const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (Collider* c : cs) out.push_back(c->GetGameObject().Name());
        return out;
    }
};

// Layer numbers, not bits; LayerMask::Of turns them into a mask. Objects made without a layer
// argument sit on layer 0.
constexpr int Rocks = 1;
constexpr int Coral = 2;

TEST_F(QueryTest, RayHitsTheFirstObstacleOnAMaskedLayerOnly) {
    Box("Near rock", {0, 0, 3}, {1, 1, 1}, Rocks);
    Box("Coral", {0, 0, 5}, {1, 1, 1}, Coral);
    Box("Far rock", {0, 0, 7}, {1, 1, 1}, Rocks);
    // Its near face is at z = 0.5, closer than anything on the line, so a search that went by
    // depth alone would pick it for the coral mask.
    Box("Off the line", {3, 0, 1}, {1, 1, 1}, Coral);

    struct Case {
        uint32_t mask;
        float maxDistance;
        const char* expected;  // nullptr: no hit
        float distance;
    };
    const Case cases[] = {
        {LayerMask::Of(Rocks), 100.0f, "Near rock", 2.5f},
        {LayerMask::Of(Coral), 100.0f, "Coral", 4.5f},
        {LayerMask::Of({Rocks, Coral}), 100.0f, "Near rock", 2.5f},
        {LayerMask::Of(Coral), 4.0f, nullptr, 0.0f},       // coral is beyond the reach
        {LayerMask::Of(Rocks), 2.4f, nullptr, 0.0f},       // stops 0.1 short of the rock
        {LayerMask::Of(5), 100.0f, nullptr, 0.0f},         // nothing on that layer
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        bool any = physics.Raycast({0, 0, 0}, {0, 0, 1}, hit, c.maxDistance, c.mask);
        SCOPED_TRACE(testing::Message() << "mask " << c.mask << " reach " << c.maxDistance);
        // Stops the test on a mismatch, because the lines below read hit.collider, which is only
        // meaningful after a hit.
        ASSERT_EQ(any, c.expected != nullptr);
        if (!c.expected) continue;
        EXPECT_EQ(hit.collider->GetGameObject().Name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        EXPECT_NEAR(hit.point.z, c.distance, 1e-3f);
        // The normal points back towards the ray's origin, out of the face that was struck.
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    }
}

TEST_F(QueryTest, RayDirectionNeedNotBeUnitAndFollowsMovedColliders) {
    BoxCollider* rock = Box("Rock", {0, 0, 3}, {1, 1, 1});
    RaycastHit hit;
    // The direction is 10 long, yet reach and distance are in world units: the hit is at 2.5, not
    // at 0.25 as it would be in multiples of the direction.
    ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 10}, hit, 5.0f));
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);

    // A rotated, scaled rock: its near face moves with the transform.
    rock->GetTransform().SetPosition({0, 0, 6});
    // Scaled by 2 along z the rock is 1 deep on either side of its centre, so the near face is at
    // 6 - 1 = 5.
    rock->GetTransform().SetLocalScale({1, 1, 2});
    tw.Step();
    ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, hit, 10.0f));
    EXPECT_NEAR(hit.distance, 5.0f, 1e-3f);
    // A quarter turn about y lays the long side across the ray. Half a unit of depth is left along
    // z, which puts the face at 6 - 0.5 = 5.5.
    rock->GetTransform().SetEulerAngles({0, 90, 0});
    tw.Step();
    ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, hit, 10.0f));
    EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);
}

TEST_F(QueryTest, RayIgnoresTriggersWhenAskedAndDisabledColliders) {
    BoxCollider* zone = Box("Zone", {0, 0, 2}, {1, 1, 1});
    zone->SetIsTrigger(true);
    BoxCollider* wall = Box("Wall", {0, 0, 4}, {1, 1, 1});
    RaycastHit hit;
    // With no trigger option given, triggers count as hits, so the zone in front wins over the
    // wall.
    ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, zone);
    ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, LayerMask::All, QueryTriggers::Ignore));
    EXPECT_EQ(hit.collider, wall);
    // No step follows: a disabled collider must drop out of the very next query.
    wall->SetEnabled(false);
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, LayerMask::All, QueryTriggers::Ignore));
}

TEST_F(QueryTest, BadRaysHitNothing) {
    Box("Rock", {0, 0, 3}, {1, 1, 1});
    LogCapture log;
    const float nan = std::nanf("");
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 0}, 10.0f));  // points closer than the epsilon
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 0.0f));
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 1}, -1.0f));
    // A zero direction and a reach of zero or less are ordinary misses and stay quiet. Only the
    // two NaN rays that follow are reported, one warning each.
    EXPECT_EQ(log.CountAtLevel(LogLevel::Warning), 0);
    EXPECT_FALSE(physics.Raycast({nan, 0, 0}, {0, 0, 1}, 10.0f));
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 1}, nan));
    EXPECT_EQ(log.CountAtLevel(LogLevel::Warning), 2);
}

TEST_F(QueryTest, SphereOverlapReturnsExactlyTheCollidersWithinTheRadiusInCreationOrder) {
    // Each shape's nearest surface point is 0.05 inside or outside a query of radius 2 at the origin.
    // Created far-to-near and round the circle, so creation order differs from distance order.
    Sphere("Sphere out", {0, 0, 2.55f}, 0.5f);
    Box("Box in", {-2.45f, 0, 0}, {1, 1, 1});
    CapsuleCollider* capsule = tw.Create("Capsule in")->AddComponent<CapsuleCollider>();
    capsule->GetTransform().SetPosition({0, 0, -2.45f});  // upright, radius 0.5: side 1.95 away
    // Its faces' planes are 1.5 away but its nearest corner (1.5, 0, 1.5) is 2.12 away: out.
    Box("Box corner out", {2.0f, 0, 2.0f}, {1, 1, 1});
    Box("Box corner in", {1.5f, 0, -1.5f}, {1.2f, 1, 1.2f});  // corner (0.9, 0, -0.9): 1.27
    Sphere("Sphere in", {2.45f, 0, 0}, 0.5f);
    Box("Box out", {0, 2.55f, 0}, {1, 1, 1});
    CapsuleCollider* lying = tw.Create("Capsule out")->AddComponent<CapsuleCollider>();
    // Lying along x, its nearest point is its side, 2.55 - 0.5 = 2.05 away. Taken as upright, its
    // height of 4 would bring the top to y = -0.55 and wrongly put it inside.
    lying->SetDirection(CapsuleCollider::Direction::X);
    lying->SetHeight(4.0f);
    lying->GetTransform().SetPosition({0, -2.55f, 0});

    // Sorted by distance, "Box corner in" at 1.27 would come first; here it stands third, as
    // created.
    std::vector<std::string> expected = {"Box in", "Capsule in", "Box corner in", "Sphere in"};
    EXPECT_EQ(Names(physics.OverlapSphere({0, 0, 0}, 2.0f)), expected);
    // The same scene gives the same order on every call.
    std::vector<Collider*> reuse;
    physics.OverlapSphere({0, 0, 0}, 2.0f, reuse);
    EXPECT_EQ(Names(reuse), expected);
}

TEST_F(QueryTest, SphereOverlapHonoursMaskTriggersAndDisabledColliders) {
    // Pile and Floor both come within 0.1 of the origin, well inside the query, so only mask,
    // trigger option and active state decide which is found.
    Sphere("Pile", {0, 0, 0.2f}, 0.1f, Coral)->SetIsTrigger(true);
    SphereCollider* floor = Sphere("Floor", {0, 0, -0.2f}, 0.1f, Rocks);
    EXPECT_EQ(Names(physics.OverlapSphere({0, 0, 0}, 0.25f, LayerMask::Of(Coral))), std::vector<std::string>{"Pile"});
    EXPECT_EQ(Names(physics.OverlapSphere({0, 0, 0}, 0.25f, LayerMask::All, QueryTriggers::Ignore)),
              std::vector<std::string>{"Floor"});
    floor->GetGameObject().SetActive(false);
    EXPECT_TRUE(physics.OverlapSphere({0, 0, 0}, 0.25f, LayerMask::Of(Rocks)).empty());
    LogCapture log;
    // A negative radius finds nothing and warns, unlike a negative ray reach, which is a silent
    // miss.
    EXPECT_TRUE(physics.OverlapSphere({0, 0, 0}, -1.0f).empty());
    EXPECT_EQ(log.CountAtLevel(LogLevel::Warning), 1);
}

TEST_F(QueryTest, LongRaysReportOnlyPointsOnTheCollider) {
    // A 3 m zone box and unbounded rays from a dozen metres off, some just grazing past it: a cast
    // of that length must not come back with a point far beyond the box.
    struct Case {
        const char* name;
        Vector3 box;
        Vector3 origin;
        Vector3 direction;
        bool hits;
    };
    const Case cases[] = {
        {"passes just above", {-21.2567749f, 1.14139259f, -19.3186569f}, {-13.3199539f, 1.98566723f, -12.7444191f},
         {-0.69289428f, -0.256145597f, -0.674008131f}, false},
        {"passes just beside", {-56.6847305f, 1.14139259f, -51.5164185f}, {-55.4712105f, 1.46109509f, -47.7452927f},
         {0.135178491f, 0.244561329f, -0.960164845f}, false},
        {"aims at the centre", {-21.2567749f, 1.14139259f, -19.3186569f}, {-13.3199539f, 1.98566723f, -12.7444191f},
         Vector3{-21.2567749f, 1.14139259f, -19.3186569f} - Vector3{-13.3199539f, 1.98566723f, -12.7444191f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoxCollider* zone = Box("Zone", c.box, {3, 3, 3});
        zone->SetIsTrigger(true);
        // The exact entry into the box, by slabs.
        Vector3 d = Math::Normalized(c.direction);
        // `enter` starts at 0, so a box wholly behind the origin gives a negative `leave` and
        // counts as a miss.
        float enter = 0.0f, leave = 1e9f;
        for (int a = 0; a < 3; ++a) {
            // Each axis gives the stretch of the ray between two opposite faces, 1.5 either side
            // of the centre; the ray hits if the three stretches overlap. In the first case the y
            // stretch ends at about 9.15 while the x stretch begins at about 9.29, so it misses.
            // No direction in the table has a zero component, which keeps the divisions finite.
            float t0 = (c.box[a] - 1.5f - c.origin[a]) / d[a], t1 = (c.box[a] + 1.5f - c.origin[a]) / d[a];
            enter = std::max(enter, std::min(t0, t1));
            leave = std::min(leave, std::max(t0, t1));
        }
        // Checks the table against the arithmetic first, so a mistyped case is not blamed on the
        // physics.
        ASSERT_EQ(enter <= leave, c.hits) << "the case itself is wrong";
        RaycastHit hit;
        ASSERT_EQ(physics.Raycast(c.origin, c.direction, hit), c.hits) << "distance " << hit.distance;
        if (c.hits) {
            EXPECT_EQ(hit.collider, zone);
            EXPECT_NEAR(hit.distance, enter, 1e-3f);
        }
        // The world is shared by the cases, and the first and last put their box in the same
        // place. A zone left active would tie with the new one and, being older, win the hit.
        zone->GetGameObject().SetActive(false);
    }
}

TEST_F(QueryTest, EqualRayDistancesGoToTheOlderColliderWhereverItIsKept) {
    BoxCollider* older = Box("Older", {0, 0, 3}, {1, 1, 1});
    // Exactly the same place and size, so both faces are 2.5 away and only age can decide.
    Box("Newer", {0, 0, 3}, {1, 1, 1});
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, older);
    // Switched off and on again, or moved away and back, it keeps its age.
    older->SetEnabled(false);
    older->SetEnabled(true);
    ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, older);
    older->GetTransform().SetPosition({0, 0, 30});
    // The step between the two moves makes the world take in the far position; without it the box
    // would seem never to have left.
    tw.Step();
    older->GetTransform().SetPosition({0, 0, 3});
    tw.Step();
    ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, older);
}

TEST_F(QueryTest, QueriesKeepUpWithCollidersThatMoveSettleResizeAndComeAndGo) {
    // Enough scenery that queries go through a real tree, away from where the probes look.
    for (int x = 0; x < 20; ++x)
        for (int z = 0; z < 15; ++z) Box("Scenery", {100.0f + 3.0f * x, 0, 3.0f * z}, {1, 1, 1});
    SphereCollider* rock = Sphere("Rock", {0, 0, 0}, 0.5f);
    tw.Step();
    // Exactly one match is required, so a rock left behind in one structure while added to another
    // also fails.
    auto foundAt = [&](const Vector3& at) {
        std::vector<std::string> names = Names(physics.OverlapSphere(at, 0.1f));
        return std::count(names.begin(), names.end(), "Rock") == 1;
    };
    // Casts down from 10 above, so ray casts are checked apart from overlaps. The pointer
    // comparison makes sure that it is the rock that was struck.
    auto rayFinds = [&](const Vector3& at) {
        RaycastHit hit;
        return physics.Raycast(at + Vector3{0, 10, 0}, {0, -1, 0}, hit, 20.0f) && hit.collider == rock;
    };

    // Moved after standing still since the start.
    rock->GetTransform().SetPosition({5, 0, 0});
    tw.Step();
    EXPECT_TRUE(foundAt({5, 0, 0}));
    EXPECT_TRUE(rayFinds({5, 0, 0}));
    // The old place is probed too, since a stale entry could leave the rock findable in both.
    EXPECT_FALSE(foundAt({0, 0, 0}));
    EXPECT_FALSE(rayFinds({0, 0, 0}));

    // Standing still long enough to be scenery again, then moved once more.
    tw.Step(120);
    EXPECT_TRUE(foundAt({5, 0, 0}));
    rock->GetTransform().SetPosition({-5, 0, 2});
    tw.Step();
    EXPECT_TRUE(foundAt({-5, 0, 2}));
    EXPECT_TRUE(rayFinds({-5, 0, 2}));
    EXPECT_FALSE(foundAt({5, 0, 0}));

    // Grown in place: found at its new edge.
    tw.Step(120);
    // The probe is 1.5 from the rock's centre, and 0.5 + 0.1 does not reach that far. With a
    // radius of 2 the point lies inside. No step comes between, so the resize must count at once.
    EXPECT_FALSE(foundAt({-5, 0, 3.5f}));
    rock->SetRadius(2.0f);
    EXPECT_TRUE(foundAt({-5, 0, 3.5f}));

    // Gone and back.
    rock->SetEnabled(false);
    EXPECT_FALSE(foundAt({-5, 0, 2}));
    rock->SetEnabled(true);
    EXPECT_TRUE(foundAt({-5, 0, 2}));

    // A body swimming for a long time (its tree is refitted and rebuilt on the way) stays findable.
    GameObject* fish = tw.Create("Fish");
    fish->GetTransform().SetPosition({0, 5, 0});
    fish->AddComponent<SphereCollider>()->SetRadius(0.3f);
    fish->AddComponent<Rigidbody>()->SetVelocity({1.0f, 0, 0.5f});
    for (int i = 0; i < 10; ++i) {
        // Thirty frames are half a second, so each round moves the fish 0.5 in x and 0.25 in z,
        // and the ten rounds take it 5 units along x, still far from the scenery.
        tw.Step(30);
        Vector3 at = fish->GetTransform().Position();
        SCOPED_TRACE(testing::Message() << "fish at " << at.x << ", " << at.z);
        std::vector<std::string> names = Names(physics.OverlapSphere(at, 0.1f));
        EXPECT_EQ(names, std::vector<std::string>{"Fish"});
        // One second of travel behind the fish, about 1.12 from its centre and out of reach of 0.3
        // + 0.1. From the second round on the fish has been there, so a stale entry would show up.
        EXPECT_TRUE(physics.OverlapSphere(at - Vector3{1, 0, 0.5f}, 0.1f).empty());
    }
}

TEST_F(QueryTest, AColliderWithABrokenTransformIsFoundByNothingAndHidesNothing) {
    const float nan = std::nanf("");
    for (int i = 0; i < 40; ++i) Box("Scenery", {3.0f * static_cast<float>(i), 10, 0}, {1, 1, 1});
    // NaN compares false with everything, so bounds that took it in could make healthy neighbours
    // fail their tests too. The scenery and the rock are there to show that they do not.
    Box("Broken", {1, 0, 0}, {1, 1, 1})->GetTransform().SetPosition({nan, 0, 0});
    Box("Rock", {0, 0, 5}, {1, 1, 1});
    tw.Step();
    // Samples boxes 0, 13, 26 and 39, from one end of the row to the other. They stand 3 apart and
    // are 1 wide, so each probe can touch just one.
    for (int i = 0; i < 40; i += 13) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Names(physics.OverlapSphere({3.0f * static_cast<float>(i), 10, 0}, 0.2f)), std::vector<std::string>{"Scenery"});
    }
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->GetGameObject().Name(), "Rock");
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
}

}  // namespace
