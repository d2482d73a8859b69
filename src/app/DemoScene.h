#pragma once

#include "engine/core/Math.h"

#include <filesystem>
#include <string>

namespace Engine {
class World;
}  // namespace Engine

namespace App {

// A sunny seaside look to play with until the cafe scene exists: sand, water, a pier, tables,
// a waiter the joystick (or the arrow keys) walks about, a leaping fish that splashes, the octopus
// boss in the shallows going through its fight, and an interface layer (a coin counter, a level
// bar, coins flying into the counter), seen from a phone held upright. The interface layer's
// layout is read from `assets`/ui/DemoHud.json.
class DemoScene {
public:
    static void Register(Engine::World& world, std::filesystem::path assets);
    // One line describing what moved (the waiter, the splash, the coins), for comparing runs;
    // "no demo scene" when another scene is loaded.
    static std::string DescribeState(const Engine::World& world);
};

}  // namespace App
