#pragma once

#include "engine/core/Math.h"

namespace Engine {

class Collider;

// The first collider a ray met. The collider pointer is valid for the frame the query ran in.
struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point{0.0f};
    // Surface normal at the point, facing the ray's origin side.
    Vector3 normal{0.0f};
    float distance = 0.0f;
};

}  // namespace Engine
