/*
 * Aims the diver's gun and forwards shooting, bonus and setup calls to the current weapon. Without
 * a weapon those calls do nothing, and without a pivot the aiming is skipped.
 */
#include "game/sea/weapon/PlayerWeapon.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/sea/weapon/Weapon.h"

namespace Content::Scripts::Sea::Weapons {

namespace {

// A straight blend of two rotations the short way round, normalised: the gun's steady turn.
Engine::Quaternion Nlerp(const Engine::Quaternion& from, Engine::Quaternion to, float t) {
    t = Engine::Math::Clamp01(t);
    // A quaternion and its negative are the same rotation; flipping the sign when the dot product
    // is negative makes the blend take the shorter arc.
    if (glm::dot(from, to) < 0.0f) to = -to;
    const Engine::Quaternion blended{from.w + (to.w - from.w) * t, from.x + (to.x - from.x) * t,
                                     from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t};
    // Blending component by component shortens the quaternion, so it is brought back to unit
    // length.
    return glm::normalize(blended);
}

}  // namespace

PlayerWeapon::PlayerWeapon(Engine::Transform* rotate, Weapon* weapon)
    : weaponRotate(rotate ? &rotate->GetGameObject() : nullptr), curWeapon(weapon) {}

void PlayerWeapon::Init(Services::Sea::SeaPoolService* pools, const SO::Upgrades::PlayerSeaUpgradeSO* upgrades,
                        Storage::StorageService* storage, Services::HapticService* haptics,
                        Services::AudioService* audio) {
    if (Weapon* weapon = curWeapon.Get()) weapon->Init(pools, upgrades, storage, haptics, audio);
}

void PlayerWeapon::UpdateShooting(const Engine::Vector3& target, Damageable* damageable, const Engine::Object* life) {
    if (Weapon* weapon = curWeapon.Get()) weapon->ShootingUpdate(target, damageable, life);
}

// Turns the pivot part of the way towards the target on each call, so it must be called repeatedly
// to finish the turn.
void PlayerWeapon::WeaponLookAt(const Engine::Vector3& target) {
    Engine::Transform* rotate = WeaponRotate();
    if (!rotate) return;
    const Engine::Vector3 look = target - rotate->Position();
    // A target on the pivot itself gives no direction to look in.
    if (Engine::Math::SqrMagnitude(look) < 1e-10f) return;
    // The model's fixed turn stands on the right, so it applies in the gun's own axes before the
    // look rotation.
    const Engine::Quaternion wanted =
        Engine::Math::LookRotation(look, Engine::Math::Up) * Engine::Math::Euler(0.0f, ModelTurnY, ModelTurnZ);
    // The frame time is the blend factor: a 0.02 s frame covers 2% of the remaining turn, so the
    // gun slows as it lines up. The clamp in Nlerp keeps a frame longer than 1 s from
    // overshooting.
    rotate->SetRotation(Nlerp(rotate->Rotation(), wanted, Engine::Time::DeltaTime()));
}

void PlayerWeapon::BonusAttackSpeed() {
    if (Weapon* weapon = curWeapon.Get()) weapon->BonusFireRate();
}

void PlayerWeapon::BonusUpdate() {
    if (Weapon* weapon = curWeapon.Get()) weapon->BonusUpdate();
}

// With no weapon the radius is 0.
float PlayerWeapon::FindRadius() const {
    Weapon* weapon = curWeapon.Get();
    return weapon ? weapon->FindRadius() : 0.0f;
}

}  // namespace Content::Scripts::Sea::Weapons
