/*
 * Checks what a scene switch destroys and what it keeps, seen through a count of live services and
 * two coroutine counters, and that loading an unregistered scene fails with one logged error.
 */
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Counts its live instances in the caller's int, which shows when the scene lets go of it.
struct Service {
    int* alive;
    explicit Service(int* a) : alive(a) { ++*alive; }
    ~Service() { --*alive; }
};

struct Looper : Component {
    int* ticks;
    explicit Looper(int* t) : ticks(t) {}
    void Start() override { StartRoutine(Loop()); }
    Routine Loop() {
        for (;;) {
            // Counts first and then waits, so each frame the routine is alive adds one tick.
            ++*ticks;
            co_await NextFrame();
        }
    }
};

}  // namespace

TEST(SceneTest, SwitchDestroysSceneObjectsServicesAndRoutinesButKeepsPersistentOnes) {
    World world;
    int services = 0, sceneTicks = 0, appTicks = 0;
    world.RegisterScene("Cafe", [&](World& w, Scene& s) {
        s.Own(std::make_shared<Service>(&services));
        w.CreateGameObject("cafe object")->AddComponent<Looper>(&sceneTicks);
    });
    world.RegisterScene("Sea", [&](World& w, Scene&) { w.CreateGameObject("sea object"); });
    ASSERT_TRUE(world.LoadSceneNow("Cafe"));
    GameObject* app = world.CreateGameObject("app");
    app->AddComponent<Looper>(&appTicks);
    // Created while Cafe is active, but marked to outlast the switch.
    world.DontDestroyOnLoad(app);
    Ref<GameObject> cafeObject = world.Find("cafe object");
    world.Step(1.0f / 60);
    EXPECT_EQ(services, 1);
    ASSERT_TRUE(world.LoadScene("Sea"));
    EXPECT_EQ(world.ActiveSceneName(), "Cafe");  // switches at the end of the frame
    world.Step(1.0f / 60);
    EXPECT_EQ(world.ActiveSceneName(), "Sea");
    EXPECT_EQ(services, 0);
    EXPECT_TRUE(cafeObject == nullptr);
    // Taken after the switch, so the next step measures a single frame: nothing from the destroyed
    // scene's routine, one tick from the persistent one.
    int ticksAtSwitch = sceneTicks, appAtSwitch = appTicks;
    world.Step(1.0f / 60);
    EXPECT_EQ(sceneTicks, ticksAtSwitch);
    EXPECT_EQ(appTicks, appAtSwitch + 1);
    EXPECT_NE(world.Find("app"), nullptr);
    EXPECT_NE(world.Find("sea object"), nullptr);
}

TEST(SceneTest, UnknownSceneIsAnErrorNamingIt) {
    World world;
    LogCapture log;
    EXPECT_FALSE(world.LoadScene("Atlantis"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_NE(log.Lines()[0].text.find("\"Atlantis\""), std::string::npos);
}
