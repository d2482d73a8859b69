/*
 * Keys for registering fish behaviours: Idle and Escape for peaceful fish, the others for hunters.
 */
#pragma once

namespace Content::Scripts::Sea::Fish {

enum class EFishState : int {
    Idle = 0,
    Escape = 1,
    Prepare = 2,
    MoveAttack = 3,
    Chase = 4,
    IdleAlert = 5,
};

}  // namespace Content::Scripts::Sea::Fish
