#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/sea/weapon/BonusAttackSpeedSO.h"
#include "game/sea/weapon/WeaponSO.h"

#include <vector>

namespace Content::Scripts::Services {
class AudioService;
class HapticService;
}  // namespace Content::Scripts::Services
namespace Content::Scripts::Services::Sea {
class SeaPoolService;
}
namespace Content::Scripts::Storage {
class StorageService;
}
namespace Content::Scripts::SO::Upgrades {
class PlayerSeaUpgradeSO;
}
namespace Content::Scripts::Sea {
class Damageable;
}

namespace Content::Scripts::Sea::Weapons {

// The diver's harpoon gun: its damage and cooldown come from the saved upgrades when the dive
// starts, its model from the evolution level. Every frame the diver aims it counts the cooldown
// down, and when it is spent fires one pooled harpoon at the target's point, with a muzzle puff, a
// haptic pulse and the gun's sound. While the diver swims freely nobody calls it, so the cooldown
// waits: the first shot at a new target comes at once if the gun was ready.
//
// The fire-rate bonus divides the gun's own cooldown for its duration, never below MinFireRate; a
// bonus taken while one runs starts the countdown again from the gun's own cooldown.
//
//     weapon->Init(pools, upgrades, storage, haptics, audio);
//     weapon->ShootingUpdate(fishPosition, &fish->GetFishHealth(), fish);   // each aiming frame
class Weapon : public Engine::Component {
public:
    static constexpr float MinFireRate = 0.03f;  // seconds: the fastest the gun ever fires
    static constexpr float ShotMinDistance = 1.0f;   // world units, the shot's sound
    static constexpr float ShotMaxDistance = 500.0f;

    // Template data.
    struct Parts {
        SO::Weapons::WeaponSO weaponScriptable;
        Engine::Transform* shootPoint = nullptr;  // the muzzle
        std::vector<Engine::GameObject*> weaponVisuals;  // one gun model per evolution level
        SO::Sea::BonusAttackSpeedSO bonusAttackSpeedSO;
        Engine::GameObject* fireRateBonusEffect = nullptr;  // shown while the fire-rate bonus runs
    };
    void SetData(const Parts& parts);

    // Any collaborator may be missing: without the tables or the save the gun keeps its first
    // step's stats (said once), without pools it fires nothing visible, without haptics or audio it
    // is silent.
    void Init(Services::Sea::SeaPoolService* seaPoolService, const SO::Upgrades::PlayerSeaUpgradeSO* upgrades,
              Storage::StorageService* storageService, Services::HapticService* hapticService,
              Services::AudioService* audioService);
    void UpdateWeaponStats();
    // Only the model of `index` shows; an index past the models shows the nearest one (warned).
    void UpdateVisualModel(int index);

    void ShootingUpdate(const Engine::Vector3& finishPos, Damageable* damageable, const Engine::Object* life = nullptr);

    void BonusFireRate();
    void BonusUpdate();
    void BonusFinish();

    float FireRate() const { return fireRate; }
    float Damage() const { return damage; }
    float FindRadius() const { return findRadius; }
    float CurCd() const { return curCd; }
    const Engine::Vector3& StartPoint() const { return startPoint; }
    const Engine::Vector3& EndPoint() const { return endPoint; }
    bool IsBonusRunning() const { return isBonusStart; }
    float BonusTimeLeft() const { return bonusDuration; }
    int VisualCount() const { return static_cast<int>(weaponVisuals.size()); }
    Engine::Transform* ShootPoint() const;

    Engine::Event<> OnShoot;

private:
    void ShowBonusEffect(bool value);

    SO::Weapons::WeaponSO weaponScriptable;
    Engine::Ref<Engine::GameObject> shootPoint;
    std::vector<Engine::Ref<Engine::GameObject>> weaponVisuals;
    SO::Sea::BonusAttackSpeedSO bonusAttackSpeedSO;
    Engine::Ref<Engine::GameObject> fireRateBonusEffect;

    Services::Sea::SeaPoolService* seaPoolService = nullptr;
    const SO::Upgrades::PlayerSeaUpgradeSO* playerSeaUpgradeSO = nullptr;
    Storage::StorageService* storageService = nullptr;
    Services::HapticService* hapticService = nullptr;
    Services::AudioService* audioService = nullptr;

    float fireRate = 1.0f;
    float damage = 1.0f;
    float findRadius = 0.0f;
    float curCd = 0.0f;
    Engine::Vector3 startPoint{0.0f};
    Engine::Vector3 endPoint{0.0f};
    float bonusDuration = 0.0f;
    float lastValue = 0.0f;  // the gun's own cooldown, remembered while a bonus runs
    bool isBonusStart = false;
};

}  // namespace Content::Scripts::Sea::Weapons
