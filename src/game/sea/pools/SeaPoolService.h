#pragma once

#include "engine/core/World.h"
#include "engine/di/Injectable.h"
#include "game/frame/pool/PoolMono.h"
#include "game/sea/boss/EnemyBullet.h"
#include "game/sea/oxygen/OxygenDrop.h"
#include "game/sea/pools/ParticleEffect.h"
#include "game/sea/ui/UiParticleDrop.h"
#include "game/sea/weapon/Bullet.h"

#include <memory>

namespace Content::Scripts::Services {
class AssetFactoryService;
}

namespace Content::Scripts::Services::Sea {

// The sea scene's pools of repeated objects, made from their templates when the service is wired:
// harpoons, the boss's two projectiles, the catch's screen particles, oxygen bubbles and three
// effects; one ready element each (a few harpoons), growing on demand, elements free again once
// they deactivate themselves. Copies go through the scene's factory, so a pooled object is wired
// like any other.
//
//     if (auto* blood = pools.ParticleFishBloodPool()->GetFreeElement()) { place; blood->Activate(); }
class SeaPoolService : public Engine::Injectable<SeaPoolService> {
public:
    using EffectPool = Pool::PoolMono<Content::Scripts::Sea::Pools::ParticleEffect>;
    using HarpoonPool = Pool::PoolMono<Content::Scripts::Sea::Weapons::Bullet>;
    using BossBulletPool = Pool::PoolMono<Content::Scripts::Sea::Boss::EnemyBullet>;
    using BossChaseBulletPool = Pool::PoolMono<Content::Scripts::Sea::Boss::OctoChaseBullet>;
    using ScreenParticlePool = Pool::PoolMono<Content::Scripts::UI::UiParticleDrop>;
    using BubblePool = Pool::PoolMono<Content::Scripts::Sea::Oxygen::OxygenDrop>;
    // Harpoons made ready at the start: a few are in flight at once at the fastest fire rate.
    static constexpr int HarpoonCount = 5;

    // Scene data: one template per pool (an unset one gives no pool, and its users show nothing).
    struct Templates {
        Engine::Prefab bullet;
        Engine::Prefab octoBossBullet;
        Engine::Prefab octoBossChaseBullet;
        Engine::Prefab uiParticleFish;
        Engine::Prefab uiParticlePearl;
        Engine::Prefab oxygenDrop;
        Engine::Prefab particleFishBlood;
        Engine::Prefab particleFireShoot;
        Engine::Prefab particleBossBlood;
    };
    void SetTemplates(Templates value) { templates = std::move(value); }
    const Templates& GetTemplates() const { return templates; }
    // For each content of the scene to add the templates of what it repeats, before the wiring.
    Templates& EditTemplates() { return templates; }

    void Construct(AssetFactoryService& factory);

    HarpoonPool* PoolBullet() const { return bullets.get(); }
    BossBulletPool* PoolOctoBossBullet() const { return bossBullets.get(); }
    BossChaseBulletPool* PoolOctoBossChaseBullet() const { return bossChaseBullets.get(); }
    ScreenParticlePool* UiParticleFishPool() const { return fishParticles.get(); }
    ScreenParticlePool* UiParticlePearlPool() const { return pearlParticles.get(); }
    BubblePool* OxygenDropPool() const { return oxygenDrops.get(); }
    EffectPool* ParticleFishBloodPool() const { return fishBlood.get(); }
    EffectPool* ParticleFireShootPool() const { return fireShoot.get(); }
    EffectPool* ParticleBossBloodPool() const { return bossBlood.get(); }

private:
    Templates templates;
    std::unique_ptr<HarpoonPool> bullets;
    std::unique_ptr<BossBulletPool> bossBullets;
    std::unique_ptr<BossChaseBulletPool> bossChaseBullets;
    std::unique_ptr<ScreenParticlePool> fishParticles;
    std::unique_ptr<ScreenParticlePool> pearlParticles;
    std::unique_ptr<BubblePool> oxygenDrops;
    std::unique_ptr<EffectPool> fishBlood;
    std::unique_ptr<EffectPool> fireShoot;
    std::unique_ptr<EffectPool> bossBlood;
};

}  // namespace Content::Scripts::Services::Sea
