/*
 * Runs the diver's part of the boss fight. StartState fetches the current boss and switches on the
 * aim layer, the fight blend and the rig; ProcessState then aims, shoots and swims, and EndState
 * restores the default blend. The boss is held through a Ref and resolved again on every
 * ProcessState call, so without one the aiming at it and the shooting are skipped while steering
 * goes on.
 */
#include "game/sea/player/states/PlayerActionBossFight.h"

#include "engine/core/Transform.h"
#include "game/sea/boss/Boss.h"
#include "game/sea/player/DiverBody.h"
#include "game/sea/player/PlayerSea.h"
#include "game/sea/player/PlayerSeaTargeting.h"
#include "game/sea/weapon/PlayerWeapon.h"

namespace Content::Scripts::Sea::Player {

void PlayerActionBossFight::StartState() {
    PlayerActionBase::StartState();
    PlayerSea* diver = Machine();
    if (!diver) return;
    PlayerSeaTargeting* find = diver->PlayerFind();
    boss = Engine::Ref<Boss::Boss>(find ? find->CurEnemyBoss() : nullptr);
    if (auto* body = diver->Body()) {
        body->Animator().EnableAimLayer(true);
        body->Animator().PlayBossFightBlend();
        body->Rig().EnableRig(true);
    }
}

void PlayerActionBossFight::ProcessState() {
    PlayerSea* diver = Machine();
    if (!diver) return;
    auto* body = diver->Body();
    if (Boss::Boss* target = boss.Get()) {
        targetPos = target->GetBossHealth().HitPoint();
        if (body) {
            const Engine::Transform* follow = target->FollowPoint();
            body->Follow().UpdatePointAim(follow ? follow->Position() : targetPos);
            body->Movement().RotateTarget(targetPos);
        }
        auto& weapon = diver->PlayerWeapon();
        weapon.WeaponLookAt(targetPos);
        weapon.UpdateShooting(targetPos, &target->GetBossHealth(), target);
    }
    if (!body) return;
    auto& movement = body->Movement();
    body->Animator().UpdateSwimDir(movement.Direction(), movement.AnimScale());
    // Outside the boss branch on purpose: with no boss to resolve, the rig keeps aiming at the
    // last stored hit point.
    body->Rig().UpdateAimTarget(targetPos);
    movement.MyInput();
    movement.Movement();
}

// The aim layer and the rig stay on here; PlayerActionMove::StartState switches them off.
void PlayerActionBossFight::EndState() {
    PlayerActionBase::EndState();
    if (PlayerSea* diver = Machine())
        if (auto* body = diver->Body()) body->Animator().PlayDefaultBlend();
}

}  // namespace Content::Scripts::Sea::Player
