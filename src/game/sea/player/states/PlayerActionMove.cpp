#include "game/sea/player/states/PlayerActionMove.h"

#include "game/sea/player/PlayerSea.h"
#include "game/sea/player/PlayerSeaTargeting.h"

namespace Content::Scripts::Sea::Player {

void PlayerActionMove::ProcessState() {
    PlayerSea* diver = Machine();
    if (!diver) return;
    // 1. A confirmed fish ends free swimming; the machine starts aiming next frame.
    if (PlayerSeaTargeting* find = diver->PlayerFind(); find && find->FishFind()) EndState();
}

}  // namespace Content::Scripts::Sea::Player
