#include "game/sea/fish/states/FishActionChase.h"

#include "engine/core/Time.h"
#include "game/sea/fish/Fish.h"
#include "game/sea/fish/FishPrey.h"

namespace Content::Scripts::Sea::Fish {

void FishActionChase::StartState() {
    FishActionBase::StartState();
    chaseCd = MinChaseTime;
    playerSea = Machine()->GetFishFind().PlayerSea();
    Machine()->GetFishAnimator().PlayIdle();
}

void FishActionChase::ProcessState() {
    Fish& fish = *Machine();
    FishFind& find = fish.GetFishFind();
    FishMovement& movement = fish.GetFishMovement();
    playerSea = find.PlayerSea();
    if (playerSea) movement.UpdateChaseTarget(playerSea->PreyTransform().Position());
    if (find.IsBossFight()) {
        find.ResetPlayerFind();
        movement.ResetVelocity();
        EndState();
    } else if (chaseCd <= 0.0f) {
        // (A diver gone out of reach is given up, not rammed: the close check waits for one
        // that can be noticed.)
        if (movement.CheckDistanceToTarget(0.35f * fish.GetTransform().LocalScale().x)) {
            find.SetPlayerFind();
            EndState();
        }
    } else {
        chaseCd -= Engine::Time::DeltaTime();
    }
    movement.MoveChase();
    movement.Rotate();
}

}  // namespace Content::Scripts::Sea::Fish
