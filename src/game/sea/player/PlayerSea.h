#pragma once

#include "engine/core/Object.h"
#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "game/sea/health/PlayerHealth.h"
#include "game/sea/player/ESeaBonus.h"
#include "game/sea/player/PlayerFind.h"
#include "game/sea/weapon/PlayerWeapon.h"

namespace Content::Scripts::Services {
class AudioService;
class HapticService;
class JoystickService;
}  // namespace Content::Scripts::Services
namespace Content::Scripts::Storage {
class StorageService;
}
namespace Content::Scripts::Sea::Level {
class SeaLevelService;
}
namespace Content::Scripts::Services::Sea {
class SeaFishService;
class SeaPoolService;
}  // namespace Content::Scripts::Services::Sea
namespace Content::Scripts::SO::Upgrades {
class PlayerSeaUpgradeSO;
}
namespace Content::Scripts::Sea::Weapons {
class PlayerFinalHarpoon;
}
namespace Content::Scripts::Sea::Oxygen {
class SeaOxygenService;
}
namespace Content::Scripts::Sea::Transition {
class SeaTransitionService;
}

namespace Content::Scripts::Sea::Player {

class DiverBody;
class PlayerSeaBar;
class PlayerSeaStateMachine;
class PlayerSeaTargeting;

// The diver: owns its parts, sets them up in a fixed order, takes bonuses, reports its death and
// plays its exit at the end of the dive. What it does from frame to frame is its state machine's
// current state (swimming, aiming, fighting the boss); the diver itself only keeps its floating bar
// and its bonuses' countdowns going.
//
//     diver->Init({&joystick, &levels, &storage, &haptics, &audio});   // once, right after spawning
class PlayerSea : public Engine::Component {
public:
    // Template data: the diver's own parts.
    struct Parts {
        PlayerSeaStateMachine* stateMachine = nullptr;
        PlayerSeaBar* bar = nullptr;
        // Another target search than the diver's own over the fish registry (tests steer one).
        PlayerSeaTargeting* find = nullptr;
        // What swims, leans, aims, animates and leads the camera.
        DiverBody* body = nullptr;
        // The gun in the diver's hand; a diver without one shoots nothing.
        Weapons::PlayerWeapon weapon{};
        // The rope harpoon of the exit.
        Weapons::PlayerFinalHarpoon* finalHarpoon = nullptr;
        // How much the health bonus heals.
        SO::Sea::BonusHealthSO bonusHealthSO{};
    };
    void SetData(const Parts& parts);

    // The dive's services the diver works with; any may be missing (the diver then does without).
    struct Services {
        Content::Scripts::Services::JoystickService* joystick = nullptr;
        Level::SeaLevelService* seaLevelService = nullptr;
        Storage::StorageService* storage = nullptr;
        Content::Scripts::Services::HapticService* haptics = nullptr;
        Content::Scripts::Services::AudioService* audio = nullptr;
        Content::Scripts::Services::Sea::SeaFishService* seaFishService = nullptr;
        Content::Scripts::Services::Sea::SeaPoolService* seaPoolService = nullptr;
        const SO::Upgrades::PlayerSeaUpgradeSO* upgrades = nullptr;
        Oxygen::SeaOxygenService* oxygen = nullptr;
        Transition::SeaTransitionService* transition = nullptr;
    };
    void Init(const Services& services);

    void Update() override;

    void EnableBossFightState(bool value);
    void EnablePlayerDontDetection(bool value) { isPlayerDontDetection = value; }
    // A value outside ESeaBonus is an error line naming "eSeaBonus"; the diver stays as it was.
    void TakeBonus(ESeaBonus eSeaBonus);
    void Dead();
    void PlayFinalHarpoon();

    bool IsDead() const { return isDead; }
    bool IsPlayerDontDetection() const { return isPlayerDontDetection; }
    bool IsInitialised() const { return initialised; }
    PlayerSeaTargeting* PlayerFind() const { return playerFind; }
    Weapons::PlayerWeapon& PlayerWeapon() { return playerWeapon; }
    Weapons::PlayerFinalHarpoon* FinalHarpoon() const { return playerFinalHarpoon.Get(); }
    DiverBody* Body() const { return body.Get(); }
    PlayerSeaBar* PlayerBar() const { return playerBar.Get(); }
    PlayerSeaStateMachine* StateMachine() const { return playerSeaStateMachine.Get(); }
    Level::SeaLevelService* SeaLevelService() const { return seaLevelService; }
    Health::PlayerHealth& PlayerHealth() { return playerHealth; }

    // The exit's timings, from the moment it starts, in real seconds.
    static constexpr float HarpoonAnimationDelay = 0.1f;
    static constexpr float HarpoonPullDelay = 0.6f;
    static constexpr float HarpoonPullDuration = 0.5f;  // towards the camera side, +3 on z
    static constexpr float HarpoonRiseDelay = 1.6f;
    static constexpr float HarpoonRiseDuration = 3.0f;  // up out of the scene, +10 on y

private:
    Engine::Ref<PlayerSeaStateMachine> playerSeaStateMachine;
    Engine::Ref<PlayerSeaBar> playerBar;
    Engine::Ref<DiverBody> body;
    PlayerSeaTargeting* playerFind = nullptr;
    Player::PlayerFind ownFind;  // the search over the fish registry, unless another is set
    Weapons::PlayerWeapon playerWeapon;
    Engine::Ref<Weapons::PlayerFinalHarpoon> playerFinalHarpoon;
    Content::Scripts::Services::JoystickService* joystickService = nullptr;
    Content::Scripts::Services::HapticService* hapticService = nullptr;
    Level::SeaLevelService* seaLevelService = nullptr;
    Oxygen::SeaOxygenService* oxygenService = nullptr;
    Transition::SeaTransitionService* transitionService = nullptr;
    Health::PlayerHealth playerHealth;
    Engine::Subscription deadSubscription;
    Engine::Subscription ramSubscription;
    bool isDead = false;
    bool isPlayerDontDetection = false;
    bool initialised = false;
};

}  // namespace Content::Scripts::Sea::Player
