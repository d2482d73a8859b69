#pragma once

namespace Content::Scripts::SO {

// Kinds of wallet resource; stored in the save as these integer values, so never renumber them.
enum class EResourceType : int {
    Money = 0,
    RawFish = 1,
    CookedFish = 2,
    Pearl = 3,
};

}  // namespace Content::Scripts::SO
