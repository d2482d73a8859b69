#include "game/sea/player/states/PlayerActionAim.h"

#include "game/sea/player/PlayerSea.h"
#include "game/sea/player/PlayerSeaTargeting.h"

namespace Content::Scripts::Sea::Player {

void PlayerActionAim::ProcessState() {
    PlayerSea* diver = Machine();
    if (!diver) return;
    // 1. Obstacles play no part once a fish is the target.
    PlayerSeaTargeting* find = diver->PlayerFind();
    if (find && find->HasFish(false)) targetPos = find->TargetPosition();
    else EndState();
}

}  // namespace Content::Scripts::Sea::Player
