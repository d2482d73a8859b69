#pragma once

#include "engine/core/Math.h"

namespace Engine {
class World;
}  // namespace Engine
namespace Content::Scripts::Sea::Boss {
struct OctoBossTemplateSO;
}

namespace App {

// The showcase's octopus boss: the boss model with the game's own body and tentacle graphs, run
// through the fight on a loop: asleep, waking, hovering, two swings, beaten, and asleep again.
// `rotationY` turns it to face the showcase's camera.
void AddDemoOctopus(Engine::World& world, const Engine::Vector3& position, float rotationY, float size,
                    const Content::Scripts::Sea::Boss::OctoBossTemplateSO& look);

}  // namespace App
