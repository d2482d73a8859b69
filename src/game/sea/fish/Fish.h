#pragma once

#include "engine/core/Subscription.h"
#include "game/sea/fish/SeaFishService.h"
#include "engine/di/Injectable.h"
#include "game/sea/fish/FishAnimator.h"
#include "game/sea/fish/FishAttack.h"
#include "game/sea/fish/FishFind.h"
#include "game/sea/fish/FishHealth.h"
#include "game/sea/fish/FishMovement.h"

namespace Content::Scripts::Services::Sea {
class SeaDropService;
class SeaPoolService;
}  // namespace Content::Scripts::Services::Sea
namespace Content::Scripts::Sea::Drops {
class FishDrop;
}
namespace Content::Scripts::Sea::Effects {
class MeshFlash;
}

namespace Content::Scripts::Sea::Fish {

class FishBar;
class FishSettings;
class FishStateMachine;

// A fish of a sea level: it wanders, notices the diver, flees or hunts by its state machine, can be
// harpooned, and at its death drops its loot, greys, fades and is removed 1.15 s later (real time).
// Its parts are set by its template; the container's Construct sets it up.
class Fish : public Engine::Injectable<Fish> {
public:
    static constexpr float DeathScaleTime = 0.35f;  // seconds of the death's swell
    static constexpr float GreyTime = 0.3f;         // seconds to turn grey
    static constexpr float FadeDelay = 0.8f;        // real seconds from death to the fade
    static constexpr float FadeTime = 0.3f;         // seconds of the fade
    static constexpr float RemoveDelay = 0.35f;     // real seconds from the fade to removal

    struct Parts {
        FishSettings* settings = nullptr;
        Drops::FishDrop* drop = nullptr;
        FishBar* bar = nullptr;
        Effects::MeshFlash* flash = nullptr;
        FishStateMachine* stateMachine = nullptr;
        Engine::Rigidbody* body = nullptr;
        Engine::Transform* meshRotator = nullptr;
        Engine::Animator* animator = nullptr;
        uint32_t obstacleMask = 0;
        uint32_t playerMask = 0;
    };
    void SetData(const Parts& parts);

    void Construct(Services::Sea::SeaFishService& seaFishService, Services::Sea::SeaDropService& seaDropService,
                   Services::Sea::SeaPoolService* seaPoolService);

    void Dead();
    bool IsDead() const { return isDead; }

    FishSettings& GetFishSettings() const { return *fishSettings; }
    FishMovement& GetFishMovement() { return fishMovement; }
    const FishMovement& GetFishMovement() const { return fishMovement; }
    FishFind& GetFishFind() { return fishFind; }
    FishHealth& GetFishHealth() { return fishHealth; }
    const FishHealth& GetFishHealth() const { return fishHealth; }
    FishAttack& GetFishAttack() { return fishAttack; }
    FishAnimator& GetFishAnimator() { return fishAnimator; }
    FishBar* GetFishBar() const { return fishBar; }
    Drops::FishDrop* GetFishDrop() const { return fishDrop; }
    FishStateMachine* GetStateMachine() const { return fishStateMachine; }

    void Update() override;
    void OnDestroy() override;

private:
    bool isDead = false;
    FishSettings* fishSettings = nullptr;
    Drops::FishDrop* fishDrop = nullptr;
    FishAnimator fishAnimator;
    FishFind fishFind;
    FishHealth fishHealth;
    FishMovement fishMovement;
    FishAttack fishAttack;
    FishBar* fishBar = nullptr;
    Effects::MeshFlash* meshFlash = nullptr;
    FishStateMachine* fishStateMachine = nullptr;
    Engine::Ref<Services::Sea::SeaFishService> seaFishService;
    Engine::Subscription deadSubscription;
};

}  // namespace Content::Scripts::Sea::Fish
