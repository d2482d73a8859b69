#include "game/cafe/passive/PassiveCafeConfig.h"

namespace Content::Scripts::SO {

// The ranges keep one batch within a few thousand dishes at the last level, far from any
// integer limit, and never negative.
void PassiveCafeConfig::Read(Config::ConfigReader& r) {
    using Config::Range;
    r.Read("CookCapacity", CookCapacity, Range<int>{0, 100});
    r.Read("PassiveCookSpeed", PassiveCookSpeed, Range<float>{0.0f, 100.0f});
    r.Read("PassiveScale", PassiveScale, Range<float>{0.0f, 100.0f});
    r.Read("PassiveWaiterScale", PassiveWaiterScale, Range<float>{0.0f, 100.0f});
    r.Read("WaiterScale", WaiterScale, Range<float>{0.0f, 100.0f});
    r.Read("PassiveWaiterSpeedScale", PassiveWaiterSpeedScale, Range<float>{0.0f, 100.0f});
    r.Read("DishPassivePriceMod", DishPassivePriceMod, Range<float>{0.0f, 10.0f});
    r.Read("ReceptionPassiveMod", ReceptionPassiveMod, Range<float>{0.0f, 10.0f});
}

}  // namespace Content::Scripts::SO
