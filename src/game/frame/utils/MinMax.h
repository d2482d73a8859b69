#pragma once

namespace Content::Scripts::Utils {

// A float range.
class MinMax {
public:
    MinMax() = default;
    MinMax(float min, float max) : Min(min), Max(max) {}

    // Uniform from Min to Max, both included.
    float Random() const;

    float Min = 0.0f;
    float Max = 0.0f;
};

}  // namespace Content::Scripts::Utils
