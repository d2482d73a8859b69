/*
 * Carries a hit from the harpoon to the bar, the flash, the blood and finally the health value,
 * raising OnDead when health runs out. Init must come first: without settings a hit is ignored.
 * The bar, flash and pools may each be null.
 */
#include "game/sea/fish/FishHealth.h"

#include "engine/core/GameObject.h"
#include "game/sea/fish/FishBar.h"
#include "game/sea/effects/MeshFlash.h"
#include "game/sea/fish/FishSettings.h"
#include "game/sea/pools/SeaPoolService.h"

namespace Content::Scripts::Sea::Fish {

void FishHealth::Init(Engine::Transform& root, FishSettings& settings, FishBar* bar, Effects::MeshFlash* flash,
                      Services::Sea::SeaPoolService* pools) {
    transform = &root;
    fishSettings = &settings;
    fishBar = bar;
    meshFlash = flash;
    seaPoolService = pools;
    curHealth = settings.Health();
    healPercent = 1.0f;
}

void FishHealth::TakeDamage(float damage) {
    if (!fishSettings) return;
    isTakeDamage = true;
    // A new hit restarts the full 5 s and does not add to what is left.
    takeDamageTimer = TakeDamageTime;
    if (fishBar) fishBar->EnableHpBar(true);
    if (meshFlash) meshFlash->Blink();
    if (seaPoolService)
        if (auto* pool = seaPoolService->ParticleFishBloodPool())
            if (auto* blood = pool->GetFreeElement()) {
                blood->GetTransform().SetPosition(transform->Position());
                blood->Activate();
            }
    curHealth -= damage;
    if (curHealth <= 0.0f) {
        if (fishBar) fishBar->EnableHpBar(false);
        OnDead.Invoke();
    }
    // This follows OnDead, so a listener sees the new CurHealth but still the old HealthPercent.
    // With 10 health, a hit of 4 gives 0.6.
    healPercent = curHealth / fishSettings->Health();
    if (fishBar) fishBar->HpBarFill(healPercent);
}

void FishHealth::UpdateTakeDamage(float dt) {
    if (!isTakeDamage) return;
    // The timer is tested before it is reduced, so the flag clears on the call after it runs out.
    if (takeDamageTimer <= 0.0f) isTakeDamage = false;
    else takeDamageTimer -= dt;
}

}  // namespace Content::Scripts::Sea::Fish
