#pragma once

namespace Content::Scripts::SO {

// Kinds of loot a defeated fish drops in the sea.
enum class ESeaResourceType : int {
    RawFish = 0,
    Pearl = 1,
    Oxygen = 2,
    Experience = 3,
};

}  // namespace Content::Scripts::SO
