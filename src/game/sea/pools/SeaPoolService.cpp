/*
 * Builds the sea scene's pools from the stored templates, one pool per template. Templates have to
 * be set before Construct, which reads them once; a later change reaches no pool until Construct
 * runs again and replaces them.
 */
#include "game/sea/pools/SeaPoolService.h"

#include "game/frame/boot/AssetFactoryService.h"

namespace Content::Scripts::Services::Sea {

namespace {
// An unset prefab gives a null pool, which the getters hand out as it is, so callers test the pool
// before asking it for an element. Only the harpoons pass their own ready count, 5 instead of 1.
template <class T>
std::unique_ptr<Pool::PoolMono<T>> MakePool(AssetFactoryService& factory, const Engine::Prefab& prefab, int ready = 1) {
    if (!prefab) return nullptr;
    return std::make_unique<Pool::PoolMono<T>>(factory, prefab, ready);
}
}  // namespace

void SeaPoolService::Construct(AssetFactoryService& factory) {
    namespace Game = Content::Scripts;
    bullets = MakePool<Game::Sea::Weapons::Bullet>(factory, templates.bullet, HarpoonCount);
    bossBullets = MakePool<Game::Sea::Boss::EnemyBullet>(factory, templates.octoBossBullet);
    bossChaseBullets = MakePool<Game::Sea::Boss::OctoChaseBullet>(factory, templates.octoBossChaseBullet);
    fishParticles = MakePool<Game::UI::UiParticleDrop>(factory, templates.uiParticleFish);
    pearlParticles = MakePool<Game::UI::UiParticleDrop>(factory, templates.uiParticlePearl);
    oxygenDrops = MakePool<Game::Sea::Oxygen::OxygenDrop>(factory, templates.oxygenDrop);
    fishBlood = MakePool<Game::Sea::Pools::ParticleEffect>(factory, templates.particleFishBlood);
    fireShoot = MakePool<Game::Sea::Pools::ParticleEffect>(factory, templates.particleFireShoot);
    bossBlood = MakePool<Game::Sea::Pools::ParticleEffect>(factory, templates.particleBossBlood);
}

}  // namespace Content::Scripts::Services::Sea
