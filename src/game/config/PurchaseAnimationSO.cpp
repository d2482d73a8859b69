/*
 * Reads the punch settings; only the duration has no fallback, while the others take the class's
 * Default constants, which also initialise the fields.
 */
#include "game/config/PurchaseAnimationSO.h"

namespace Content::Scripts::SO {

void PurchaseAnimationSO::Read(Config::ConfigReader& r) {
    r.Read("Duration", Duration, Config::Range<float>{0.0f, 10.0f});
    r.ReadOr("Vibrato", Vibrato, DefaultVibrato, Config::Range<int>{0, 100});
    r.ReadOr("Elasticty", Elasticty, DefaultElasticty, Config::Range<float>{0.0f, 1.0f});
    Config::ReadEase(r, "TweenEase", TweenEase, DefaultTweenEase);
}

}  // namespace Content::Scripts::SO
