#pragma once

#include "engine/core/Component.h"
#include "game/sea/player/RotateBlend.h"

namespace Content::Scripts::Sea::Player {

// The diver's tuning, set from the diver template's data: how fast the camera's follow point,
// the body's lean and the rig's look target ease toward where they want to be.
class PlayerSettings : public Engine::Component {
public:
    struct Values {
        float FollowSpeed = 3.0f;             // 1/s
        float FollowOffset = 2.0f;            // world units ahead in the steering direction
        float RotateSpeed = 6.0f;             // 1/s, free swimming and facing the boss
        float TargetRotateSpeed = 8.0f;       // 1/s, aiming at a fish
        Player::RotateBlend RotateBlend;         // the four lean poses
        float IdleTargetChangeSpeed = 4.0f;   // 1/s, look target while not aiming
        float AimTargetChangeSpeed = 12.0f;   // 1/s, look target while aiming

        void Read(Config::ConfigReader& r);
    };

    PlayerSettings() = default;
    explicit PlayerSettings(const Values& values) : values(values) {}

    float FollowSpeed() const { return values.FollowSpeed; }
    float FollowOffset() const { return values.FollowOffset; }
    float RotateSpeed() const { return values.RotateSpeed; }
    float TargetRotateSpeed() const { return values.TargetRotateSpeed; }
    const Player::RotateBlend& RotateBlend() const { return values.RotateBlend; }
    float IdleTargetChangeSpeed() const { return values.IdleTargetChangeSpeed; }
    float AimTargetChangeSpeed() const { return values.AimTargetChangeSpeed; }

    Values values;
};

}  // namespace Content::Scripts::Sea::Player
