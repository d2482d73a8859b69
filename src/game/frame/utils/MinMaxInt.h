#pragma once

namespace Content::Scripts::Utils {

// An integer range.
class MinMaxInt {
public:
    MinMaxInt() = default;
    MinMaxInt(int min, int max) : Min(min), Max(max) {}

    // Uniform from Min included to Max excluded; Min when the range is empty.
    int Random() const;

    int Min = 0;
    int Max = 0;
};

}  // namespace Content::Scripts::Utils
