// The frame's walks over Update, FixedUpdate and LateUpdate: who is called, in which order, and
// how changes made in the middle of a walk are seen by the components after it.
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace Engine;

namespace {

std::vector<std::string> calls;

struct Ticker : Component {
    std::string id;
    explicit Ticker(std::string i) : id(std::move(i)) {}
    void Update() override { calls.push_back(id); }
};

// Runs `action` from its Update, once.
struct Meddler : Component {
    std::function<void()> action;
    void Update() override {
        if (action) std::exchange(action, nullptr)();
    }
};

// One hook each, and the ways a type may come by one.
struct OnlyLate : Component {
    void LateUpdate() override { calls.push_back("late"); }
};
struct OnlyFixed : Component {
    void FixedUpdate() override { calls.push_back("fixed"); }
};
class Hidden : public Component {
    void Update() override { calls.push_back("hidden"); }
};
struct WalkerBase : Component {
    void Update() override { calls.push_back("inherited"); }
};
struct Walker final : WalkerBase {};
struct Idle : Component {};

class FrameWalkTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    TestSupport::TestWorld tw;
};

}  // namespace

TEST_F(FrameWalkTest, EveryHookATypeHasIsCalledHoweverItCameByIt) {
    GameObject* go = tw.Create("all");
    go->AddComponent<Idle>();
    go->AddComponent<OnlyLate>();
    go->AddComponent<OnlyFixed>();
    go->AddComponent<Hidden>();
    go->AddComponent<Walker>();
    tw.World().GetTime().fixedDeltaTime = TestSupport::TestWorld::Dt;
    tw.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"hidden", "inherited", "late"}));  // started after the fixed step
    calls.clear();
    tw.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"fixed", "hidden", "inherited", "late"}));
}

// A component earlier in the walk changes the later one's state; does the later one still run in
// this frame, and in the next?
TEST_F(FrameWalkTest, ChangesDuringTheWalkAreSeenByTheComponentsAfter) {
    struct Case {
        const char* name;
        std::function<void(World&, GameObject& parent, GameObject& later, Ticker& t)> change;
        bool runsThisFrame;
        bool runsNextFrame;
    };
    const std::vector<Case> cases = {
        {"disable", [](World&, GameObject&, GameObject&, Ticker& t) { t.SetEnabled(false); }, false, false},
        {"deactivate", [](World&, GameObject&, GameObject& later, Ticker&) { later.SetActive(false); }, false, false},
        {"deactivate parent", [](World&, GameObject& parent, GameObject&, Ticker&) { parent.SetActive(false); }, false, false},
        {"destroy now", [](World& w, GameObject&, GameObject& later, Ticker&) { w.DestroyImmediate(&later); }, false, false},
        {"destroy at frame end", [](World& w, GameObject&, GameObject& later, Ticker&) { w.Destroy(&later); }, true, false},
        {"disable and enable", [](World&, GameObject&, GameObject&, Ticker& t) {
             t.SetEnabled(false);
             t.SetEnabled(true);
         }, true, true},
        {"off and on", [](World&, GameObject& parent, GameObject&, Ticker&) {
             parent.SetActive(false);
             parent.SetActive(true);
         }, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::TestWorld world;
        auto* meddler = world.Create("meddler")->AddComponent<Meddler>();
        GameObject* parent = world.Create("parent");
        GameObject* later = world.Create("later", &parent->GetTransform());
        auto* ticker = later->AddComponent<Ticker>("later");
        world.Step();
        calls.clear();
        meddler->action = [&] { c.change(world.World(), *parent, *later, *ticker); };
        world.Step();
        EXPECT_EQ(calls.size(), c.runsThisFrame ? 1u : 0u);
        calls.clear();
        world.Step();
        EXPECT_EQ(calls.size(), c.runsNextFrame ? 1u : 0u);
    }
}

TEST_F(FrameWalkTest, OrderAndSwitchesHoldAfterDestroyedOnesAreCleared) {
    std::vector<Ticker*> t;
    std::vector<GameObject*> go;
    for (const char* id : {"a", "b", "c", "d"}) {
        go.push_back(tw.Create(id));
        t.push_back(go.back()->AddComponent<Ticker>(id));
    }
    tw.World().Destroy(go[1]);
    tw.World().Destroy(t[2]);
    tw.Step();
    tw.Create("e")->AddComponent<Ticker>("e");
    calls.clear();
    tw.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "d", "e"}));
    // The survivors moved up their lists; switching them must still reach their own entries.
    t[3]->SetEnabled(false);
    go[0]->SetActive(false);
    calls.clear();
    tw.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"e"}));
    t[3]->SetEnabled(true);
    go[0]->SetActive(true);
    calls.clear();
    tw.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "d", "e"}));
}

// Destroy callbacks that destroy more: whatever a callback takes away must not be reached again.
TEST_F(FrameWalkTest, DestroysQueuedByDestroyCallbacksAreSafe) {
    struct Chain : Component {
        std::function<void()> onDisable, onDestroy;
        void OnDisable() override {
            if (onDisable) std::exchange(onDisable, nullptr)();
        }
        void OnDestroy() override {
            if (onDestroy) std::exchange(onDestroy, nullptr)();
        }
    };
    World& w = tw.World();
    // A component whose OnDisable queues its sibling, while both go with their object.
    GameObject* a = tw.Create("a");
    auto* first = a->AddComponent<Chain>();
    Ref<Chain> sibling = a->AddComponent<Chain>();
    first->onDisable = [&] { w.Destroy(sibling.Get()); };
    // A queued component whose OnDestroy destroys, at once, an object queued after it.
    GameObject* b = tw.Create("b");
    auto* killer = b->AddComponent<Chain>();
    GameObject* victim = tw.Create("victim");
    Ref<Chain> victimPart = victim->AddComponent<Chain>();
    killer->onDestroy = [&] { w.DestroyImmediate(victim); };
    w.Destroy(a);
    w.Destroy(killer);
    w.Destroy(victimPart.Get());
    w.Destroy(victim);
    tw.Step();
    EXPECT_TRUE(sibling == nullptr);
    EXPECT_TRUE(victimPart == nullptr);
    EXPECT_EQ(w.ObjectCount(), 1u);  // b stays, without its component
    EXPECT_EQ(b->GetComponent<Chain>(), nullptr);
}
