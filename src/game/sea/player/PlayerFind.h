#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/sea/player/PlayerSeaTargeting.h"

namespace Content::Scripts::Services::Sea {
class SeaFishService;
}
namespace Content::Scripts::Sea::Level {
class SeaLevelService;
}
namespace Content::Scripts::Sea::Weapons {
class PlayerWeapon;
}

namespace Content::Scripts::Sea::Player {

// The diver's target search over the live fish: while swimming it asks the registry for a fish
// within the gun's range and keeps it as candidate; the next frame confirms it if it is alive, in
// range (the range edge counts) and nothing blocks the line of fire. Once aiming, only death or
// leaving the range loses the target. A search that was never set up never finds a fish.
//
//     find.Init(diverRoot, &fishRegistry, playerWeapon, levels);   // after the weapon is set up
//     if (find.FishFind()) { /* aim at find.CurEnemyFish() */ }
class PlayerFind final : public PlayerSeaTargeting {
public:
    using Fish = Content::Scripts::Sea::Fish::Fish;

    void Init(Engine::Transform& diverRoot, Services::Sea::SeaFishService* seaFishService,
              const Content::Scripts::Sea::Weapons::PlayerWeapon& playerWeapon,
              Content::Scripts::Sea::Level::SeaLevelService* seaLevelService);

    bool HasFish(bool withObstacle) override;
    bool FishFind() override;
    Fish* FindNearEnemyFish();
    bool HasObstacle();
    bool CheckDist(const Engine::Vector3& position) const;

    bool IsFishFind() const override { return isFishFind; }
    Engine::Vector3 TargetPosition() const override;
    Fish* CurEnemyFish() const override { return curEnemyFish.Get(); }
    Content::Scripts::Sea::Boss::Boss* CurEnemyBoss() const override;
    float FindRadius() const { return findRadius; }
    // The level, whose boss the boss fight aims at.
    Content::Scripts::Sea::Level::SeaLevelService* SeaLevelService() const { return seaLevelService; }

private:
    float findRadius = 0.0f;
    Engine::Ref<Engine::GameObject> transform;
    Engine::Ref<Fish> curEnemyFish;
    bool isFishFind = false;
    Engine::Ref<Services::Sea::SeaFishService> seaFishService;
    Content::Scripts::Sea::Level::SeaLevelService* seaLevelService = nullptr;
};

}  // namespace Content::Scripts::Sea::Player
