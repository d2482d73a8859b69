/*
 * Runs the harpoon gun on one timer: the stats are taken from the saved upgrades, then each aiming
 * call either counts the cooldown down or fires a pooled bullet with its puff, pulse and sound.
 * SetData has to come before Init, since Init hides the bonus effect and picks the gun model out
 * of what SetData stored. The fire-rate bonus overwrites fireRate, the field the cooldown is
 * reloaded from, and BonusUpdate must keep being called for the bonus to run out.
 */
#include "game/sea/weapon/Weapon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/audio/AudioService.h"
#include "game/audio/HapticService.h"
#include "game/frame/storage/StorageService.h"
#include "game/sea/fish/Damageable.h"
#include "game/sea/pools/SeaPoolService.h"
#include "game/sea/weapon/Bullet.h"
#include "game/upgrades/PlayerSeaUpgradeSO.h"

#include <algorithm>

namespace Content::Scripts::Sea::Weapons {

using SO::Upgrades::EUpgradeType;

void Weapon::SetData(const Parts& parts) {
    weaponScriptable = parts.weaponScriptable;
    shootPoint = Engine::Ref<Engine::GameObject>(parts.shootPoint ? &parts.shootPoint->GetGameObject() : nullptr);
    // Cleared first so that a second SetData replaces the models instead of adding to them.
    weaponVisuals.clear();
    for (Engine::GameObject* visual : parts.weaponVisuals) weaponVisuals.emplace_back(visual);
    bonusAttackSpeedSO = parts.bonusAttackSpeedSO;
    fireRateBonusEffect = Engine::Ref<Engine::GameObject>(parts.fireRateBonusEffect);
}

// Falls back to the gun's own transform, so the result is not null and ShootingUpdate can
// dereference it unchecked.
Engine::Transform* Weapon::ShootPoint() const { return shootPoint ? &shootPoint->GetTransform() : &GetTransform(); }

void Weapon::Init(Services::Sea::SeaPoolService* pools, const SO::Upgrades::PlayerSeaUpgradeSO* upgrades,
                  Storage::StorageService* storage, Services::HapticService* haptics, Services::AudioService* audio) {
    seaPoolService = pools;
    playerSeaUpgradeSO = upgrades;
    storageService = storage;
    hapticService = haptics;
    audioService = audio;
    ShowBonusEffect(false);
    UpdateWeaponStats();
}

void Weapon::UpdateWeaponStats() {
    // Set ahead of the early return below: the range is the gun's own data, so it holds even
    // without tables or a save.
    findRadius = weaponScriptable.RangeLevel.Range;
    if (!playerSeaUpgradeSO || !storageService) {
        Engine::Log::Error("Weapon on {}: no upgrade tables or save; the gun keeps damage {} and cooldown {} s",
                           GetGameObject().Name(), damage, fireRate);
        UpdateVisualModel(0);
        return;
    }
    const auto& save = storageService->SavesDataObject().PlayerUpgradeData();
    UpdateVisualModel(playerSeaUpgradeSO->PositionOf(save).PlayerIndex);
    fireRate = playerSeaUpgradeSO->GetValue(EUpgradeType::FireRate, save);
    damage = playerSeaUpgradeSO->GetValue(EUpgradeType::Damage, save);
}

void Weapon::UpdateVisualModel(int index) {
    if (weaponVisuals.empty()) return;
    const int last = static_cast<int>(weaponVisuals.size()) - 1;
    if (index < 0 || index > last) {
        Engine::Log::Warning("Weapon on {}: no gun model for evolution level {}; showing model {}", GetGameObject().Name(),
                             index, std::clamp(index, 0, last));
        // With three models, index 5 shows model 2 and index -1 shows model 0.
        index = std::clamp(index, 0, last);
    }
    for (int i = 0; i <= last; ++i)
        if (Engine::GameObject* visual = weaponVisuals[static_cast<size_t>(i)].Get()) visual->SetActive(i == index);
}

void Weapon::ShootingUpdate(const Engine::Vector3& finishPos, Damageable* damageable, const Engine::Object* life) {
    // 1. The cooldown only runs while the gun is being aimed.
    if (curCd > 0.0f) {
        // The call that brings the cooldown to zero still returns, so the shot leaves on the next
        // one: 0.5 s at 0.25 s frames gives two waiting calls and fires on the third.
        curCd -= Engine::Time::DeltaTime();
        return;
    }
    // 2.
    curCd = fireRate;
    const Engine::Transform& muzzle = *ShootPoint();
    startPoint = muzzle.Position();
    endPoint = finishPos;
    // 3. The harpoon.
    if (seaPoolService)
        if (auto* pool = seaPoolService->PoolBullet())
            if (Bullet* bullet = pool->GetFreeElement()) bullet->Init(startPoint, endPoint, damage, damageable, life);
    // 4. The puff at the muzzle.
    if (seaPoolService)
        if (auto* pool = seaPoolService->ParticleFireShootPool())
            if (auto* puff = pool->GetFreeElement()) {
                // Placed before Activate, because the bubbles live in world space and stay where
                // they are emitted.
                puff->GetTransform().SetPositionAndRotation(startPoint, muzzle.Rotation());
                puff->Activate();
            }
    // 5. and 6.
    if (hapticService) hapticService->PlayHaptic();
    if (audioService)
        audioService->PlayFxSound(Services::AudioService::ESoundFxType::WaterGunFire, GetTransform().Position(), 1.0f, ShotMinDistance,
                                  ShotMaxDistance);
    // 7.
    OnShoot.Invoke();
}

void Weapon::BonusFireRate() {
    // The gun's own cooldown is remembered only when no bonus runs: a second bonus during the first
    // would otherwise remember the shortened one and keep it for good.
    if (!isBonusStart) lastValue = fireRate;
    bonusDuration = bonusAttackSpeedSO.Duration;
    // A cooldown of 1 s with a Scale of 2 becomes 0.5 s; 0.05 s would become 0.025 s and is held
    // at 0.03 s. A cooldown already counting is not shortened, so the new rate shows from the next
    // shot.
    fireRate = std::max(lastValue / bonusAttackSpeedSO.Scale, MinFireRate);
    ShowBonusEffect(true);
    isBonusStart = true;
}

void Weapon::BonusUpdate() {
    if (!isBonusStart) return;
    // Tested before the subtraction, so the bonus ends on the call after its time has run down.
    if (bonusDuration <= 0.0f) {
        BonusFinish();
        return;
    }
    bonusDuration -= Engine::Time::DeltaTime();
}

void Weapon::BonusFinish() {
    ShowBonusEffect(false);
    // Without a running bonus lastValue may be stale or still 0, and must not reach fireRate.
    if (isBonusStart) fireRate = lastValue;
    isBonusStart = false;
}

void Weapon::ShowBonusEffect(bool value) {
    if (Engine::GameObject* effect = fireRateBonusEffect.Get()) effect->SetActive(value);
}

}  // namespace Content::Scripts::Sea::Weapons
