#pragma once

namespace Content::Scripts::Sea::Player {

// The diver's states: swimming freely, aiming at a fish, fighting the boss.
enum class EPlayerState { Move = 0, Aim = 1, BossFight = 2 };

}  // namespace Content::Scripts::Sea::Player
