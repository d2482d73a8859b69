/*
 * Draws every random value from one shared Mersenne Twister through Next. The results for a seed
 * therefore depend on the order and number of calls, and an added draw shifts all later ones. The
 * circle and sphere functions retry until a point fits, so they use a varying number of draws.
 */
#include "engine/core/Random.h"

namespace Engine {
namespace {

struct RandomState {
    // Matches the engine's initial seed, so Seed() is right before any SetSeed.
    uint32_t seed = 5489u;
    std::mt19937 engine{5489u};
};

RandomState& State() {
    static RandomState s;
    return s;
}

}  // namespace

void Random::SetSeed(uint32_t seed) {
    State().seed = seed;
    State().engine.seed(seed);
}

uint32_t Random::Seed() { return State().seed; }
uint32_t Random::Next() { return State().engine(); }

// Library distributions differ between standard libraries; these formulas keep runs identical everywhere.
float Random::Value() { return static_cast<float>(Next() % 16777217u) / 16777216.0f; }
// Keeps the top 24 bits, which a float holds exactly, so the largest result stays below 1.
float Random::Value01() { return static_cast<float>(Next() >> 8) / 16777216.0f; }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened first, because the span from a very low to a very high int overflows int.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    uint64_t r = (static_cast<uint64_t>(Next()) << 32 | Next()) % span;
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(r));
}

Vector2 Random::InsideUnitCircle() {
    for (;;) {
        Vector2 p{Value() * 2.0f - 1.0f, Value() * 2.0f - 1.0f};
        if (Math::SqrMagnitude(p) <= 1.0f) return p;
    }
}

Vector3 Random::InsideUnitSphere() {
    for (;;) {
        Vector3 p{Value() * 2.0f - 1.0f, Value() * 2.0f - 1.0f, Value() * 2.0f - 1.0f};
        if (Math::SqrMagnitude(p) <= 1.0f) return p;
    }
}

Vector3 Random::OnUnitSphere() {
    for (;;) {
        Vector3 p = InsideUnitSphere();
        float m = Math::SqrMagnitude(p);
        // Very short vectors are redrawn, which keeps the division away from zero.
        if (m > 1e-4f) return p / std::sqrt(m);
    }
}

Quaternion Random::RotationUniform() {
    return Math::Euler(Value01() * 360.0f, Value01() * 360.0f, Value01() * 360.0f);
}

}  // namespace Engine
