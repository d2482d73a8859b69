/*
 * Exercises the dependency injection container: binding types, building them from their
 * constructor parameters, resolving interfaces, factories and instances, and tearing them down.
 * Small services note their construction and destruction in a shared journal, which the fixture
 * clears before each test. Bindings come first; Start then builds the eager ones and closes the
 * container to new bindings, while lazy ones wait for their first request. The last tests link a
 * scene's container to a parent. Error tests compare message text, so the type names and their
 * namespace are part of the expected results.
 */
#include "engine/di/Container.h"

#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Engine::Container;
using Engine::ContainerError;

namespace DiTests {

std::vector<std::string> journal;

// A service that notes when it is built and when it goes.
template <int N>
struct Noted {
    std::string name;
    explicit Noted(std::string n) : name(std::move(n)) { journal.push_back(name); }
    ~Noted() { journal.push_back("~" + name); }
};

// The number only gives each service a base type of its own; nothing reads it.
struct Storage : Noted<0> {
    Storage() : Noted("Storage") {}
};
struct Wallet : Noted<1> {
    Storage& storage;
    explicit Wallet(Storage& s) : Noted("Wallet"), storage(s) {}
};
struct Experience : Noted<2> {
    Storage& storage;
    explicit Experience(Storage& s) : Noted("Experience"), storage(s) {}
};
// Eager, takes a lazy service: the lazy one is built first, on demand.
struct Saver : Noted<3> {
    Wallet& wallet;
    Experience& experience;
    Saver(Wallet& w, Experience& e) : Noted("Saver"), wallet(w), experience(e) {}
};
struct Unused : Noted<4> {
    Unused() : Noted("Unused") {}
};

struct IDisposable {
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};
struct ITicking {
    virtual ~ITicking() = default;
    virtual int Ticks() const = 0;
};
// Two interfaces, so the second sits at an offset inside the object.
struct Rewards : ITicking, IDisposable {
    int disposed = 0;
    int Ticks() const override { return 7; }
    void Dispose() override { ++disposed; }
};

struct IInput {
    virtual ~IInput() = default;
    virtual float Axis() const = 0;
};
struct MobileInput : IInput {
    float Axis() const override { return 0.5f; }
};
struct Mover {
    IInput& input;
    explicit Mover(IInput& i) : input(i) {}
};
struct Marker {
    IInput& input;
    // Takes a const reference where Mover takes a plain one, since both kinds of parameter must
    // resolve to the same service. The cast only lets both store the same type.
    explicit Marker(const IInput& i) : input(const_cast<IInput&>(i)) {}
};

// Needs something nobody binds.
struct Missing {};
struct NeedsMissing {
    explicit NeedsMissing(Missing&) {}
};
// One step further from the missing type, so that the error has a chain of two requesters to
// print.
struct Outer {
    explicit Outer(NeedsMissing&) {}
};

// Declared ahead because the types form a ring: A needs C, C needs B, and B needs A.
struct CycleC;
struct CycleA {
    explicit CycleA(CycleC&) {}
};
struct CycleB {
    explicit CycleB(CycleA&) {}
};
struct CycleC {
    explicit CycleC(CycleB&) {}
};

struct Settings {
    int level = 0;
};
// Copies the level while being built, which records whose Settings it was given.
struct UsesSettings {
    int level;
    explicit UsesSettings(Settings& s) : level(s.level) {}
};
// Asks for the container itself, which no test binds; it receives the container that builds it.
struct Factory {
    Container& container;
    explicit Factory(Container& c) : container(c) {}
};

class ContainerTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
};

TEST_F(ContainerTest, EagerBindingsStartInOrderAndLazyOnesOnFirstRequest) {
    {
        Container container;
        container.Bind<Storage>();
        // Bound before Wallet, the reverse of Saver's parameters, so the build order expected
        // below can only come from the constructor.
        container.Bind<Experience>().Lazy();
        container.Bind<Wallet>().Lazy();
        container.Bind<Saver>();
        container.Bind<Unused>().Lazy();
        EXPECT_TRUE(journal.empty()) << "nothing is built before Start";

        container.Start();
        // Saver's collaborators are built left to right (Wallet, then Experience), ahead of Saver.
        EXPECT_EQ(journal, (std::vector<std::string>{"Storage", "Wallet", "Experience", "Saver"}));

        Saver& saver = container.Resolve<Saver>();
        EXPECT_EQ(&saver.wallet, &container.Resolve<Wallet>());
        EXPECT_EQ(&saver.wallet.storage, &container.Resolve<Storage>());
        EXPECT_EQ(&saver.experience.storage, &saver.wallet.storage) << "single instance";

        // Two requests, but the count below must stay at one build.
        container.Resolve<Unused>();
        container.Resolve<Unused>();
        EXPECT_EQ(journal.back(), "Unused");
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "Unused"), 1);
        // Cleared before the container goes out of scope, so the journal then holds destructors
        // only.
        journal.clear();
    }
    // Gone in reverse creation order.
    EXPECT_EQ(journal, (std::vector<std::string>{"~Unused", "~Saver", "~Experience", "~Wallet", "~Storage"}));
}

TEST_F(ContainerTest, InterfaceBindingGivesEveryConsumerTheOneImplementation) {
    Container container;
    container.Bind<IInput, MobileInput>();
    container.Bind<Mover>();
    container.Bind<Marker>();
    container.Bind<Rewards>().AlsoAs<ITicking>().AlsoAs<IDisposable>();
    container.Start();

    EXPECT_EQ(&container.Resolve<Mover>().input, &container.Resolve<IInput>());
    EXPECT_EQ(&container.Resolve<Marker>().input, &container.Resolve<IInput>());
    EXPECT_FLOAT_EQ(container.Resolve<IInput>().Axis(), 0.5f);
    // An interface binding registers the interface only.
    EXPECT_EQ(container.TryResolve<MobileInput>(), nullptr);

    Rewards& rewards = container.Resolve<Rewards>();
    // The call goes through the second base. Without the right pointer adjustment it would not
    // reach the Rewards object properly, so both the counter and the address are checked.
    container.Resolve<IDisposable>().Dispose();
    EXPECT_EQ(rewards.disposed, 1);
    EXPECT_EQ(&container.Resolve<IDisposable>(), static_cast<IDisposable*>(&rewards));
    EXPECT_EQ(container.Resolve<ITicking>().Ticks(), 7);
}

TEST_F(ContainerTest, MissingBindingIsAnErrorNamingTheTypeAndWhoAskedForIt) {
    struct Case {
        const char* name;
        std::function<void(Container&)> bind;
        std::function<void(Container&)> act;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"direct", [](Container&) {}, [](Container& c) { c.Resolve<Wallet>(); }, "No binding for DiTests::Wallet"},
        {"at start",
         [](Container& c) {
             c.Bind<Outer>();
             // Being lazy, it is built only because Outer asks for it, which puts Outer first in
             // the reported path.
             c.Bind<NeedsMissing>().Lazy();
         },
         [](Container& c) { c.Start(); },
         "No binding for DiTests::Missing (requested by DiTests::Outer -> DiTests::NeedsMissing)"},
        {"interface", [](Container& c) { c.Bind<Mover>(); }, [](Container& c) { c.Start(); },
         "No binding for DiTests::IInput (requested by DiTests::Mover)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Container container;
        c.bind(container);
        try {
            c.act(container);
            // Reached only if nothing was thrown; without it, a case that raises no error would
            // pass.
            ADD_FAILURE() << "no error";
        } catch (const ContainerError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

TEST_F(ContainerTest, DependencyCycleIsAnErrorNamingTheChain) {
    Container container;
    // First in line but lazy, so Start enters the ring at the eager CycleA, and the reported chain
    // begins and ends there.
    container.Bind<CycleB>().Lazy();
    container.Bind<CycleA>();
    container.Bind<CycleC>().Lazy();
    try {
        container.Start();
        ADD_FAILURE() << "no error";
    } catch (const ContainerError& error) {
        EXPECT_STREQ(error.what(), "Dependency cycle: DiTests::CycleA -> DiTests::CycleC -> DiTests::CycleB -> DiTests::CycleA");
    }
    // Nothing was half built: asking again reports the same cycle rather than handing out garbage.
    EXPECT_THROW(container.Resolve<CycleB>(), ContainerError);
}

TEST_F(ContainerTest, CompositionMistakesAreErrors) {
    Container container;
    container.Bind<Storage>();
    EXPECT_THROW(container.Bind<Storage>(), ContainerError);
    // The alias already claims IDisposable, so the separate binding below must collide with it
    // just as with a full binding.
    container.Bind<Rewards>().AlsoAs<IDisposable>();
    try {
        container.Bind<IDisposable, Rewards>();
        ADD_FAILURE() << "no error";
    } catch (const ContainerError& error) {
        EXPECT_NE(std::string(error.what()).find("DiTests::IDisposable is bound twice"), std::string::npos) << error.what();
    }
    container.Start();
    // Rewards writes no journal entry, so a single "Storage" means that it was built once.
    EXPECT_EQ(journal, std::vector<std::string>{"Storage"}) << "the refused second binding left nothing behind";
    EXPECT_THROW(container.Bind<Unused>(), ContainerError) << "bindings close at Start";
    EXPECT_THROW(container.BindFactory<Unused>([](Container&) { return nullptr; }), ContainerError);
}

TEST_F(ContainerTest, FactoryBindingBuildsWhatTheConstructorCannotSay) {
    Container container;
    container.Bind<Storage>();
    int calls = 0;
    // The constructor needs a string that nobody binds, so the factory supplies it. The container
    // it is handed lets it resolve other services as well.
    container.BindFactory<Noted<9>>([&](Container& c) {
        ++calls;
        c.Resolve<Storage>();
        return std::make_unique<Noted<9>>("Custom");
    });
    // Lazy, so Start does not run it and the null comes to light only at the Resolve below.
    container.BindFactory<Unused>([](Container&) { return nullptr; }).Lazy();
    container.Start();
    EXPECT_EQ(container.Resolve<Noted<9>>().name, "Custom");
    // Start ran the factory, and the Resolve after it reused that instance.
    EXPECT_EQ(calls, 1);
    EXPECT_THROW(container.Resolve<Unused>(), ContainerError) << "a factory that makes nothing";
}

TEST_F(ContainerTest, SceneContainerFallsBackToItsParentAndCreatesInItsOwnScope) {
    Container app;
    Settings appSettings{1};
    app.BindInstance(appSettings);
    // Start leaves it unbuilt, so its first request comes through the scene's container. Level 1
    // or 2 then tells which Settings it was built from.
    app.Bind<UsesSettings>().Lazy();
    app.Bind<Storage>();
    app.Start();
    // Drops the parent's own "Storage" entry, leaving only what the scene's container builds and
    // destroys.
    journal.clear();
    {
        Container scene(&app);
        Settings sceneSettings{2};
        scene.BindInstance(sceneSettings);
        scene.Bind<Wallet>();
        scene.Bind<Factory>();
        scene.Start();
        EXPECT_EQ(&scene.Resolve<Wallet>().storage, &app.Resolve<Storage>());
        // The lazy application service is built by the application container, from its settings.
        EXPECT_EQ(scene.Resolve<UsesSettings>().level, 1);
        EXPECT_EQ(scene.Resolve<Settings>().level, 2) << "the scene's own binding shadows the parent's";
        // A service bound in the scene is handed the scene's container, not the parent's.
        EXPECT_EQ(&scene.Resolve<Factory>().container, &scene);
        EXPECT_EQ(app.TryResolve<Wallet>(), nullptr) << "the parent never sees the scene's bindings";
    }
    // There is no "~Storage": closing the scene's container leaves the parent's services alive.
    EXPECT_EQ(journal, (std::vector<std::string>{"Wallet", "~Wallet"}));
    EXPECT_NO_THROW(app.Resolve<Storage>());
}

TEST_F(ContainerTest, SceneContainerDiesWithItsScene) {
    Engine::World world;
    Container app;
    app.Bind<Storage>();
    app.Start();
    Container* sceneContainer = nullptr;
    world.RegisterScene("Cafe", [&](Engine::World&, Engine::Scene& scene) {
        // The scene keeps the container alive. The raw pointer is for looking at it while Cafe is
        // loaded and is not used after the switch.
        sceneContainer = &Container::CreateForScene(scene, app);
        sceneContainer->Bind<Wallet>();
        sceneContainer->Start();
    });
    world.RegisterScene("Sea", [](Engine::World&, Engine::Scene&) {});
    ASSERT_TRUE(world.LoadSceneNow("Cafe"));
    ASSERT_NE(sceneContainer, nullptr);
    EXPECT_EQ(sceneContainer->Parent(), &app);
    journal.clear();
    ASSERT_TRUE(world.LoadSceneNow("Sea"));
    // Wallet is gone by the time LoadSceneNow returns, while the application's Storage stays.
    EXPECT_EQ(journal, (std::vector<std::string>{"~Wallet"}));
}

}  // namespace DiTests
