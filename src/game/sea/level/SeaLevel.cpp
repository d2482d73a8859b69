/*
 * Stores the landmarks of a dive as references that notice when their object is destroyed, and
 * resolves them on each request. SetData fills them; before that, the lookups give null or an
 * empty list.
 */
#include "game/sea/level/SeaLevel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/cafe/items/InputTrigger.h"
#include "game/sea/boss/Boss.h"

namespace Content::Scripts::Sea::Level {

void SeaLevel::SetData(const Parts& parts) {
    fogColor = parts.FogColor;
    seaTransitionTrigger = Engine::Ref<Cafe::Items::InputTrigger>(parts.SeaTransitionTrigger);
    startPoint = Engine::Ref<Engine::GameObject>(parts.StartPoint);
    // Emptied first, so a second SetData replaces the caves instead of adding to them.
    cavePoints.clear();
    for (Engine::GameObject* cave : parts.CavePoints) cavePoints.emplace_back(cave);
    finishPoint = Engine::Ref<Engine::GameObject>(parts.FinishPoint);
    boss = Engine::Ref<Boss::Boss>(parts.Boss);
}

const Engine::Transform* SeaLevel::StartPoint() const {
    Engine::GameObject* go = startPoint.Get();
    return go ? &go->GetTransform() : nullptr;
}

const Engine::Transform* SeaLevel::FinishPoint() const {
    Engine::GameObject* go = finishPoint.Get();
    return go ? &go->GetTransform() : nullptr;
}

// Destroyed caves are left out, so the result can be shorter than the list that was set, and an
// index need not match its original cave: with the second of three gone, the third moves to index
// 1.
std::vector<const Engine::Transform*> SeaLevel::CavePoints() const {
    std::vector<const Engine::Transform*> points;
    points.reserve(cavePoints.size());
    for (const auto& cave : cavePoints)
        if (Engine::GameObject* go = cave.Get()) points.push_back(&go->GetTransform());
    return points;
}

}  // namespace Content::Scripts::Sea::Level
