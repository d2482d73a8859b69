#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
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

// Writes every trigger callback of its object as "Enter:<other object>" and the frame it came in.
struct TriggerLog : Component {
    struct Entry {
        std::string what;
        uint64_t frame;
        Collider* other;
    };
    std::vector<Entry> entries;
    void OnTriggerEnter(Collider& o) override { entries.push_back({"Enter:" + o.GetGameObject().Name(), Time::FrameCount(), &o}); }
    void OnTriggerStay(Collider& o) override { entries.push_back({"Stay:" + o.GetGameObject().Name(), Time::FrameCount(), &o}); }
    void OnTriggerExit(Collider& o) override { entries.push_back({"Exit:" + o.GetGameObject().Name(), Time::FrameCount(), &o}); }
    int Count(const std::string& what) const {
        int n = 0;
        for (auto& e : entries) n += e.what == what;
        return n;
    }
    const Entry* First(const std::string& what) const {
        for (auto& e : entries)
            if (e.what == what) return &e;
        return nullptr;
    }
};

// Moves its object along +X every frame by whichever means the test picks.
enum class Mover { Rigidbody, Controller, Transform };

struct Walker : Component {
    Mover mover;
    float speed;
    Walker(Mover m, float s) : mover(m), speed(s) {}
    void Update() override {
        if (mover == Mover::Controller) GetComponent<CharacterController>()->Move({speed * Time::DeltaTime(), 0, 0});
        if (mover == Mover::Transform) GetTransform().Translate({speed * Time::DeltaTime(), 0, 0}, true);
    }
};

class TriggerTest : public ::testing::Test {
protected:
    TestSupport::TestWorld tw;

    // A 2 × 2 × 2 trigger zone at the origin that notices `mask`.
    GameObject* MakeZone(uint32_t mask = LayerMask::All) {
        GameObject* zone = tw.Create("Zone");
        auto* box = zone->AddComponent<BoxCollider>();
        box->SetSize({2, 2, 2});
        box->SetIsTrigger(true);
        box->SetTriggerMask(mask);
        zoneLog = zone->AddComponent<TriggerLog>();
        zoneCollider = box;
        return zone;
    }

    GameObject* MakeMover(Mover mover, const Vector3& at, int layer = 0, float speed = 3.0f) {
        GameObject* go = tw.Create("Mover");
        go->SetLayer(layer);
        go->GetTransform().SetPosition(at);
        if (mover == Mover::Controller) {
            auto* cc = go->AddComponent<CharacterController>();
            cc->SetRadius(0.25f);
            cc->SetHeight(1.0f);
            moverCollider = cc;
        } else {
            auto* s = go->AddComponent<SphereCollider>();
            s->SetRadius(0.25f);
            moverCollider = s;
        }
        if (mover == Mover::Rigidbody) go->AddComponent<Rigidbody>()->SetVelocity({speed, 0, 0});
        go->AddComponent<Walker>(mover, speed);
        moverLog = go->AddComponent<TriggerLog>();
        return go;
    }

    TriggerLog* zoneLog = nullptr;
    TriggerLog* moverLog = nullptr;
    Collider* zoneCollider = nullptr;
    Collider* moverCollider = nullptr;
};

class TriggerCrossingTest : public TriggerTest, public ::testing::WithParamInterface<Mover> {};

TEST_P(TriggerCrossingTest, CrossingRaisesEnterOnceStayEveryFrameInsideAndExitOnce) {
    MakeZone();
    MakeMover(GetParam(), {-3, 0, 0});
    tw.StepSeconds(3.0);  // 9 units at 3 per second: through the zone and well out

    for (TriggerLog* log : {zoneLog, moverLog}) {
        const std::string other = log == zoneLog ? "Mover" : "Zone";
        ASSERT_EQ(log->Count("Enter:" + other), 1);
        ASSERT_EQ(log->Count("Exit:" + other), 1);
        uint64_t enter = log->First("Enter:" + other)->frame;
        uint64_t exit = log->First("Exit:" + other)->frame;
        // Inside for about 2.5 units (zone plus the sphere's diameter) at 3 per second: ~50 frames.
        EXPECT_NEAR(static_cast<double>(exit - enter), 50.0, 3.0);
        // One stay on every frame from the enter on and none after the exit.
        std::vector<uint64_t> stays;
        for (auto& e : log->entries)
            if (e.what == "Stay:" + other) stays.push_back(e.frame);
        ASSERT_EQ(stays.size(), exit - enter);
        for (size_t i = 0; i < stays.size(); ++i) EXPECT_EQ(stays[i], enter + i);
    }
    // Each side gets the other one's collider.
    EXPECT_EQ(zoneLog->entries.front().other, moverCollider);
    EXPECT_EQ(moverLog->entries.front().other, zoneCollider);
}

INSTANTIATE_TEST_SUITE_P(Movers, TriggerCrossingTest,
                         ::testing::Values(Mover::Rigidbody, Mover::Controller, Mover::Transform),
                         [](const auto& p) {
                             switch (p.param) {
                                 case Mover::Rigidbody: return std::string("Rigidbody");
                                 case Mover::Controller: return std::string("Controller");
                                 default: return std::string("Transform");
                             }
                         });

TEST_F(TriggerTest, OnlyLayersInTheMaskAreNoticed) {
    MakeZone(LayerMask::Of(3));
    MakeMover(Mover::Transform, {-3, 0, 0}, 5);
    tw.StepSeconds(3.0);
    EXPECT_TRUE(zoneLog->entries.empty());
    EXPECT_TRUE(moverLog->entries.empty());

    // The same crossing on the masked layer is seen.
    moverLog->GetGameObject().SetLayer(3);
    moverLog->GetTransform().SetPosition({-3, 0, 0});
    tw.StepSeconds(3.0);
    EXPECT_EQ(zoneLog->Count("Enter:Mover"), 1);
    EXPECT_EQ(zoneLog->Count("Exit:Mover"), 1);
}

// Ways the contact can end while the mover stands still inside the zone.
struct EndCase {
    const char* name;
    std::function<void(TestSupport::TestWorld&, GameObject& zone, GameObject& mover)> end;
    bool zoneHearsExit;
    bool moverHearsExit;
};

class TriggerEndTest : public TriggerTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(TriggerEndTest, EndingTheContactWhileInsideRaisesExitOnce) {
    GameObject* zone = MakeZone();
    GameObject* mover = MakeMover(Mover::Transform, {0, 0, 0}, 0, 0.0f);
    tw.Step(3);
    ASSERT_EQ(zoneLog->Count("Enter:Mover"), 1);
    TriggerLog* zl = zoneLog;
    Ref<TriggerLog> ml(moverLog);

    GetParam().end(tw, *zone, *mover);
    tw.Step(10);

    EXPECT_EQ(zl->Count("Exit:Mover"), GetParam().zoneHearsExit ? 1 : 0);
    if (ml) {
        EXPECT_EQ(ml->Count("Exit:Zone"), GetParam().moverHearsExit ? 1 : 0);
    }
    EXPECT_EQ(zl->Count("Enter:Mover"), 1);
    // No stay after the end.
    uint64_t lastFrame = Time::FrameCount();
    EXPECT_LT(zl->entries.back().frame, lastFrame - 8);
    EXPECT_EQ(tw.World().GetSystem<PhysicsSystem>().ContactCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, TriggerEndTest,
    ::testing::Values(
        EndCase{"DisableTriggerCollider",
                [](auto&, GameObject& z, GameObject&) { z.GetComponent<BoxCollider>()->SetEnabled(false); }, true, true},
        EndCase{"DisableOtherCollider",
                [](auto&, GameObject&, GameObject& m) { m.GetComponent<SphereCollider>()->SetEnabled(false); }, true, true},
        // An inactive object runs no callbacks; its partner still hears the exit.
        EndCase{"DeactivateOther", [](auto&, GameObject&, GameObject& m) { m.SetActive(false); }, true, false},
        EndCase{"DestroyOther", [](auto& w, GameObject&, GameObject& m) { w.World().Destroy(&m); }, true, false},
        EndCase{"MoveOut", [](auto&, GameObject&, GameObject& m) { m.GetTransform().SetPosition({5, 0, 0}); }, true,
                true}),
    [](const auto& p) { return std::string(p.param.name); });

// Once the mover's layer leaves the mask, the contact ends with an exit too.
TEST_F(TriggerTest, LayerLeavingTheMaskEndsTheContact) {
    MakeZone(LayerMask::Of(0));
    GameObject* mover = MakeMover(Mover::Transform, {0, 0, 0}, 0, 0.0f);
    tw.Step(3);
    mover->SetLayer(7);
    tw.Step(3);
    EXPECT_EQ(zoneLog->Count("Exit:Mover"), 1);
}

TEST_F(TriggerTest, ReenablingAColliderInsideEntersAgain) {
    MakeZone();
    MakeMover(Mover::Transform, {0, 0, 0}, 0, 0.0f);
    tw.Step(3);
    zoneCollider->SetEnabled(false);
    tw.Step(3);
    zoneCollider->SetEnabled(true);
    tw.Step(3);
    EXPECT_EQ(zoneLog->Count("Enter:Mover"), 2);
    EXPECT_EQ(zoneLog->Count("Exit:Mover"), 1);
}

TEST_F(TriggerTest, TwoTriggersMeetOnceAndNeverTheirOwnObject) {
    MakeZone();
    GameObject* other = tw.Create("Other");
    auto* sphere = other->AddComponent<SphereCollider>();
    sphere->SetIsTrigger(true);
    auto* otherLog = other->AddComponent<TriggerLog>();
    // A second trigger on the zone's own object, overlapping the first.
    auto* own = zoneLog->GetGameObject().AddComponent<SphereCollider>();
    own->SetIsTrigger(true);
    tw.Step(5);
    // Other meets both of the zone's triggers, once each: one enter per pair on each side.
    EXPECT_EQ(zoneLog->Count("Enter:Other"), 2);
    EXPECT_EQ(otherLog->Count("Enter:Zone"), 2);
    EXPECT_EQ(zoneLog->Count("Enter:Zone"), 0);
}

TEST_F(TriggerTest, ExitCallbackThatDisablesAnotherColliderIsSafe) {
    // A zone whose enter switches the zone off at once, as an area does when it closes.
    struct CloseOnEnter : Component {
        void OnTriggerEnter(Collider&) override { GetComponent<BoxCollider>()->SetEnabled(false); }
    };
    GameObject* zone = MakeZone();
    zone->AddComponent<CloseOnEnter>();
    MakeMover(Mover::Transform, {0, 0, 0}, 0, 0.0f);
    tw.Step(5);
    EXPECT_EQ(zoneLog->Count("Enter:Mover"), 1);
    EXPECT_EQ(zoneLog->Count("Exit:Mover"), 1);
    EXPECT_EQ(moverLog->Count("Exit:Zone"), 1);
    EXPECT_EQ(zoneLog->Count("Stay:Mover"), 0);
}

}  // namespace

// A zone and a collider that both stand still keep their contact from one step to the next
// without being looked at afresh; any change to either side, of place or of shape, is still seen
// in the next step, both ways. The ball sits by the zone's edge, so that their boxes overlap
// whether or not they touch.
TEST_F(TriggerTest, AStillPairFollowsTheFirstChangeOfEitherSide) {
    struct Case {
        const char* name;
        std::function<void(GameObject& zone, SphereCollider& ball, bool apart)> change;
    };
    const std::vector<Case> cases = {
        {"ball shrinks", [](GameObject&, SphereCollider& b, bool apart) { b.SetRadius(apart ? 0.26f : 0.3f); }},
        {"ball's centre shifts", [](GameObject&, SphereCollider& b, bool apart) { b.SetCenter(Vector3{apart ? 0.05f : 0.0f, apart ? 0.05f : 0.0f, 0}); }},
        {"zone moves", [](GameObject& z, SphereCollider&, bool apart) { z.GetTransform().SetPosition(Vector3{apart ? -0.05f : 0.0f, apart ? -0.05f : 0.0f, 0}); }},
        {"zone shrinks", [](GameObject& z, SphereCollider&, bool apart) { z.GetComponent<BoxCollider>()->SetSize(Vector3{apart ? 1.9f : 2.0f}); }},
        {"zone scaled", [](GameObject& z, SphereCollider&, bool apart) { z.GetTransform().SetLocalScale(Vector3{apart ? 0.95f : 1.0f}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::TestWorld world;
        GameObject* zone = world.Create("Zone");
        auto* box = zone->AddComponent<BoxCollider>();
        box->SetSize({2, 2, 2});
        box->SetIsTrigger(true);
        auto* log = zone->AddComponent<TriggerLog>();
        GameObject* ball = world.Create("Ball");
        // 28 cm from the zone's edge along the diagonal: a ball of 30 cm reaches it.
        ball->GetTransform().SetPosition({1.2f, 1.2f, 0});
        auto* sphere = ball->AddComponent<SphereCollider>();
        sphere->SetRadius(0.3f);
        world.Step(20);
        EXPECT_EQ(log->Count("Enter:Ball"), 1);
        EXPECT_GE(log->Count("Stay:Ball"), 18);
        c.change(*zone, *sphere, true);
        world.Step(2);
        EXPECT_EQ(log->Count("Exit:Ball"), 1);
        world.Step(10);
        EXPECT_EQ(log->Count("Enter:Ball"), 1);
        c.change(*zone, *sphere, false);
        world.Step(2);
        EXPECT_EQ(log->Count("Enter:Ball"), 2);
        EXPECT_EQ(log->Count("Exit:Ball"), 1);
    }
}

// Zones go away from the middle of the list and come back (some destroyed, some switched off and
// on, one turned solid and trigger again) in one frame: enters still come zone by zone in the order
// the zones were made.
TEST_F(TriggerTest, ZonesLeavingAndComingBackKeepCallbacksInCreationOrder) {
    struct Recorder : Component {
        std::vector<std::string>* order = nullptr;
        // The zones overlap and meet each other too; only the mover's arrival is of interest.
        void OnTriggerEnter(Collider& o) override {
            if (o.GetGameObject().Name() == "Mover") order->push_back(GetGameObject().Name());
        }
    };
    std::vector<std::string> order;
    std::vector<BoxCollider*> zones;
    for (int i = 0; i < 8; ++i) {
        GameObject* zone = tw.Create(("Z" + std::to_string(i)).c_str());
        auto* box = zone->AddComponent<BoxCollider>();
        box->SetSize({2, 2, 2});
        box->SetIsTrigger(true);
        zone->AddComponent<Recorder>()->order = &order;
        zones.push_back(box);
    }
    tw.Step();
    tw.World().DestroyImmediate(&zones[1]->GetGameObject());
    zones[6]->SetEnabled(false);
    zones[2]->SetIsTrigger(false);
    tw.World().DestroyImmediate(&zones[4]->GetGameObject());
    zones[6]->SetEnabled(true);
    zones[2]->SetIsTrigger(true);
    // Zone 7 goes, comes back into its own place and goes again.
    zones[7]->SetEnabled(false);
    zones[7]->SetEnabled(true);
    zones[7]->SetEnabled(false);
    tw.Step();
    MakeMover(Mover::Transform, {0, 0, 0}, 0, 0.0f);
    tw.Step(2);
    EXPECT_EQ(order, (std::vector<std::string>{"Z0", "Z2", "Z3", "Z5", "Z6"}));
    EXPECT_EQ(moverLog->Count("Enter:Z6"), 1);
    EXPECT_EQ(moverLog->Count("Enter:Z7"), 0);
}
