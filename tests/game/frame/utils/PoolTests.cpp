/*
 * Checks two ways of reusing objects. AbstractPool keeps a queue of free items, made by a caller's
 * function and passed through optional get and return callbacks. PoolMono keeps a list of its
 * elements, built from a prefab through the asset factory, and treats an inactive object as free.
 * The fixture supplies the world, the container and the factory they need, and a journal that
 * records callback order.
 */
#include "game/frame/pool/AbstractPool.h"
#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "game/frame/pool/PoolMono.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Content::Scripts::Pool;

namespace {

// The type name matters: it shows up in the pool's root object, "Visitor Pool", and in the message
// logged when no element is free.
struct Visitor : Engine::Component {};
// Stands for a component that is not there: nobody binds it in the container, and the visitor
// prefab does not carry it.
struct Other : Engine::Component {};

// What a pooled fish would ask its scene for.
struct Reef {
    int fishSeen = 0;
};
// Construct takes one required collaborator by reference and one optional by pointer, so a single
// type covers both kinds of injection.
struct Fish : Engine::Injectable<Fish> {
    void Construct(Reef& reef, Other* maybe) {
        home = &reef;
        optional = maybe;
        ++reef.fishSeen;
    }
    // Records whether Construct had already run, since home is null until then.
    void Awake() override { wiredBeforeAwake = home != nullptr; }
    Reef* home = nullptr;
    // Starts as a non-null marker that is never dereferenced. Finding nullptr afterwards then
    // proves that Construct wrote it, which a null start value could not show.
    Other* optional = reinterpret_cast<Other*>(1);
    bool wiredBeforeAwake = false;
};

// Member order matters: the factory is built from the container and the world, so both must be
// declared before it, and they also outlive it on destruction.
class PoolTest : public ::testing::Test {
protected:
    TestSupport::TestWorld tw;
    std::vector<std::string> journal;
    Reef reef;
    Engine::Container container;
    Content::Scripts::Services::AssetFactoryService factory{container, tw.World()};

    // Binds the fixture's own reef, so a wired fish must point at this very object and its count
    // can be read here.
    PoolTest() { container.BindInstance<Reef>(reef); }

    Engine::Prefab VisitorPrefab() {
        return Engine::Prefab{"VisitorTemplate", [](Engine::GameObject& root) { root.AddComponent<Visitor>(); }};
    }
};

TEST_F(PoolTest, AbstractPoolPreloadsUnderNamedRootAndHandsOutOldestFirst) {
    int made = 0;
    AbstractPool<Visitor*> pool(
        3,
        [&] {
            ++made;
            return tw.Create("v")->AddComponent<Visitor>();
        },
        [&](Visitor* v) { v->GetGameObject().SetActive(true); journal.push_back("get"); },
        [&](Visitor* v) { v->GetGameObject().SetActive(false); journal.push_back("return"); });
    // Preloading happens in the constructor and sends each new item through the return callback,
    // so three "return" entries appear without a single "get".
    EXPECT_EQ(made, 3);
    EXPECT_EQ(journal, (std::vector<std::string>{"return", "return", "return"}));
    Engine::GameObject* root = tw.World().Find("Visitor Pool");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetTransform().ChildCount(), 3u);

    // The queue holds v1, v2, v3. Two Gets take v1 and v2, returning v1 leaves v3, v1, so the next
    // two Gets give v3 and then v1.
    Visitor* a = pool.Get();
    EXPECT_TRUE(a->GetGameObject().ActiveSelf());
    Visitor* b = pool.Get();
    pool.Return(a);
    EXPECT_FALSE(a->GetGameObject().ActiveSelf());
    EXPECT_EQ(&a->GetTransform().Parent()->GetGameObject(), root);
    // The third preloaded one is older in the queue than the one just returned.
    Visitor* c = pool.Get();
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
    EXPECT_EQ(pool.Get(), a);
}

TEST_F(PoolTest, AbstractPoolGetOnEmptyQueueCreatesAndStillRunsGetCallback) {
    int made = 0, gets = 0;
    // The items are plain shared pointers, not components, nothing is preloaded, and the return
    // callback is null, which Return must accept.
    AbstractPool<std::shared_ptr<int>> pool(
        0, [&] { return std::make_shared<int>(++made); }, [&](std::shared_ptr<int>) { ++gets; }, nullptr);
    auto first = pool.Get();
    EXPECT_EQ(*first, 1);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(gets, 1);
    pool.Return(first);
    // The returned item is reused, so made stays at 1, while the get callback runs again and gets
    // reaches 2.
    EXPECT_EQ(pool.Get(), first);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(gets, 2);
}

TEST_F(PoolTest, AbstractPoolUsesGivenRoot) {
    Engine::GameObject* holder = tw.Create("Holder");
    AbstractPool<Engine::GameObject*> pool(
        2, [&] { return tw.Create("item"); }, nullptr, nullptr, &holder->GetTransform());
    EXPECT_EQ(holder->GetTransform().ChildCount(), 2u);
    // With a root given, the pool must not also create its own default one.
    EXPECT_EQ(tw.World().Find("GameObject Pool"), nullptr);
}

TEST_F(PoolTest, PoolMonoCreatesInactiveElementsAndHandsOutFirstFree) {
    // This local hides the fixture's dependency container inside the test; the factory still
    // refers to the fixture's one.
    Engine::GameObject* container = tw.Create("Container");
    PoolMono<Visitor> pool(factory, VisitorPrefab(), 2, &container->GetTransform());
    ASSERT_EQ(pool.Elements().size(), 2u);
    for (auto& e : pool.Elements()) {
        EXPECT_FALSE(e->GetGameObject().ActiveSelf());
        EXPECT_EQ(e->GetTransform().Parent(), &container->GetTransform());
    }
    Visitor* first = pool.GetFreeElement();
    EXPECT_EQ(first, pool.Elements()[0].Get());
    EXPECT_TRUE(first->GetGameObject().ActiveInHierarchy());
    Visitor* second = pool.GetFreeElement();
    EXPECT_EQ(second, pool.Elements()[1].Get());
    // Giving back is deactivating.
    first->GetGameObject().SetActive(false);
    // Elements are searched from the front, so the freed element 0 is found again before the pool
    // thinks of growing.
    EXPECT_EQ(pool.GetFreeElement(), first);
}

TEST_F(PoolTest, PoolMonoElementsAreWiredLikeAnyCopyBeforeTheyWake) {
    PoolMono<Fish> pool(factory, Engine::Prefab{"Fish", [](Engine::GameObject& root) { root.AddComponent<Fish>(); }}, 2);
    Fish* grown = nullptr;
    // Two elements exist, so the third call finds none free and makes the pool grow. That covers
    // injection both at construction and on expansion.
    for (int i = 0; i < 3; ++i) grown = pool.GetFreeElement();
    EXPECT_EQ(reef.fishSeen, 3) << "the two made up front and the one the pool grew";
    for (auto& fish : pool.Elements()) {
        EXPECT_EQ(fish->home, &reef);
        EXPECT_EQ(fish->optional, nullptr) << "an optional collaborator nobody bound is none";
        EXPECT_TRUE(fish->wiredBeforeAwake);
    }
    EXPECT_EQ(pool.Elements()[2].Get(), grown);
}

TEST_F(PoolTest, PoolMonoExpandsWithActiveElementWhenAllInUse) {
    PoolMono<Visitor> pool(factory, VisitorPrefab(), 1);
    pool.GetFreeElement();
    Visitor* grown = pool.GetFreeElement();
    ASSERT_NE(grown, nullptr);
    // A grown element is handed out at once, so it must come back active; left inactive it would
    // be given to the next caller too.
    EXPECT_TRUE(grown->GetGameObject().ActiveSelf());
    ASSERT_EQ(pool.Elements().size(), 2u);
    EXPECT_EQ(pool.Elements()[1].Get(), grown);
    Visitor* element = nullptr;
    EXPECT_FALSE(pool.HasFreeElement(element));
    EXPECT_EQ(element, nullptr);
}

TEST_F(PoolTest, PoolMonoWithoutExpansionReportsNoFreeElement) {
    Engine::LogCapture log;
    PoolMono<Visitor> pool(factory, VisitorPrefab(), 1);
    pool.SetAutoExpand(false);
    EXPECT_NE(pool.GetFreeElement(), nullptr);
    // The only element is in use and growth is off, so the caller gets null and has to be ready
    // for it.
    EXPECT_EQ(pool.GetFreeElement(), nullptr);
    EXPECT_TRUE(log.Contains("There is no free Element in pool of type Visitor"));
    EXPECT_EQ(pool.Elements().size(), 1u);
}

TEST_F(PoolTest, PoolMonoTemplateWithoutComponentIsReported) {
    // The capture must exist before the pool, because the error is logged while the pool is being
    // constructed.
    Engine::LogCapture log;
    PoolMono<Other> pool(factory, VisitorPrefab(), 1);
    EXPECT_TRUE(pool.Elements().empty());
    EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Error), 1);
}

}  // namespace
