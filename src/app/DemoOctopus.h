#pragma once

#include "engine/core/Math.h"

namespace Engine {
class World;
}  // namespace Engine

namespace App {

// The showcase's octopus boss: the boss model with its body and tentacle graphs, run through the
// fight on a loop: asleep, waking, hovering, two swings, beaten, and asleep again.
// `rotationY` turns it to face the showcase's camera.
void AddDemoOctopus(Engine::World& world, const Engine::Vector3& position, float rotationY, float size);

}  // namespace App
