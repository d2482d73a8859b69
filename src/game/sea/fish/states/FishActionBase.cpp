/*
 * Splits wandering into choosing a point and swimming to it. The caller owns the flag: a refused
 * point leaves it false, so the next call tries again.
 */
#include "game/sea/fish/states/FishActionBase.h"

#include "game/sea/fish/Fish.h"

namespace Content::Scripts::Sea::Fish {

void WanderPoint(Fish& fish, bool& isPointChange, float nearDistance) {
    FishMovement& movement = fish.GetFishMovement();
    if (!isPointChange && movement.UpdateRandomTarget()) isPointChange = true;
    if (movement.CheckDistanceToTarget(nearDistance)) isPointChange = false;
}

void WanderMove(Fish& fish) {
    FishMovement& movement = fish.GetFishMovement();
    movement.MoveIdle();
    movement.Rotate();
}

}  // namespace Content::Scripts::Sea::Fish
