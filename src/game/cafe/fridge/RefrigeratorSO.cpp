/*
 * Loads the refrigerator's tuning from a config reader, one key per field, each passed with the
 * range meant for it.
 */
#include "game/cafe/fridge/RefrigeratorSO.h"

namespace Content::Scripts::SO {

void RefrigeratorSO::Read(Config::ConfigReader& r) {
    using Config::Range;
    // A filling cycle of no time would pour every frame; the shows stay short enough to follow.
    r.Read("receivingDelay", receivingDelay, Range<float>{0.05f, 5.0f});
    // The range starts at 1 because a filling step allowed to move 0 fish would never fill
    // anything.
    r.Read("capacity", capacity, Range<int>{1, 100000});
    r.Read("yOffset", yOffset, Range<float>{0.0f, 5.0f});
    r.Read("jumpSpeed", jumpSpeed, Range<float>{0.01f, 3.0f});
    r.Read("delayBetweenItems", delayBetweenItems, Range<float>{0.0f, 3.0f});
    // Zero is in range here, unlike for capacity: this counts the fish shown, not the fish moved.
    r.Read("itemsCount", itemsCount, Range<int>{0, 50});
    r.Read("jumpForce", jumpForce, Range<float>{0.0f, 10.0f});
    r.Read("outJumpSpeed", outJumpSpeed, Range<float>{0.01f, 3.0f});
    r.Read("outDelayBetweenItems", outDelayBetweenItems, Range<float>{0.0f, 3.0f});
    r.Read("outJumpForce", outJumpForce, Range<float>{0.0f, 10.0f});
    r.Read("hapticAmount", hapticAmount, Range<int>{0, 50});
    r.Read("hapticDelay", hapticDelay, Range<float>{0.0f, 3.0f});
}

}  // namespace Content::Scripts::SO
