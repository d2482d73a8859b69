/*
 * Reads the screens' settings, with a fallback and a permitted range for each number, while the
 * HUD layout has no fallback.
 */
#include "game/sea/ui/SeaScreensConfig.h"

namespace Content::Scripts::UI {

void SeaScreensConfig::Read(Config::ConfigReader& r) {
    r.Read("Hud", Hud);
    // The range reaches below zero, so the arrow can turn either way.
    r.ReadOr("ArrowSpeed", ArrowSpeed, 90.0f, Config::Range<float>{-720.0f, 720.0f});
    r.ReadOr("BannerPopDuration", BannerPopDuration, 0.5f, Config::Range<float>{0.0f, 5.0f});
    r.ReadOr("BannerHoldDuration", BannerHoldDuration, 1.5f, Config::Range<float>{0.0f, 10.0f});
    r.ReadOr("BurstFlightTime", BurstFlightTime, 0.7f, Config::Range<float>{0.05f, 5.0f});
    r.ReadOr("TransitionDuration", TransitionDuration, 0.15f, Config::Range<float>{0.0f, 5.0f});
}

}  // namespace Content::Scripts::UI
