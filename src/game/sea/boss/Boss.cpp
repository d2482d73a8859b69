/*
 * Wires a boss together and leaves its behaviour to derived kinds. SetData stores the template's
 * parts and passes the health and attack parts on; Init then hands the services, the settings and
 * the diver to health, attack and loot, so SetData has to come first. Death travels from the
 * health's event into the virtual Dead.
 */
#include "game/sea/boss/Boss.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/cafe/items/InputTrigger.h"
#include "game/sea/boss/BossDrop.h"
#include "game/sea/boss/BossSettings.h"
#include "game/sea/effects/MeshFlash.h"
#include "game/sea/player/PlayerSea.h"
#include "game/sea/player/PlayerService.h"

namespace Content::Scripts::Sea::Boss {

void Boss::SetData(const Parts& parts) {
    bossGate = Engine::Ref<Engine::GameObject>(parts.bossGate);
    activateTrigger = Engine::Ref<Cafe::Items::InputTrigger>(parts.activateTrigger);
    // The reference is held on the game object, and FollowPoint gets the transform back from it,
    // giving null when the object is absent.
    followPoint = Engine::Ref<Engine::GameObject>(parts.followPoint ? &parts.followPoint->GetGameObject() : nullptr);
    meshFlash = Engine::Ref<Effects::MeshFlash>(parts.meshFlash);
    bossSettings = Engine::Ref<BossSettings>(parts.bossSettings);
    bossDrop = Engine::Ref<BossDrop>(parts.bossDrop);
    bossHealth.SetData(parts.health);
    bossAttack.SetData(parts.attack);
}

Engine::Transform* Boss::FollowPoint() const { return followPoint ? &followPoint->GetTransform() : nullptr; }

void Boss::Init(Services::Sea::PlayerService* playerService, Services::Sea::SeaPoolService* seaPoolService,
                Services::Sea::SeaUiService* screens, Services::Sea::SeaDropService* seaDropService) {
    seaUiService = screens;
    playerSea = Engine::Ref<Player::PlayerSea>(playerService ? playerService->PlayerSea() : nullptr);
    bossHealth.Init(bossSettings.Get(), meshFlash.Get(), seaPoolService, screens);
    bossAttack.Init(playerSea.Get(), bossSettings.Get(), seaPoolService);
    if (BossDrop* drop = bossDrop.Get()) drop->Init(GetTransform(), seaDropService);
    // Dead is virtual, so a derived boss's override runs when health raises the event. The handler
    // captures this, which is why OnDestroy releases the subscription.
    deadSubscription = bossHealth.OnDead.Add([this] { Dead(); });
    initialised = true;
}

void Boss::OnDestroy() { deadSubscription.Reset(); }

void Boss::ActivateBoss(std::function<void()> /*wakeUpComplete*/) {}

void Boss::Dead() {}

}  // namespace Content::Scripts::Sea::Boss
