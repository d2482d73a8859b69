#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/LayerMask.h"

#include <cstdint>
#include <vector>

namespace Content::Scripts::Sea::Fish {
class Fish;
class FishPrey;
}  // namespace Content::Scripts::Sea::Fish

namespace Content::Scripts::Services::Sea {

// The registry of live fish and the diver's target query. Fish join at set-up and leave at death,
// so the list holds live fish only, in registration order.
//
//     Fish* target = seaFishService.FindNearEnemyFish(diverPosition, range);
class SeaFishService : public Engine::Component {
public:
    using Fish = Content::Scripts::Sea::Fish::Fish;

    SeaFishService();

    void AddEnemy(Fish* fish);
    void RemoveEnemy(Fish* fish);

    // Of the chain of fish within `radius` (x/y plane, strictly nearer), each nearer than all before
    // it, the most wounded one; on equal health the chain's first entry (so at full health the
    // first registered fish in range, not the nearest). None when no fish is in range.
    Fish* FindNearEnemyFish(const Engine::Vector3& pos, float radius);
    // The line of fire from start to end is blocked by an obstacle layer.
    bool CheckObstacle(const Engine::Vector3& startPoint, const Engine::Vector3& endPoint);

    void SetObstacleMask(uint32_t mask) { obstacleMask = mask; }
    uint32_t ObstacleMask() const { return obstacleMask; }
    const std::vector<Fish*>& FishList() const { return fishList; }

    // The diver the fish notice, flee from and ram; none before the diver is set up.
    void SetPrey(Content::Scripts::Sea::Fish::FishPrey* prey, const Engine::Object* life);
    Content::Scripts::Sea::Fish::FishPrey* Prey() const { return preyLife.Get() ? prey : nullptr; }

private:
    std::vector<Fish*> fishList;
    std::vector<Fish*> tempFishList;
    uint32_t obstacleMask = Engine::LayerMask::None;
    Content::Scripts::Sea::Fish::FishPrey* prey = nullptr;
    Engine::Ref<const Engine::Object> preyLife;
};

}  // namespace Content::Scripts::Services::Sea
