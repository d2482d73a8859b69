#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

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

class Weapon;

// The diver's hold on its gun: the part of the gun that turns toward the target and the gun
// itself, whose calls it passes on. A diver without a gun aims at nothing and shoots nothing.
class PlayerWeapon {
public:
    // The fixed turn between the look rotation and the gun model: the model's +Y is its barrel.
    static constexpr float ModelTurnY = -90.0f;  // degrees
    static constexpr float ModelTurnZ = -90.0f;  // degrees

    PlayerWeapon() = default;
    PlayerWeapon(Engine::Transform* weaponRotate, Weapon* curWeapon);

    void Init(Services::Sea::SeaPoolService* seaPoolService, const SO::Upgrades::PlayerSeaUpgradeSO* upgrades,
              Storage::StorageService* storageService, Services::HapticService* hapticService,
              Services::AudioService* audioService);
    void UpdateShooting(const Engine::Vector3& target, Damageable* damageable, const Engine::Object* life = nullptr);
    // Eases the gun toward the target at a rate of one per second (a lerp by the frame's time).
    void WeaponLookAt(const Engine::Vector3& target);
    void BonusAttackSpeed();
    void BonusUpdate();

    // The gun's targeting range; 0 without a gun.
    float FindRadius() const;
    Weapon* CurWeapon() const { return curWeapon.Get(); }
    Engine::Transform* WeaponRotate() const { return weaponRotate ? &weaponRotate->GetTransform() : nullptr; }

private:
    Engine::Ref<Engine::GameObject> weaponRotate;
    Engine::Ref<Weapon> curWeapon;
};

}  // namespace Content::Scripts::Sea::Weapons
