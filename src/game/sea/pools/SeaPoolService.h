#pragma once

#include "engine/core/World.h"
#include "engine/di/Injectable.h"
#include "game/frame/pool/PoolMono.h"
#include "game/sea/boss/EnemyBullet.h"
#include "game/sea/pools/ParticleEffect.h"
#include "game/sea/weapon/Bullet.h"

#include <memory>

namespace Content::Scripts::Services {
class AssetFactoryService;
}

namespace Content::Scripts::Services::Sea {

// The sea scene's pools of repeated objects, made from their templates when the service is wired:
// one ready element each, growing on demand, elements free again once they deactivate themselves.
// Copies go through the scene's factory, so a pooled object is wired like any other. The pools of
// harpoons and the boss's projectiles; the screen loot particles and oxygen bubbles join here
// with their templates.
//
//     if (auto* blood = pools.ParticleFishBloodPool()->GetFreeElement()) { place; blood->Activate(); }
class SeaPoolService : public Engine::Injectable<SeaPoolService> {
public:
    using EffectPool = Pool::PoolMono<Content::Scripts::Sea::Pools::ParticleEffect>;
    using HarpoonPool = Pool::PoolMono<Content::Scripts::Sea::Weapons::Bullet>;
    using BossBulletPool = Pool::PoolMono<Content::Scripts::Sea::Boss::EnemyBullet>;
    using BossChaseBulletPool = Pool::PoolMono<Content::Scripts::Sea::Boss::OctoChaseBullet>;
    // Harpoons made ready at the start: a few are in flight at once at the fastest fire rate.
    static constexpr int HarpoonCount = 5;
    // Boss projectiles made ready at the start: about two volleys' worth are out at once.
    static constexpr int BossBulletCount = 6;

    // Scene data: the effect templates (an unset one gives no pool, and its users show nothing).
    struct Templates {
        Engine::Prefab particleFishBlood;
        Engine::Prefab particleFireShoot;
        Engine::Prefab particleBossBlood;
        Engine::Prefab bullet;
        Engine::Prefab octoBossBullet;
        Engine::Prefab octoBossChaseBullet;
    };
    void SetTemplates(Templates value) { templates = std::move(value); }
    const Templates& GetTemplates() const { return templates; }

    void Construct(AssetFactoryService& factory);

    EffectPool* ParticleFishBloodPool() const { return fishBlood.get(); }
    EffectPool* ParticleFireShootPool() const { return fireShoot.get(); }
    EffectPool* ParticleBossBloodPool() const { return bossBlood.get(); }
    HarpoonPool* BulletPool() const { return bullets.get(); }
    BossBulletPool* OctoBossBulletPool() const { return bossBullets.get(); }
    BossChaseBulletPool* OctoBossChaseBulletPool() const { return bossChaseBullets.get(); }

private:
    Templates templates;
    std::unique_ptr<EffectPool> fishBlood;
    std::unique_ptr<EffectPool> fireShoot;
    std::unique_ptr<EffectPool> bossBlood;
    std::unique_ptr<HarpoonPool> bullets;
    std::unique_ptr<BossBulletPool> bossBullets;
    std::unique_ptr<BossChaseBulletPool> bossChaseBullets;
};

}  // namespace Content::Scripts::Services::Sea
