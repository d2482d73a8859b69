#include "support/TestWorld.h"

#include <cmath>

namespace TestSupport {

TestWorld::TestWorld() { Restart(); }

void TestWorld::Restart() {
    world.reset();  // the old world is gone before the new one exists, as between two runs of the game
    world = std::make_unique<Engine::World>();
    world->RegisterScene("Test", [](Engine::World&, Engine::Scene&) {});
    world->LoadSceneNow("Test");
}

void TestWorld::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) world->Step(dt);
}

void TestWorld::StepSeconds(double seconds, float dt) {
    int frames = static_cast<int>(std::llround(seconds / dt));
    Step(frames, dt);
}

int TestWorld::StepUntil(const std::function<bool()>& predicate, int maxFrames, float dt) {
    for (int i = 0; i < maxFrames; ++i) {
        if (predicate()) return i;
        world->Step(dt);
    }
    return predicate() ? maxFrames : -1;
}

}  // namespace TestSupport
