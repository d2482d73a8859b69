#include "game/sea/fish/states/FishActionEscape.h"

#include "game/sea/fish/Fish.h"
#include "game/sea/fish/FishPrey.h"

namespace Content::Scripts::Sea::Fish {

void FishActionEscape::StartState() {
    FishActionBase::StartState();
    playerSea = Machine()->GetFishFind().PlayerSea();
}

void FishActionEscape::ProcessState() {
    Fish& fish = *Machine();
    FishFind& find = fish.GetFishFind();
    // The registry's diver, not the one remembered: it may have gone since (the dive ended).
    if (find.HasPlayer()) {
        playerSea = find.PlayerSea();
        fish.GetFishMovement().UpdateEscapeTarget(playerSea->PreyTransform().Position());
    } else {
        find.ResetPlayerFind();
        EndState();
    }
    fish.GetFishMovement().MoveIdle();
    fish.GetFishMovement().Rotate();
}

}  // namespace Content::Scripts::Sea::Fish
