#include "game/sea/pools/SeaPoolService.h"

#include "game/frame/boot/AssetFactoryService.h"

namespace Content::Scripts::Services::Sea {

namespace {
std::unique_ptr<SeaPoolService::EffectPool> MakePool(AssetFactoryService& factory, const Engine::Prefab& prefab) {
    if (!prefab) return nullptr;
    return std::make_unique<SeaPoolService::EffectPool>(factory, prefab, 1);
}
}  // namespace

void SeaPoolService::Construct(AssetFactoryService& factory) {
    fishBlood = MakePool(factory, templates.particleFishBlood);
    fireShoot = MakePool(factory, templates.particleFireShoot);
    bossBlood = MakePool(factory, templates.particleBossBlood);
    if (templates.bullet) bullets = std::make_unique<HarpoonPool>(factory, templates.bullet, HarpoonCount);
    if (templates.octoBossBullet)
        bossBullets = std::make_unique<BossBulletPool>(factory, templates.octoBossBullet, BossBulletCount);
    if (templates.octoBossChaseBullet)
        bossChaseBullets = std::make_unique<BossChaseBulletPool>(factory, templates.octoBossChaseBullet, BossBulletCount);
}

}  // namespace Content::Scripts::Services::Sea
