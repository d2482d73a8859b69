/*
 * Checks which lifecycle callbacks a component receives, in which order and in which frame.
 * Components append their callbacks to one shared journal, the fixture empties it before each
 * test, and most tests step the world and compare the journal as a whole, so a missing, extra or
 * reordered call fails alike. Later tests cover deferred destruction, lookups that skip inactive
 * objects, and prefabs.
 */
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

std::vector<std::string> journal;

struct Recorder : Component {
    std::string id;
    explicit Recorder(std::string i) : id(std::move(i)) {}
    void Awake() override { journal.push_back(id + ".Awake"); }
    void OnEnable() override { journal.push_back(id + ".OnEnable"); }
    void Start() override { journal.push_back(id + ".Start"); }
    void Update() override { journal.push_back(id + ".Update"); }
    void LateUpdate() override { journal.push_back(id + ".LateUpdate"); }
    void OnDisable() override { journal.push_back(id + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(id + ".OnDestroy"); }
};

// Spawns a Recorder from inside its own Update, once.
struct Spawner : Component {
    bool done = false;
    void Update() override {
        if (done) return;
        done = true;
        journal.push_back("spawn");
        // Awake and OnEnable run inside this call, so they land in the journal right after
        // "spawn".
        GetWorld().CreateGameObject("late")->AddComponent<Recorder>("late");
    }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    TestSupport::TestWorld tw;
};

}  // namespace

TEST_F(LifecycleTest, AwakeAndEnableAtCreationStartBeforeFirstUpdate) {
    tw.Create("a")->AddComponent<Recorder>("a");
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    tw.Step(2);
    // Start appears once although two frames ran; the second frame adds only Update and
    // LateUpdate.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate",
                                                 "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentCreatedDuringUpdateStartsNextFrame) {
    tw.Create("s")->AddComponent<Spawner>();
    tw.Step();
    // The new component is awake and enabled at once, yet gets neither Start nor Update nor
    // LateUpdate in the frame that created it.
    EXPECT_EQ(journal, (std::vector<std::string>{"spawn", "late.Awake", "late.OnEnable"}));
    journal.clear();
    tw.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, UpdatesRunInCreationOrder) {
    tw.Create("b")->AddComponent<Recorder>("b");
    tw.Create("a")->AddComponent<Recorder>("a");
    journal.clear();
    tw.Step();
    // The ids run against the alphabet, so only creation order can give this result. Each phase
    // finishes for both components before the next one begins.
    EXPECT_EQ(journal, (std::vector<std::string>{"b.Start", "a.Start", "b.Update", "a.Update", "b.LateUpdate",
                                                 "a.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeAndSkipsUpdate) {
    GameObject* parent = tw.Create("parent");
    // Switched off before the child exists, so the Recorder is added to an object that is already
    // inactive through its parent.
    parent->SetActive(false);
    GameObject* child = tw.Create("child", &parent->GetTransform());
    child->AddComponent<Recorder>("c");
    tw.Step();
    EXPECT_TRUE(journal.empty());
    // The child's own switch is still on; only the combined state is off.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    parent->SetActive(true);
    // The held back Awake and OnEnable arrive within SetActive itself, without a step in between.
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(journal.back(), "c.OnDisable");
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateButAwake) {
    GameObject* go = tw.Create("a");
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>("a");
    // Object and component are both off at this point. Activating the object then brings Awake
    // alone, because OnEnable and Start also wait for the component's own switch.
    r->SetEnabled(false);
    go->SetActive(true);
    tw.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake"}));
    EXPECT_FALSE(r->IsActiveAndEnabled());
    r->SetEnabled(true);
    tw.Step();
    // Enabling adds OnEnable and then a normal first frame; Awake is not repeated.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredAndHandlesReadNone) {
    GameObject* parent = tw.Create("p");
    GameObject* child = tw.Create("c", &parent->GetTransform());
    auto* comp = child->AddComponent<Recorder>("c");
    Ref<GameObject> parentRef = parent;
    Ref<GameObject> childRef = child;
    Ref<Recorder> compRef = comp;
    tw.Step();
    journal.clear();
    // Only the parent is queued; the child and its component must go with it.
    tw.World().Destroy(parent);
    EXPECT_TRUE(parentRef);  // still there until the frame ends
    tw.Step();
    // The queued component still gets the frame's Update and LateUpdate before it is disabled and
    // destroyed.
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Update", "c.LateUpdate", "c.OnDisable", "c.OnDestroy"}));
    // From here on the test asks only the Refs, which compare equal to null once their target is
    // destroyed.
    EXPECT_TRUE(parentRef == nullptr);
    EXPECT_TRUE(childRef == nullptr);
    EXPECT_TRUE(compRef == nullptr);
    EXPECT_EQ(tw.World().FindObjectOfType<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsTheObject) {
    GameObject* go = tw.Create("a");
    Ref<Recorder> r = go->AddComponent<Recorder>("a");
    tw.World().Destroy(r.Get());
    tw.Step();
    EXPECT_TRUE(r == nullptr);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(journal.back(), "a.OnDestroy");
}

TEST_F(LifecycleTest, LookupsSkipInactiveUnlessAsked) {
    GameObject* root = tw.Create("root");
    GameObject* off = tw.Create("off", &root->GetTransform());
    off->AddComponent<Recorder>("x");
    off->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<Recorder>(true), nullptr);
    EXPECT_EQ(tw.World().FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(tw.World().FindObjectsOfType<Recorder>(true).size(), 1u);
    int visited = 0, visitedAll = 0;
    // The comma expression counts the visit and then yields true as the callback's result.
    tw.World().ForEachObjectOfType<Recorder>([&](Recorder*) { return ++visited, true; });
    tw.World().ForEachObjectOfType<Recorder>([&](Recorder*) { return ++visitedAll, true; }, true);
    EXPECT_EQ(visited, 0);
    EXPECT_EQ(visitedAll, 1);
    // Finding a child by name reaches the inactive one without being asked to.
    EXPECT_EQ(root->GetTransform().Find("off"), &off->GetTransform());
}

TEST_F(LifecycleTest, PrefabBuildsInactiveAndActivatesAfterInjection) {
    Prefab p{"Thing", [](GameObject& root) { root.AddComponent<Recorder>("t"); }};
    bool injectedBeforeAwake = false;
    // An empty journal inside the callback shows that Awake has not run yet; Awake and OnEnable
    // follow before Instantiate returns.
    tw.World().Instantiate(p, nullptr, [&](GameObject&) { injectedBeforeAwake = journal.empty(); });
    EXPECT_TRUE(injectedBeforeAwake);
    EXPECT_EQ(journal, (std::vector<std::string>{"t.Awake", "t.OnEnable"}));
}
