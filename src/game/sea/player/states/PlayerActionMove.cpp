#include "game/sea/player/states/PlayerActionMove.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/sea/player/DiverBody.h"
#include "game/sea/player/PlayerSea.h"
#include "game/sea/player/PlayerSeaTargeting.h"

namespace Content::Scripts::Sea::Player {

void PlayerActionMove::StartState() {
    PlayerActionBase::StartState();
    if (PlayerSea* diver = Machine())
        if (auto* body = diver->Body()) {
            body->Animator().EnableAimLayer(false);
            body->Rig().EnableRig(false);
        }
}

void PlayerActionMove::ProcessState() {
    PlayerSea* diver = Machine();
    if (!diver) return;
    // 1. A confirmed fish ends free swimming; the machine starts aiming next frame.
    if (PlayerSeaTargeting* find = diver->PlayerFind(); find && find->FishFind()) EndState();
    auto* body = diver->Body();
    if (!body) return;
    auto& movement = body->Movement();
    // 2. The eyes lead where the diver swam last frame, or look ahead when it is still.
    const Engine::Vector2 direction = movement.Direction();
    const bool still = direction.x * direction.x + direction.y * direction.y < 1e-10f;
    const Engine::Vector3 at = diver->GetTransform().Position() +
                               Engine::Vector3(-LookAhead * direction.x, LookAhead * direction.y, still ? LookForwardWhenStill : 0.0f);
    body->Rig().UpdateIdleTarget(at);
    // 3.
    movement.MyInput();
    movement.Movement();
    movement.Rotate();
    // 4. and 5.
    body->Follow().UpdatePointMove(movement.Direction());
    body->Animator().UpdateSwimDir(movement.Direction(), movement.AnimScale());
}

}  // namespace Content::Scripts::Sea::Player
