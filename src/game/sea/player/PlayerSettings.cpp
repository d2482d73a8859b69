/*
 * Reads the diver's tuning from config by field name, with an allowed range for each plain number.
 */
#include "game/sea/player/PlayerSettings.h"

#include "game/config/ConfigReader.h"

namespace Content::Scripts::Sea::Player {

void PlayerSettings::Values::Read(Config::ConfigReader& r) {
    constexpr Config::Range<float> Rate{0.0f, 100.0f};  // 1/s
    r.Read("FollowSpeed", FollowSpeed, Rate);
    r.Read("FollowOffset", FollowOffset, Config::Range<float>{0.0f, 20.0f});
    r.Read("RotateSpeed", RotateSpeed, Rate);
    r.Read("TargetRotateSpeed", TargetRotateSpeed, Rate);
    // No range is given here because RotateBlend::Read bounds its own angles.
    r.Read("RotateBlend", RotateBlend);
    r.Read("IdleTargetChangeSpeed", IdleTargetChangeSpeed, Rate);
    r.Read("AimTargetChangeSpeed", AimTargetChangeSpeed, Rate);
}

}  // namespace Content::Scripts::Sea::Player
