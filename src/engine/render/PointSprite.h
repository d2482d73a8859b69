#pragma once

#include "engine/core/Math.h"

namespace Engine {

class Texture;

// A camera-facing dot in the world (particles): position, size in world units, colour, and the
// picture drawn (none: the renderer's round point).
struct PointSprite {
    Vector3 position;
    float size;
    Color color;
    const Texture* texture = nullptr;
};

}  // namespace Engine
