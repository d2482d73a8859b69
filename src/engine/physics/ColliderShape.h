#pragma once

#include "engine/core/Math.h"

namespace Engine {

// The world-space size of a collider's shape (after its object's scale), as the physics world builds it.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    Vector3 halfExtents{0.5f};  // box
    float radius = 0.5f;        // sphere, capsule
    float height = 2.0f;        // capsule, caps included
    int axis = 1;               // capsule: 0 X, 1 Y, 2 Z

    bool operator==(const ColliderShape&) const = default;
};

}  // namespace Engine
