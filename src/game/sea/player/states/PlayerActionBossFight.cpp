#include "game/sea/player/states/PlayerActionBossFight.h"

#include "game/sea/player/DiverBody.h"
#include "game/sea/player/PlayerSea.h"

namespace Content::Scripts::Sea::Player {

void PlayerActionBossFight::StartState() {
    PlayerActionBase::StartState();
    if (PlayerSea* diver = Machine())
        if (auto* body = diver->Body()) {
            body->Animator().EnableAimLayer(true);
            body->Animator().PlayBossFightBlend();
            body->Rig().EnableRig(true);
        }
}

void PlayerActionBossFight::ProcessState() {
    PlayerSea* diver = Machine();
    auto* body = diver ? diver->Body() : nullptr;
    if (!body) return;
    auto& movement = body->Movement();
    body->Animator().UpdateSwimDir(movement.Direction(), movement.AnimScale());
    body->Rig().UpdateAimTarget(targetPos);
    movement.MyInput();
    movement.Movement();
}

void PlayerActionBossFight::EndState() {
    PlayerActionBase::EndState();
    if (PlayerSea* diver = Machine())
        if (auto* body = diver->Body()) body->Animator().PlayDefaultBlend();
}

}  // namespace Content::Scripts::Sea::Player
