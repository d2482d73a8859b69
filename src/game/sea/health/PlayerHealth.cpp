/*
 * Keeps the diver's health between zero and a maximum fixed at Init, and passes each accepted hit
 * to the bar, the flash and the haptics. Init must run before the first hit, as it supplies those
 * helpers and the upgrade data behind the maximum. Death closes both ways in: later damage and
 * heals return early.
 */
#include "game/sea/health/PlayerHealth.h"

#include "engine/core/Log.h"
#include "game/audio/HapticService.h"
#include "game/frame/save/SavesDataObject.h"
#include "game/frame/storage/StorageService.h"
#include "game/sea/effects/MeshFlash.h"
#include "game/sea/player/PlayerSeaBar.h"
#include "game/upgrades/PlayerSeaUpgradeSO.h"

#include <algorithm>
#include <cmath>

namespace Content::Scripts::Sea::Health {

void PlayerHealth::Init(Engine::Transform& root, Player::PlayerSeaBar* bar, Effects::MeshFlash* flash,
                        const SO::Upgrades::PlayerSeaUpgradeSO* upgrades, Storage::StorageService* storage,
                        Services::HapticService* haptics) {
    transform = &root;
    playerBar = Engine::Ref<Player::PlayerSeaBar>(bar);
    meshFlash = Engine::Ref<Effects::MeshFlash>(flash);
    playerSeaUpgradeSO = upgrades;
    storageService = storage;
    hapticService = haptics;
    maxHealth = curHealth = GetStartHealth();
    isDead = false;
}

// Looks up the health upgrade's value for the saved progress. The test is written as not greater
// than zero so that NaN fails it along with zero and negatives; infinity is caught separately.
float PlayerHealth::GetStartHealth() const {
    if (!playerSeaUpgradeSO || !storageService) {
        Engine::Log::Error("PlayerHealth: no upgrade table or save to read the diver's health from; diving with {}",
                           FallbackHealth);
        return FallbackHealth;
    }
    const float health = playerSeaUpgradeSO->GetValue(SO::Upgrades::EUpgradeType::Health,
                                                      storageService->SavesDataObject().PlayerUpgradeData());
    // A diver that starts dead would end the dive before it began.
    if (!(health > 0.0f) || !std::isfinite(health)) {
        Engine::Log::Error("PlayerHealth: the health upgrade gives {}; diving with {}", health, FallbackHealth);
        return FallbackHealth;
    }
    return health;
}

void PlayerHealth::TakeDamage(float damage) {
    // NaN fails every comparison, so the negated test refuses it too. A damage of 0 passes and
    // still blinks and shows the bar.
    if (!(damage >= 0.0f) || !std::isfinite(damage)) {
        Engine::Log::Error("PlayerHealth.TakeDamage: a damage of {} is no hit; ignored", damage);
        return;
    }
    // The dead diver takes no more hits: its death was reported once.
    if (isDead) return;
    Player::PlayerSeaBar* bar = playerBar.Get();
    if (bar) bar->EnableHpBar(true);
    if (Effects::MeshFlash* flash = meshFlash.Get()) flash->Blink();
    if (hapticService) hapticService->PlayHaptic();
    curHealth -= damage;
    if (curHealth <= 0.0f) {
        curHealth = 0.0f;
        // Set before OnDead is raised, so a handler that deals damage again returns early and
        // cannot raise a second death.
        isDead = true;
        if (bar) bar->EnableHpBar(false);
        OnDead.Invoke();
    }
    // The bar is looked up again because an OnDead handler may have destroyed it. With a maximum
    // of 100, a hit of 30 leaves 70 and fills 0.7.
    if (Player::PlayerSeaBar* still = playerBar.Get()) still->HpBarFill(maxHealth > 0.0f ? curHealth / maxHealth : 0.0f);
}

void PlayerHealth::AddHealth(float health) {
    if (isDead || !std::isfinite(health)) return;
    curHealth += health;
    if (curHealth >= maxHealth) {
        curHealth = maxHealth;
        if (Player::PlayerSeaBar* bar = playerBar.Get()) bar->EnableHpBar(false);
    }
}

// The bonus is a share of the maximum, not of what is left: a Scale of 0.25 with a maximum of 120
// heals 30.
void PlayerHealth::BonusHeal() { AddHealth(bonusHealthSO.Scale * maxHealth); }

}  // namespace Content::Scripts::Sea::Health
