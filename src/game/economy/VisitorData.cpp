/*
 * Loads one level's visitor figures, bounding each number.
 */
#include "game/economy/VisitorData.h"

#include <string>

namespace Content::Scripts::SO {

void VisitorData::Read(Config::ConfigReader& r) {
    r.Read("minFood", minFood, Config::Range<int>{0, 1000});
    r.Read("maxFood", maxFood, Config::Range<int>{0, 1000});
    // Equal bounds pass: 3 and 3 order exactly 3, while minFood 3 with maxFood 2 fails.
    if (maxFood < minFood) r.Fail("maxFood", "expected at least minFood (" + std::to_string(minFood) + ")");
    r.Read("money", money, Config::Range<int>{0, 1000000000});
    r.Read("receptionReward", receptionReward, Config::Range<int>{0, 1000000000});
}

}  // namespace Content::Scripts::SO
