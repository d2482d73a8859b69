#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "game/sea/boss/BossAttack.h"
#include "game/sea/boss/BossHealth.h"

#include <functional>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
namespace Content::Scripts::Services::Sea {
class PlayerService;
class SeaDropService;
class SeaPoolService;
class SeaUiService;
}  // namespace Content::Scripts::Services::Sea
namespace Content::Scripts::Cafe::Items {
class InputTrigger;
}
namespace Content::Scripts::Sea::Effects {
class MeshFlash;
}
namespace Content::Scripts::Sea::Player {
class PlayerSea;
}

namespace Content::Scripts::Sea::Boss {

class BossDrop;
class BossSettings;

// The guard of a level's boss room: its room (the gate that shuts behind the diver and the trigger
// the diver swims through to enter), its health with the wandering hit point the harpoons aim at,
// its shooting, its loot and tuning, and the point the camera centres on during the fight. The
// level sets it up when the level is built, wakes it when the room is joined and hears OnBossDead.
// This base keeps still; a boss kind (the octopus) moves, fights and dies in its own way.
class Boss : public Engine::Component {
public:
    // Template data.
    struct Parts {
        Engine::GameObject* bossGate = nullptr;
        Cafe::Items::InputTrigger* activateTrigger = nullptr;
        Engine::Transform* followPoint = nullptr;
        Effects::MeshFlash* meshFlash = nullptr;
        BossSettings* bossSettings = nullptr;
        BossDrop* bossDrop = nullptr;
        BossHealth::Parts health;
        BossAttack::Parts attack;
    };
    void SetData(const Parts& parts);

    virtual void Init(Services::Sea::PlayerService* playerService, Services::Sea::SeaPoolService* seaPoolService,
                      Services::Sea::SeaUiService* seaUiService, Services::Sea::SeaDropService* seaDropService);
    void OnDestroy() override;
    void Update() override {}
    // Wakes the boss; `wakeUpComplete` runs once it is ready to fight. The base boss does nothing.
    virtual void ActivateBoss(std::function<void()> wakeUpComplete);
    virtual void Dead();

    Engine::Event<> OnBossDead;

    Engine::GameObject* BossGate() const { return bossGate.Get(); }
    Cafe::Items::InputTrigger* ActivateTrigger() const { return activateTrigger.Get(); }
    Engine::Transform* FollowPoint() const;
    BossSettings* Settings() const { return bossSettings.Get(); }
    BossDrop* GetBossDrop() const { return bossDrop.Get(); }
    BossHealth& GetBossHealth() { return bossHealth; }
    const BossHealth& GetBossHealth() const { return bossHealth; }
    BossAttack& GetBossAttack() { return bossAttack; }
    Effects::MeshFlash* GetMeshFlash() const { return meshFlash.Get(); }
    Player::PlayerSea* PlayerSea() const { return playerSea.Get(); }
    bool IsInitialised() const { return initialised; }

protected:
    Services::Sea::SeaUiService* SeaUiService() const { return seaUiService; }

private:
    Engine::Ref<Engine::GameObject> bossGate;
    Engine::Ref<Cafe::Items::InputTrigger> activateTrigger;
    Engine::Ref<Engine::GameObject> followPoint;
    Engine::Ref<Effects::MeshFlash> meshFlash;
    Engine::Ref<BossSettings> bossSettings;
    Engine::Ref<BossDrop> bossDrop;
    BossHealth bossHealth;
    BossAttack bossAttack;
    Engine::Ref<Player::PlayerSea> playerSea;
    Services::Sea::SeaUiService* seaUiService = nullptr;
    Engine::Subscription deadSubscription;
    bool initialised = false;
};

}  // namespace Content::Scripts::Sea::Boss
