/*
 * Holds one candidate fish for the diver and tests it again on each question. HasFish judges the
 * fish already held; FishFind calls it and, when the test fails, asks the fish registry for
 * another within the radius. Distances run from the diver's root, and the boss is looked up
 * separately through the level service. Init has to run first.
 */
#include "game/sea/player/PlayerFind.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/sea/fish/Fish.h"
#include "game/sea/fish/SeaFishService.h"
#include "game/sea/level/SeaLevelService.h"
#include "game/sea/weapon/PlayerWeapon.h"

namespace Content::Scripts::Sea::Player {

void PlayerFind::Init(Engine::Transform& diverRoot, Services::Sea::SeaFishService* registry,
                      const Content::Scripts::Sea::Weapons::PlayerWeapon& playerWeapon,
                      Content::Scripts::Sea::Level::SeaLevelService* levels) {
    transform = Engine::Ref<Engine::GameObject>(&diverRoot.GetGameObject());
    seaFishService = Engine::Ref<Services::Sea::SeaFishService>(registry);
    seaLevelService = levels;
    // Copied once: a range that changes on the weapon later counts only after another Init.
    findRadius = playerWeapon.FindRadius();
}

Content::Scripts::Sea::Boss::Boss* PlayerFind::CurEnemyBoss() const {
    return seaLevelService ? seaLevelService->Boss() : nullptr;
}

bool PlayerFind::CheckDist(const Engine::Vector3& position) const {
    if (!transform) return false;
    const Engine::Vector3 at = transform->GetTransform().Position();
    // Depth is left out: a fish 3 across and 4 up is 5 away whatever its z, and a radius of 5
    // still takes it.
    return Engine::Math::Magnitude(Engine::Vector2{position.x - at.x, position.y - at.y}) <= findRadius;
}

bool PlayerFind::HasObstacle() {
    Fish* fish = curEnemyFish.Get();
    Services::Sea::SeaFishService* registry = seaFishService.Get();
    if (!fish || !registry || !transform) return false;
    return registry->CheckObstacle(transform->GetTransform().Position(), fish->GetTransform().Position());
}

bool PlayerFind::HasFish(bool withObstacle) {
    Fish* fish = curEnemyFish.Get();
    // The null test has to come first, and the obstacle query runs last, only for a fish that
    // passed the rest. With `withObstacle` false the registry is not asked at all. A failed test
    // clears the flag but keeps the candidate.
    if (fish && !fish->IsDead() && CheckDist(fish->GetTransform().Position()) && !(withObstacle && HasObstacle())) {
        // Asked every frame: a line for a debugging session only.
        if (Engine::Log::MinimumLevel() == Engine::LogLevel::Debug) Engine::Log::Debug("FishFind");
        isFishFind = true;
        return true;
    }
    isFishFind = false;
    return false;
}

bool PlayerFind::FishFind() {
    const bool found = HasFish(true);
    // The result speaks of the old candidate. Its replacement, which may be null, is judged on the
    // next call.
    if (!found) curEnemyFish = Engine::Ref<Fish>(FindNearEnemyFish());
    return found;
}

PlayerFind::Fish* PlayerFind::FindNearEnemyFish() {
    Services::Sea::SeaFishService* registry = seaFishService.Get();
    if (!registry || !transform) return nullptr;
    return registry->FindNearEnemyFish(transform->GetTransform().Position(), findRadius);
}

Engine::Vector3 PlayerFind::TargetPosition() const {
    Fish* fish = curEnemyFish.Get();
    // Zero is also a real place in the world, so ask for CurEnemyFish() before relying on this.
    return fish ? fish->GetTransform().Position() : Engine::Vector3{0.0f};
}

}  // namespace Content::Scripts::Sea::Player
