#pragma once

#include "engine/core/Math.h"

namespace Engine {

// A camera-facing dot in the world (particles): position, size in world units, colour.
struct PointSprite {
    Vector3 position;
    float size;
    Color color;
};

}  // namespace Engine
