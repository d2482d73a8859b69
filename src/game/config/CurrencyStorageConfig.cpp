#include "game/config/CurrencyStorageConfig.h"

namespace Content::Scripts::SO {

void CurrencyStorageConfig::Read(Config::ConfigReader& r) {
    // Depositors divide by the modifier: zero would divide by zero.
    r.Read("VisualsAmountModifier", VisualsAmountModifier, Config::Range<int>{1, 1000000});
    r.Read("HapticsAmount", HapticsAmount, Config::Range<int>{0, 100});
    r.Read("HapticDelay", HapticDelay, Config::Range<float>{0.0f, 10.0f});
}

}  // namespace Content::Scripts::SO
