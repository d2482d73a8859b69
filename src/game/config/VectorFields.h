#pragma once

#include "engine/core/Math.h"
#include "game/config/ConfigReader.h"

#include <string_view>

namespace Content::Scripts::Config {

// Points and sizes written as number lists, each number within `range`:
//
//   ReadVector(r, "Position", position, Range<float>{-10.0f, 10.0f});  // "Position": [0, 0, -1.4]
//
// A list of the wrong length or a number outside the range fails naming the key.
void ReadVector(ConfigReader& r, std::string_view key, Engine::Vector2& out, Range<float> range);
void ReadVector(ConfigReader& r, std::string_view key, Engine::Vector3& out, Range<float> range);

}  // namespace Content::Scripts::Config
