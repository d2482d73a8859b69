/*
 * Rolls the boss's loot and passes it to the drop service. Init must run before Drop, which does
 * nothing without the service or the root object; the position is read once, so all entries share
 * it.
 */
#include "game/sea/boss/BossDrop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/sea/drops/SeaDropService.h"

namespace Content::Scripts::Sea::Boss {

void BossDrop::Init(Engine::Transform& root, Services::Sea::SeaDropService* service) {
    transform = Engine::Ref<Engine::GameObject>(&root.GetGameObject());
    seaDropService = service;
}

void BossDrop::Drop() {
    if (!seaDropService || !transform) return;
    const Engine::Vector3 at = transform->GetTransform().Position();
    for (const auto& entry : dropSettingsList) seaDropService->DropItem(at, entry.SeaItem(), entry.Amount().Random());
}

}  // namespace Content::Scripts::Sea::Boss
