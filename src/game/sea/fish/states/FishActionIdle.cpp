/*
 * Walks a peaceful fish between wander points and, once it notices the diver, marks the diver as
 * found before ending, since PeacefulFishStateMachine reads that mark to choose Escape.
 */
#include "game/sea/fish/states/FishActionIdle.h"

#include "game/sea/fish/Fish.h"

namespace Content::Scripts::Sea::Fish {

void FishActionIdle::StartState() {
    FishActionBase::StartState();
    isPointChange = false;
    Machine()->GetFishAnimator().PlayIdle();
}

void FishActionIdle::ProcessState() {
    Fish& fish = *Machine();
    if (fish.GetFishFind().HasPlayer()) {
        fish.GetFishFind().SetPlayerFind();
        EndState();
    }
    WanderPoint(fish, isPointChange, NearTarget);
    WanderMove(fish);
}

}  // namespace Content::Scripts::Sea::Fish
