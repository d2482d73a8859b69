#pragma once

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <functional>
#include <memory>

namespace TestSupport {

// A world stepped with a fixed 1/60 s frame, so that every timing is exact in tests.
class TestWorld {
public:
    static constexpr float Dt = 1.0f / 60.0f;

    TestWorld();
    Engine::World& World() { return *world; }
    Engine::GameObject* Create(const char* name = "Object", Engine::Transform* parent = nullptr) {
        return world->CreateGameObject(name, parent);
    }
    // Everything goes and an empty world takes its place, as when the game is quit and started
    // again; a reference to the old World() is dead after this.
    void Restart();
    void Step(int frames = 1, float dt = Dt);
    // Steps whole frames until `seconds` of game time passed.
    void StepSeconds(double seconds, float dt = Dt);
    // Steps until the predicate holds or the frame limit is hit; returns the frames stepped, or -1.
    int StepUntil(const std::function<bool()>& predicate, int maxFrames = 100000, float dt = Dt);

private:
    std::unique_ptr<Engine::World> world;
};

}  // namespace TestSupport
