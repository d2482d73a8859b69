#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/sea/bonus/BonusHealthSO.h"

namespace Engine {
class Transform;
}
namespace Content::Scripts::Services {
class HapticService;
}
namespace Content::Scripts::Storage {
class StorageService;
}
namespace Content::Scripts::SO::Upgrades {
class PlayerSeaUpgradeSO;
}
namespace Content::Scripts::Sea::Effects {
class MeshFlash;
}
namespace Content::Scripts::Sea::Player {
class PlayerSeaBar;
}

namespace Content::Scripts::Sea::Health {

// The diver's health: full at the start of a dive (from the saved health upgrade), down with every
// ram and boss shot, up with the health bonus. The floating bar shows from the first hit until
// death or a heal back to full. Health that reaches zero, exactly or below, kills the diver: OnDead
// is raised once, and the hits that still land on the dead diver change nothing.
//
//     health.Init(root, bar, flash, &upgrades, &storage, haptics);
//     deadSubscription = health.OnDead.Add([this] { Dead(); });
class PlayerHealth {
public:
    // Without a health upgrade to read (no table or no save) the diver dives with this much.
    static constexpr float FallbackHealth = 100.0f;

    explicit PlayerHealth(SO::Sea::BonusHealthSO bonusHealthSO = {}) : bonusHealthSO(bonusHealthSO) {}

    // The bar, the flash and the haptics are optional.
    void Init(Engine::Transform& transform, Player::PlayerSeaBar* playerBar, Effects::MeshFlash* meshFlash,
              const SO::Upgrades::PlayerSeaUpgradeSO* playerSeaUpgradeSO, Storage::StorageService* storageService,
              Services::HapticService* hapticService);

    float GetStartHealth() const;
    // A negative or non-finite damage is refused with an error line.
    void TakeDamage(float damage);
    // Never above the maximum; a heal that reaches it hides the bar. The dead are not healed.
    void AddHealth(float health);
    void BonusHeal();

    float CurHealth() const { return curHealth; }
    float MaxHealth() const { return maxHealth; }
    bool IsDead() const { return isDead; }
    const SO::Sea::BonusHealthSO& BonusHealth() const { return bonusHealthSO; }

    Engine::Event<> OnDead;

private:
    SO::Sea::BonusHealthSO bonusHealthSO;
    Engine::Transform* transform = nullptr;
    Engine::Ref<Player::PlayerSeaBar> playerBar;
    Engine::Ref<Effects::MeshFlash> meshFlash;
    const SO::Upgrades::PlayerSeaUpgradeSO* playerSeaUpgradeSO = nullptr;
    Storage::StorageService* storageService = nullptr;
    Services::HapticService* hapticService = nullptr;
    float curHealth = FallbackHealth;
    float maxHealth = FallbackHealth;
    bool isDead = false;
};

}  // namespace Content::Scripts::Sea::Health
