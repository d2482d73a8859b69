#pragma once

#include "engine/core/Math.h"

namespace Engine {
class World;
class Canvas2D;
}  // namespace Engine

namespace App {

// A sunny seaside look to play with until the cafe scene exists: sand, water, a pier, tables,
// a waiter and a leaping fish, seen from a phone held upright.
class DemoScene {
public:
    static void Register(Engine::World& world);
    // A small interface layer over it (a coin counter, a progress fill, the joystick).
    static void DrawHud(Engine::Canvas2D& canvas, const Engine::Vector2& screen);
};

}  // namespace App
