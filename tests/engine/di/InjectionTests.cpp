/*
 * Checks how the dependency container builds plain services, wires components through their
 * Construct methods and reports what it cannot supply. The small services and components at the
 * top note wiring steps in a shared journal or keep the pointers they were given, and the tests
 * compare these with an expected order or address. A typical test lays out game objects, binds
 * types or instances, calls Start() and then resolves or injects. Bindings are made before
 * Start(), and the journal is emptied before each test, so leftovers from one test cannot reach
 * the next.
 */
#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Engine::Component;
using Engine::Container;
using Engine::ContainerError;
using Engine::GameObject;
using Engine::Injectable;

namespace DiComponentTests {

// Lives at namespace scope, so its entries outlast a single test. Tests compare the whole list, so
// an extra push_back in a helper can change the expected sequences.
std::vector<std::string> journal;

struct Save {
    int coins = 40;
};

// Loads the save when wired, like the storage service.
class StorageService : public Injectable<StorageService> {
public:
    void Construct(Save& s) {
        save = &s;
        journal.push_back("StorageService.Construct");
    }
    Save* LoadedSave() const { return save; }

private:
    Save* save = nullptr;
};

// A plain service that reads the storage in its constructor: storage must be wired by then.
struct Wallet {
    int coins;
    // Turns wiring order into a number: a storage already wired with the default Save gives 40,
    // one still unwired gives -1. The container must therefore finish StorageService.Construct
    // before it calls this constructor.
    explicit Wallet(StorageService& storage) : coins(storage.LoadedSave() ? storage.LoadedSave()->coins : -1) {
        journal.push_back("Wallet");
    }
};

class AudioService : public Injectable<AudioService> {
public:
    void Construct(Wallet&) { journal.push_back("AudioService.Construct"); }
};

class Plain : public Component {};

// Records whether Construct came before Awake.
class Kitchen : public Injectable<Kitchen> {
public:
    Wallet* wallet = nullptr;
    int constructs = 0;
    bool constructedBeforeAwake = false;
    void Construct(Wallet& w) {
        wallet = &w;
        ++constructs;
        journal.push_back("Kitchen.Construct");
    }
    // Awake reads the count once: 1 means Construct ran exactly one time before it, while 0 or 2
    // leaves the flag false.
    void Awake() override { constructedBeforeAwake = constructs == 1; }
};

// A derived component: the base's Construct runs first, then its own.
class FishKitchen : public Injectable<FishKitchen, Kitchen> {
public:
    Save* save = nullptr;
    void Construct(Save& s) {
        save = &s;
        journal.push_back("FishKitchen.Construct");
    }
};

// Derived without an own Construct: the base's still runs, once.
class SmallKitchen : public Injectable<SmallKitchen, Kitchen> {};

// Two services that name each other: both exist, so this is no cycle.
class CafeService;
class PlayerService : public Injectable<PlayerService> {
public:
    CafeService* cafe = nullptr;
    void Construct(CafeService& c) { cafe = &c; }
};
class CafeService : public Injectable<CafeService> {
public:
    PlayerService* player = nullptr;
    void Construct(PlayerService& p) { player = &p; }
};

struct Unbound {};
class Needy : public Injectable<Needy> {
public:
    void Construct(Unbound&) {}
};

// Haptics and sound are optional: a component plays without them. Only declared here, as a
// component's header would: the container does not need to see them whole.
class Haptics;
struct Sound {};
class Marker : public Injectable<Marker> {
public:
    Save* save = nullptr;
    // Starts as a non-null marker that is never dereferenced. Finding null afterwards proves that
    // Construct was given null, which a null start value could not show.
    Haptics* haptics = reinterpret_cast<Haptics*>(1);
    Sound* sound = nullptr;
    // The parameter kind states the need: a reference must have a binding, a pointer receives null
    // when there is none.
    void Construct(Save& s, Haptics* h, Sound* so) {
        save = &s;
        haptics = h;
        sound = so;
    }
};
// A plain service with an optional collaborator in its constructor.
struct Feedback {
    Sound* sound;
    explicit Feedback(Sound* s) : sound(s) {}
};

class InjectionTest : public ::testing::Test {
protected:
    // GoogleTest makes a new fixture for each test, so save and tw start fresh, but the journal
    // has to be cleared by hand.
    void SetUp() override { journal.clear(); }
    TestSupport::TestWorld tw;
    Save save;
};

// Follows one chain through three levels: AudioService asks for Wallet, Wallet for StorageService,
// and StorageService for the bound Save. The journal lists them in reverse, deepest need first.
TEST_F(InjectionTest, ComponentBindingsAreWiredAtStartBeforeServicesThatNeedThem) {
    GameObject* installer = tw.Create("ProjectInstaller");
    GameObject* audioObject = tw.Create("Audio", &installer->GetTransform());
    // Created before Storage, so it comes earlier among the children and a search that ignored the
    // active state could pick it.
    GameObject* inactive = tw.Create("Spare", &installer->GetTransform());
    GameObject* storageObject = tw.Create("Storage", &installer->GetTransform());
    inactive->AddComponent<StorageService>();  // on an inactive child: not the one to bind
    inactive->SetActive(false);
    auto* storage = storageObject->AddComponent<StorageService>();
    audioObject->AddComponent<AudioService>();

    Container app;
    app.BindInstance(save);
    app.BindComponent<AudioService>(*installer);
    app.Bind<Wallet>().Lazy();
    app.BindComponent<StorageService>(*installer);
    app.Start();

    EXPECT_EQ(&app.Resolve<StorageService>(), storage);
    // Audio comes first in binding order; its Wallet needs the storage, which is wired before the Wallet reads it.
    EXPECT_EQ(journal, (std::vector<std::string>{"StorageService.Construct", "Wallet", "AudioService.Construct"}));
    EXPECT_EQ(app.Resolve<Wallet>().coins, 40);
    EXPECT_FALSE(inactive->GetComponent<StorageService>()->IsInjected());
}

TEST_F(InjectionTest, ComponentBindingWithoutTheComponentNamesTypeAndObject) {
    GameObject* installer = tw.Create("CaffeInstaller");
    GameObject* hidden = tw.Create("Hidden", &installer->GetTransform());
    hidden->AddComponent<CafeService>();
    hidden->SetActive(false);
    Container scene;
    try {
        scene.BindComponent<CafeService>(*installer);
        // Reached only if nothing was thrown; without it a missing error would let the test pass.
        ADD_FAILURE() << "no error";
    } catch (const ContainerError& error) {
        EXPECT_STREQ(error.what(), "No DiComponentTests::CafeService on 'CaffeInstaller' or its active children to bind");
    }
}

TEST_F(InjectionTest, InjectGameObjectWiresEveryComponentOfTheTreeOnce) {
    Container scene;
    scene.BindInstance(save);
    scene.Bind<Wallet>();
    StorageService storage;  // not in the tree; only here so Wallet can be built
    save.coins = 5;
    scene.BindInstance(storage);
    scene.Start();

    GameObject* root = tw.Create("Cafe");
    GameObject* child = tw.Create("Kitchens", &root->GetTransform());
    GameObject* grandChild = tw.Create("Closed", &child->GetTransform());
    auto* kitchen = root->AddComponent<Kitchen>();
    root->AddComponent<Plain>();
    auto* fishKitchen = child->AddComponent<FishKitchen>();
    auto* smallKitchen = grandChild->AddComponent<SmallKitchen>();
    grandChild->SetActive(false);

    // Drops what was recorded up to and including Start(), where the Wallet was built, so the list
    // below holds component wiring alone.
    journal.clear();
    scene.InjectGameObject(*root);
    // The second pass must find everything wired and do nothing; otherwise the counts would be 2
    // and the journal twice as long.
    scene.InjectGameObject(*root);
    EXPECT_EQ(kitchen->constructs, 1);
    EXPECT_EQ(fishKitchen->constructs, 1);
    EXPECT_EQ(smallKitchen->constructs, 1) << "inactive objects are wired too";
    EXPECT_EQ(fishKitchen->save, &save);
    EXPECT_EQ(fishKitchen->wallet, &scene.Resolve<Wallet>());
    // Parents come before children. The first entry is the root's Kitchen, the next two are
    // FishKitchen's base and own Construct, and the last is SmallKitchen's inherited one.
    EXPECT_EQ(journal, (std::vector<std::string>{"Kitchen.Construct", "Kitchen.Construct", "FishKitchen.Construct",
                                                 "Kitchen.Construct"}));
}

// Both components already exist before the container starts, so each can receive a reference to
// the other even if that other is not wired yet.
TEST_F(InjectionTest, ComponentsThatNameEachOtherAreNoCycle) {
    GameObject* installer = tw.Create("Installer");
    auto* player = installer->AddComponent<PlayerService>();
    auto* cafe = installer->AddComponent<CafeService>();
    Container scene;
    scene.BindComponent<PlayerService>(*installer);
    scene.BindComponent<CafeService>(*installer);
    scene.Start();
    EXPECT_EQ(player->cafe, cafe);
    EXPECT_EQ(cafe->player, player);
}

TEST_F(InjectionTest, MissingCollaboratorOfAComponentNamesTheComponent) {
    GameObject* root = tw.Create("Root");
    root->AddComponent<Needy>();
    Container scene;
    try {
        scene.InjectGameObject(*root);
        ADD_FAILURE() << "no error";
    } catch (const ContainerError& error) {
        EXPECT_STREQ(error.what(),
                     "No binding for DiComponentTests::Unbound (requested by DiComponentTests::Needy.Construct)");
    }
    EXPECT_FALSE(root->GetComponent<Needy>()->IsInjected());
}

TEST_F(InjectionTest, PointerCollaboratorsAreOptionalAndReferencesRequired) {
    Sound sound;
    struct Case {
        bool bindSave;
        bool bindSound;
    };
    for (Case c : {Case{true, true}, Case{true, false}, Case{false, true}}) {
        // Labels a failure with two digits: 10 means Save bound and Sound not.
        SCOPED_TRACE(std::to_string(c.bindSave) + std::to_string(c.bindSound));
        auto* marker = tw.Create("Marker")->AddComponent<Marker>();
        Container scene;
        if (c.bindSave) scene.BindInstance(save);
        if (c.bindSound) scene.BindInstance(sound);
        scene.Bind<Feedback>();
        if (!c.bindSave) {
            EXPECT_THROW(scene.Inject(*marker), ContainerError) << "a reference is required";
            EXPECT_FALSE(marker->IsInjected());
            continue;
        }
        scene.Start();
        scene.Inject(*marker);
        EXPECT_EQ(marker->save, &save);
        EXPECT_EQ(marker->haptics, nullptr) << "nothing bound: none";
        EXPECT_EQ(marker->sound, c.bindSound ? &sound : nullptr);
        EXPECT_EQ(scene.Resolve<Feedback>().sound, c.bindSound ? &sound : nullptr);
    }
}

TEST_F(InjectionTest, DestroyedBoundComponentIsAnError) {
    GameObject* installer = tw.Create("Installer");
    GameObject* child = tw.Create("Storage", &installer->GetTransform());
    child->AddComponent<StorageService>();
    Container app;
    app.BindInstance(save);
    app.BindComponent<StorageService>(*installer);
    // Lazy matters: the wallet must still be unbuilt after Start(), so that resolving it later has
    // to reach for the destroyed storage.
    app.Bind<Wallet>().Lazy();
    app.Start();
    tw.World().Destroy(child);
    tw.Step();
    EXPECT_THROW(app.Resolve<Wallet>(), ContainerError);
}

// A plain service and a component that need each other: the service cannot exist yet.
struct Reception;
class Queue : public Injectable<Queue> {
public:
    void Construct(Reception&) {}
};
struct Reception {
    // Needs a Queue that is already wired, while Queue.Construct needs a finished Reception, so
    // neither can come first. Two components avoid this because both objects exist beforehand.
    explicit Reception(Queue&) {}
};

TEST_F(InjectionTest, CycleThroughAComponentNamesTheChain) {
    GameObject* installer = tw.Create("Installer");
    installer->AddComponent<Queue>();
    Container scene;
    // Bound first, so the reported chain begins with Reception. The chain ends on the type it
    // started from, and a step through a component carries the .Construct suffix.
    scene.Bind<Reception>();
    scene.BindComponent<Queue>(*installer);
    try {
        scene.Start();
        ADD_FAILURE() << "no error";
    } catch (const ContainerError& error) {
        EXPECT_STREQ(error.what(),
                     "Dependency cycle: DiComponentTests::Reception -> DiComponentTests::Queue.Construct -> "
                     "DiComponentTests::Reception");
    }
}

TEST_F(InjectionTest, SceneInjectionWiresThatScenesComponentsOnly) {
    Engine::World& world = tw.World();
    GameObject* persistent = tw.Create("App");
    auto* appKitchen = persistent->AddComponent<Kitchen>();
    world.DontDestroyOnLoad(persistent);

    StorageService storage;
    Container app;
    app.BindInstance(save);
    app.BindInstance(storage);
    app.Bind<Wallet>();
    app.Start();
    Kitchen* cafeKitchen = nullptr;
    Kitchen* closedKitchen = nullptr;
    // Runs inside LoadSceneNow and captures by reference, so app and both pointers have to live
    // until the load is over. The objects are created before InjectScene is called, so that they
    // are there to be wired.
    world.RegisterScene("Cafe", [&](Engine::World& w, Engine::Scene& s) {
        cafeKitchen = w.CreateGameObject("Kitchen")->AddComponent<Kitchen>();
        GameObject* closed = w.CreateGameObject("Closed");
        closedKitchen = closed->AddComponent<Kitchen>();
        closed->SetActive(false);
        // The scene container has no bindings of its own; the wallet is found in its parent, app,
        // which is why the addresses match below.
        Container& scene = Container::CreateForScene(s, app);
        scene.Start();
        scene.InjectScene(w, s);
    });
    ASSERT_TRUE(world.LoadSceneNow("Cafe"));
    EXPECT_EQ(cafeKitchen->constructs, 1);
    EXPECT_EQ(closedKitchen->constructs, 1);
    EXPECT_EQ(cafeKitchen->wallet, &app.Resolve<Wallet>());
    EXPECT_EQ(appKitchen->constructs, 0) << "an object kept across scenes is not the scene's";
}

// Describes a root with a Kitchen and a child with a FishKitchen. As FishKitchen derives from
// Kitchen, a search for Kitchen finds two per copy.
Engine::Prefab KitchenPrefab() {
    return {"Kitchen", [](GameObject& root) {
                root.AddComponent<Kitchen>();
                GameObject* counter = root.GetWorld().CreateGameObject("Counter", &root.GetTransform());
                counter->AddComponent<FishKitchen>();
            }};
}

TEST_F(InjectionTest, FactoryCopiesAreInjectedBeforeAwake) {
    StorageService storage;
    Container scene;
    scene.BindInstance(save);
    scene.BindInstance(storage);
    scene.Bind<Wallet>();
    scene.Start();

    GameObject* parent = tw.Create("Area");
    const Engine::Prefab prefab = KitchenPrefab();
    GameObject* first = scene.Instantiate(tw.World(), prefab, Engine::Vector3(1, 2, 3), Engine::Math::Identity,
                                          &parent->GetTransform());
    GameObject* second = scene.Instantiate(tw.World(), prefab);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    for (GameObject* copy : {first, second}) {
        EXPECT_TRUE(copy->ActiveInHierarchy());
        for (Kitchen* k : copy->GetComponentsInChildren<Kitchen>()) {
            EXPECT_TRUE(k->constructedBeforeAwake);
            EXPECT_EQ(k->wallet, &scene.Resolve<Wallet>());
        }
        // Guards the loop above, which would pass without checking anything if no kitchen were
        // found.
        EXPECT_EQ(copy->GetComponentsInChildren<Kitchen>().size(), 2u);
    }
    EXPECT_EQ(first->GetTransform().Parent(), &parent->GetTransform());
    EXPECT_FLOAT_EQ(first->GetTransform().Position().y, 2.0f);
}

TEST_F(InjectionTest, FactoryCopyThatCannotBeWiredIsRemoved) {
    Container scene;  // no Wallet: the kitchen cannot be wired
    const size_t before = tw.World().ObjectCount();
    EXPECT_THROW(scene.Instantiate(tw.World(), KitchenPrefab()), ContainerError);
    // Counted without a Step in between: the half-made copy has to be gone by the time the
    // exception arrives.
    EXPECT_EQ(tw.World().ObjectCount(), before);
    EXPECT_EQ(tw.World().Find("Kitchen"), nullptr);
}

}  // namespace DiComponentTests
