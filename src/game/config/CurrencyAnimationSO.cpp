/*
 * Fills the fly-out and fly-in settings from a configuration reader, one key per field, giving
 * each number a range and leaving the two eases to a shared helper.
 */
#include "game/config/CurrencyAnimationSO.h"

namespace Content::Scripts::SO {

void CurrencyAnimationSO::Read(Config::ConfigReader& r) {
    r.Read("FlyOutRadius", FlyOutRadius, Config::Range<float>{0.0f, 100.0f});
    // This range alone goes below zero: a height of -5 is accepted, a radius of -5 is not.
    r.Read("FlyOutHeight", FlyOutHeight, Config::Range<float>{-100.0f, 100.0f});
    r.Read("FlyOutDuration", FlyOutDuration, Config::Range<float>{0.0f, 10.0f});
    r.Read("FlyOutScale", FlyOutScale, Config::Range<float>{0.0f, 100.0f});
    Config::ReadEase(r, "FlyOutEase", FlyOutEase);
    r.Read("FlyInDuration", FlyInDuration, Config::Range<float>{0.0f, 10.0f});
    r.Read("FlyInScale", FlyInScale, Config::Range<float>{0.0f, 100.0f});
    Config::ReadEase(r, "FlyInEase", FlyInEase);
}

}  // namespace Content::Scripts::SO
