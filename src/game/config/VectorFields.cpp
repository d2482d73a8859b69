/*
 * Reads a fixed-length list of numbers from config into a vector, checking the count and then each
 * number in one shared helper.
 */
#include "game/config/VectorFields.h"

#include <fmt/format.h>

#include <vector>

namespace Content::Scripts::Config {

namespace {

std::vector<float> ReadNumbers(ConfigReader& r, std::string_view key, size_t count, const char* shape,
                               Range<float> range) {
    std::vector<float> v;
    r.Read(key, v);
    if (v.size() != count) r.Fail(key, fmt::format("expected {} numbers {}, found {}", count, shape, v.size()));
    // Both ends of the range are allowed: with -10 to 10, a 10 passes and 10.5 fails.
    for (float f : v)
        if (f < range.min || f > range.max)
            r.Fail(key, fmt::format("expected numbers from {} to {}, found {}", range.min, range.max, f));
    return v;
}

}  // namespace

void ReadVector(ConfigReader& r, std::string_view key, Engine::Vector2& out, Range<float> range) {
    // The indexing below relies on ReadNumbers rejecting a list of another length.
    const std::vector<float> v = ReadNumbers(r, key, 2, "[x, y]", range);
    out = {v[0], v[1]};
}

void ReadVector(ConfigReader& r, std::string_view key, Engine::Vector3& out, Range<float> range) {
    const std::vector<float> v = ReadNumbers(r, key, 3, "[x, y, z]", range);
    out = {v[0], v[1], v[2]};
}

}  // namespace Content::Scripts::Config
