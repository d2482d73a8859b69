/*
 * Runs the diver's aiming: while the target holds, its position steers the body's turn, the camera
 * point and the gun, and swimming goes on in the same frame. targetPos outlives the target, so the
 * rig still has a point to aim at when the fish is lost.
 */
#include "game/sea/player/states/PlayerActionAim.h"

#include "game/sea/player/DiverBody.h"
#include "game/sea/player/PlayerSea.h"
#include "game/sea/player/PlayerSeaTargeting.h"
#include "game/sea/fish/Fish.h"
#include "game/sea/weapon/PlayerWeapon.h"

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
    // 1. Obstacles play no part once a fish is the target.
    PlayerSeaTargeting* find = diver->PlayerFind();
    if (find && find->HasFish(false)) {
        targetPos = find->TargetPosition();
        if (body) {
            body->Movement().RotateDir(targetPos);
            body->Follow().UpdatePointAim(targetPos);
        }
        auto& weapon = diver->PlayerWeapon();
        weapon.WeaponLookAt(targetPos);
        Fish::Fish* fish = find->CurEnemyFish();
        // The search may have no fish to give even now; the shot then gets the point alone, with
        // null for fish and health.
        weapon.UpdateShooting(targetPos, fish ? &fish->GetFishHealth() : nullptr, fish);
    } else {
        // There is no return here, so the diver still swims this frame.
        EndState();
    }
    // Without a body the gun has still been updated above; only animation, rig and swimming are
    // skipped.
    if (!body) return;
    auto& movement = body->Movement();
    // 2. to 4. The last aimed point when the fish was lost this frame.
    body->Animator().UpdateSwimDir(movement.Direction(), movement.AnimScale());
    body->Rig().UpdateAimTarget(targetPos);
    movement.MyInput();
    movement.Movement();
}

}  // namespace Content::Scripts::Sea::Player
