/*
 * Keeps raw pointers to the registered fish and answers two aiming questions: which fish to
 * target, and whether a solid obstacle lies on the way. FindNearEnemyFish dereferences each entry,
 * so a fish has to be removed before it is destroyed. The scratch list is a member, cleared and
 * refilled by each query, so its storage is reused.
 */
#include "game/sea/fish/SeaFishService.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "game/sea/fish/Fish.h"

#include <algorithm>

namespace Content::Scripts::Services::Sea {

namespace {

float PlaneDistance(const Engine::Vector3& a, const Engine::Vector3& b) {
    return Engine::Math::Magnitude(Engine::Vector2{b.x - a.x, b.y - a.y});
}

// The query runs every frame: its lines are for a debugging session only, and are not even
// formatted otherwise.
bool DebugLines() { return Engine::Log::MinimumLevel() == Engine::LogLevel::Debug; }

}  // namespace

SeaFishService::SeaFishService() {
    fishList.reserve(50);
    tempFishList.reserve(10);
}

void SeaFishService::AddEnemy(Fish* fish) {
    if (!fish) return;
    if (std::find(fishList.begin(), fishList.end(), fish) != fishList.end()) return;
    fishList.push_back(fish);
}

void SeaFishService::RemoveEnemy(Fish* fish) {
    auto it = std::find(fishList.begin(), fishList.end(), fish);
    // Erasing in place keeps the others in registration order, which decides the chain and the
    // ties in FindNearEnemyFish.
    if (it != fishList.end()) fishList.erase(it);
}

SeaFishService::Fish* SeaFishService::FindNearEnemyFish(const Engine::Vector3& pos, float radius) {
    if (fishList.empty()) return nullptr;
    float best = 10000.0f;
    tempFishList.clear();
    float r = radius;
    // The limit shrinks with each accepted fish: with radius 6 and distances 5, 3 and 4, the first
    // two enter and the third is dropped, because 4 is not below 3.
    for (Fish* fish : fishList) {
        const float d = PlaneDistance(pos, fish->GetTransform().Position());
        if (d < r) {
            tempFishList.push_back(fish);
            r = d;
        }
    }
    // Nearest first from here on, so the <= below hands a tie to the entry registered earlier.
    std::reverse(tempFishList.begin(), tempFishList.end());
    Fish* choice = nullptr;
    const bool debug = DebugLines();
    for (Fish* fish : tempFishList) {
        const float p = fish->GetFishHealth().HealthPercent();
        if (debug) Engine::Log::Debug("{}/{}", p, best);
        if (p <= best) {
            best = p;
            choice = fish;
        }
    }
    return choice;
}

bool SeaFishService::CheckObstacle(const Engine::Vector3& startPoint, const Engine::Vector3& endPoint) {
    const Engine::Vector3 dir = Engine::Math::Normalized(endPoint - startPoint);
    const float length = PlaneDistance(startPoint, endPoint);
    Engine::RaycastHit hit;
    auto& physics = GetWorld().GetSystem<Engine::PhysicsSystem>();
    const bool blocked = physics.Raycast(startPoint, dir, hit, length, obstacleMask, Engine::QueryTriggers::Ignore);
    if (blocked && hit.collider && DebugLines()) Engine::Log::Debug("{}", hit.collider->GetGameObject().Name());
    return blocked;
}

void SeaFishService::SetPrey(Content::Scripts::Sea::Fish::FishPrey* value, const Engine::Object* life) {
    prey = value;
    // A null value clears the reference too, so Prey() then returns none whatever life was passed.
    preyLife = Engine::Ref<const Engine::Object>(value ? life : nullptr);
}

}  // namespace Content::Scripts::Services::Sea
