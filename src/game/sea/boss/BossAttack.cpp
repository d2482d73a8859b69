/*
 * Aims and fires the boss's projectiles. UpdateAttackTarget stores an aim point that Shoot later
 * reads, so a shot goes where the diver was at the last update. Shoot borrows a bullet from the
 * pool for its kind and starts it with the speed, damage and lifetime the settings give for that
 * kind.
 */
#include "game/sea/boss/BossAttack.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/sea/boss/BossSettings.h"
#include "game/sea/boss/EnemyBullet.h"
#include "game/sea/player/PlayerSea.h"
#include "game/sea/pools/SeaPoolService.h"

namespace Content::Scripts::Sea::Boss {

namespace {
Engine::GameObject* ObjectOf(Engine::Transform* t) { return t ? &t->GetGameObject() : nullptr; }
}  // namespace

void BossAttack::SetData(const Parts& parts) {
    spawnPoint = Engine::Ref<Engine::GameObject>(ObjectOf(parts.spawnPoint));
    shootPoint = Engine::Ref<Engine::GameObject>(ObjectOf(parts.shootPoint));
}

void BossAttack::Init(Player::PlayerSea* diver, const BossSettings* settings, Services::Sea::SeaPoolService* pools) {
    playerSea = Engine::Ref<Player::PlayerSea>(diver);
    bossSettings = settings;
    seaPoolService = pools;
}

Engine::Vector3 BossAttack::SpawnPosition() const {
    return spawnPoint ? spawnPoint->GetTransform().Position() : Engine::Vector3{0.0f};
}

Engine::Vector3 BossAttack::ShootPosition() const {
    // Without a launch point the shot leaves from the spawn point, and without that one either,
    // from the world origin.
    return shootPoint ? shootPoint->GetTransform().Position() : SpawnPosition();
}

void BossAttack::UpdateAttackTarget() {
    Player::PlayerSea* diver = playerSea.Get();
    // With no diver the previous aim point stays in force.
    if (!diver) return;
    const Engine::Vector3 at = diver->GetTransform().Position();
    // Launching from (0,0,0) at a diver at (10,0,0) gives the direction (1,0,0) and an aim point
    // of (40,0,0), so the bullet flies on through the diver's position instead of stopping there.
    const Engine::Vector3 line = at - ShootPosition();
    // A diver right on the launch point gives no line: aim at the diver itself.
    target = Engine::Math::SqrMagnitude(line) > 1e-12f ? at + Engine::Math::Normalized(line) * AimBeyond : at;
}

void BossAttack::Shoot(bool isChaseBullet) {
    if (!seaPoolService || !bossSettings) return;
    EnemyBullet* bullet = nullptr;
    if (isChaseBullet) {
        if (auto* pool = seaPoolService->PoolOctoBossChaseBullet()) bullet = pool->GetFreeElement();
    } else if (auto* pool = seaPoolService->PoolOctoBossBullet()) {
        bullet = pool->GetFreeElement();
    }
    // A missing pool, or one that hands out no bullet, skips this shot without any other effect.
    if (!bullet) return;
    const BossSettings& s = *bossSettings;
    if (isChaseBullet)
        bullet->Init(SpawnPosition(), ShootPosition(), target, s.ProjectileChaseSpeed(), s.ProjectileChaseDamage(),
                     s.ProjectileChaseLifeTime(), playerSea.Get());
    else
        bullet->Init(SpawnPosition(), ShootPosition(), target, s.ProjectileSpeed(), s.ProjectileDamage(),
                     s.ProjectileLifeTime(), playerSea.Get());
}

}  // namespace Content::Scripts::Sea::Boss
