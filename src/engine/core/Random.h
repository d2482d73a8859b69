#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <random>

namespace Engine {

// The one generator of the game. Everything random goes through it, so a seed replays a run.
class Random {
public:
    static void SetSeed(uint32_t seed);
    static uint32_t Seed();

    // [0, 1], both ends possible.
    static float Value();
    // [0, 1).
    static float Value01();
    // [min, max], both ends possible; the arguments may come in either order.
    static float Range(float min, float max);
    // [min, max) with the maximum excluded; returns min when max <= min.
    static int Range(int min, int maxExclusive);
    static Vector2 InsideUnitCircle();
    static Vector3 InsideUnitSphere();
    static Vector3 OnUnitSphere();
    static Quaternion RotationUniform();

    // Raw 32 random bits.
    static uint32_t Next();
};

}  // namespace Engine
