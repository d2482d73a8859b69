#include "game/sea/player/states/PlayerActionAim.h"

#include "game/sea/player/DiverBody.h"
#include "game/sea/player/PlayerSea.h"
#include "game/sea/player/PlayerSeaTargeting.h"

namespace Content::Scripts::Sea::Player {

void PlayerActionAim::StartState() {
    PlayerActionBase::StartState();
    if (PlayerSea* diver = Machine())
        if (auto* body = diver->Body()) {
            body->Animator().EnableAimLayer(true);
            body->Rig().EnableRig(true);
        }
}

void PlayerActionAim::ProcessState() {
    PlayerSea* diver = Machine();
    if (!diver) return;
    auto* body = diver->Body();
    // 1. Obstacles play no part once a fish is the target. (The weapon's look and shot come with it.)
    PlayerSeaTargeting* find = diver->PlayerFind();
    if (find && find->HasFish(false)) {
        targetPos = find->TargetPosition();
        if (body) {
            body->Movement().RotateDir(targetPos);
            body->Follow().UpdatePointAim(targetPos);
        }
    } else {
        EndState();
    }
    if (!body) return;
    auto& movement = body->Movement();
    // 2. to 4. The last aimed point when the fish was lost this frame.
    body->Animator().UpdateSwimDir(movement.Direction(), movement.AnimScale());
    body->Rig().UpdateAimTarget(targetPos);
    movement.MyInput();
    movement.Movement();
}

}  // namespace Content::Scripts::Sea::Player
