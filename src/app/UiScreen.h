#pragma once

#include "engine/core/Math.h"

namespace Engine {
class World;
}

namespace App {

// The UI's screen size, for the driver. Kept apart because the UI tree's headers and the
// renderer's cannot meet in one source (both name a class Engine::RichText).
class UiScreen {
public:
    static void Set(Engine::World& world, Engine::Vector2 pixels);
    static Engine::Vector2 Get(Engine::World& world);
};

}  // namespace App
