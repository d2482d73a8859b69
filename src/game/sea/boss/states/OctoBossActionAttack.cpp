/*
 * Runs one volley as a hand-over between this state and the animator. StartState settles the kind,
 * shot count and swing speed and starts the first swing; ProcessState then alternates between
 * releasing a shot and starting the next swing. isStartAttack is true from a swing's start until
 * its shot leaves, so one swing cannot fire twice.
 */
#include "game/sea/boss/states/OctoBossActionAttack.h"

#include "engine/core/Random.h"
#include "game/sea/boss/BossSettings.h"
#include "game/sea/boss/OctoBoss.h"

namespace Content::Scripts::Sea::Boss {

void OctoBossActionAttack::StartState() {
    OctoBossActionBase::StartState();
    curProjectile = 0;
    OctoBoss* boss = Machine();
    const BossSettings* settings = boss ? boss->Settings() : nullptr;
    if (!settings) {
        // Zero equals the reset curProjectile, so the next ProcessState ends the volley.
        maxProjectile = 0;
        return;
    }
    const float roll = draw ? draw() : Engine::Random::Value();
    float speed = 1.0f;
    isAttackType2 = roll <= settings->ChanceAttackType2();
    if (isAttackType2) {
        maxProjectile = settings->ProjectileChaseCount().Random();
        speed = settings->AttackChaseAnimScale();
    } else {
        maxProjectile = settings->ProjectileCount().Random();
        speed = settings->AttackProjectileAnimScale();
    }
    boss->GetOctoAnimator().UpdateAttackScaler(speed);
    isStartAttack = true;
    boss->GetOctoAnimator().AttackAnim();
}

void OctoBossActionAttack::ProcessState() {
    OctoBoss* boss = Machine();
    if (!boss) return;
    OctoAnimator& animator = boss->GetOctoAnimator();
    // 1. The volley is over.
    if (curProjectile == maxProjectile) {
        // With a count of 3, this is reached on the first call after the third shot, without
        // waiting for that swing to complete.
        boss->GetBossAttack().ResetAttack();
        EndState();
        return;
    }
    // 2. The last swing is over: the next one.
    if (!isStartAttack && animator.IsAttackComplete()) {
        isStartAttack = true;
        animator.AttackAnim();
    }
    // 3. The swing lets go of its shot.
    if (animator.IsAttack() && isStartAttack) {
        curProjectile += 1;
        boss->GetBossAttack().Shoot(isAttackType2);
        isStartAttack = false;
    }
    // 4.
    boss->GetBossAttack().UpdateAttackTarget();
}

}  // namespace Content::Scripts::Sea::Boss
