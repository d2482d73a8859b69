/*
 * Holds the fish in place for a countdown while it turns to the diver and keeps updating the dash
 * target. The way it ends decides what follows: with the diver marked as found the state machine
 * starts the ram, without it the fish returns to alert wandering.
 */
#include "game/sea/fish/states/FishActionPrepare.h"

#include "engine/core/Time.h"
#include "game/sea/fish/Fish.h"
#include "game/sea/fish/FishBar.h"
#include "game/sea/fish/FishSettings.h"
#include "game/sea/fish/FishPrey.h"

namespace Content::Scripts::Sea::Fish {

void FishActionPrepare::StartState() {
    FishActionBase::StartState();
    Fish& fish = *Machine();
    curTime = fish.GetFishSettings().PrepareAttackTime();
    playerSea = fish.GetFishFind().PlayerSea();
    fish.GetFishAnimator().PlayPrepare();
    fish.GetFishMovement().ResetVelocity();
}

void FishActionPrepare::ProcessState() {
    Fish& fish = *Machine();
    FishMovement& movement = fish.GetFishMovement();
    // Fetched again each frame, because the diver can disappear during the wind-up.
    playerSea = fish.GetFishFind().PlayerSea();
    if (!playerSea) {
        // Nobody left to ram (the diver is gone): back to wandering.
        fish.GetFishFind().ResetPlayerFind();
        EndState();
        return;
    }
    const Engine::Vector3 diver = playerSea->PreyTransform().Position();
    // Runs during the countdown too, so the target is current when the dash starts.
    const bool clear = movement.UpdateAttackTarget(diver);
    if (curTime > 0.0f) {
        curTime -= Engine::Time::DeltaTime();
    } else if (clear) {
        fish.GetFishFind().SetPlayerFind();
        EndState();
    }
    movement.PrepareRotate(diver);
}

}  // namespace Content::Scripts::Sea::Fish
