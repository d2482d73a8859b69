/*
 * Turns a steering direction into the rigidbody's velocity and a lean of the body model, and runs
 * the timed speed bonus. MyInput stores the direction that Movement and Rotate read, so it or
 * SetDirection has to come before them in a frame. Rotate and RotateDir both end in Lean and share
 * curOffset, so going from swimming to aiming carries on from the same lean. The bonus replaces
 * moveSpeed while it runs, and BonusFinish puts the old value back.
 */
#include "game/sea/player/PlayerMovement.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "game/frame/input/JoystickService.h"
#include "game/frame/save/SavesDataObject.h"
#include "game/frame/storage/StorageService.h"
#include "game/sea/player/PlayerSettings.h"
#include "game/upgrades/PlayerSeaUpgradeSO.h"

namespace Content::Scripts::Sea::Player {

using Engine::Quaternion;
using Engine::Vector2;
using Engine::Vector3;
namespace Math = Engine::Math;

namespace {

// Normalised linear blend of two rotations the short way round, `t` clamped to 0..1.
Quaternion Nlerp(const Quaternion& a, Quaternion b, float t) {
    t = Math::Clamp01(t);
    // A quaternion and its negative are the same rotation, but blending toward the one with a
    // negative dot product would go the long way round. The blend also comes out shorter than 1,
    // about 0.92 halfway between rotations 90 degrees apart, hence the normalising.
    if (glm::dot(a, b) < 0.0f) b = -b;
    return glm::normalize(a * (1.0f - t) + b * t);
}

// Blends each angle on its own and does not clamp `t`; Lean's callers and Lean itself pass values
// already held to 0..1.
Vector3 LerpEuler(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }

}  // namespace

PlayerMovement::PlayerMovement(const Parts& parts)
    : rigidbody(parts.rigidbody),
      rotateTransform(parts.rotateTransform ? &parts.rotateTransform->GetGameObject() : nullptr),
      moveBonusEffect(parts.moveBonusEffect),
      bonusMoveSpeedSO(parts.bonusMoveSpeedSO) {}

void PlayerMovement::Init(PlayerSettings& settings, Services::JoystickService& joystick,
                          const SO::Upgrades::PlayerSeaUpgradeSO& upgradeTable, Storage::StorageService& storage) {
    playerSettings = &settings;
    joystickService = &joystick;
    upgrades = &upgradeTable;
    storageService = &storage;
    ShowBonusEffect(false);
    // The saved upgrade is read here and not again while swimming, so a new level counts from the
    // next Init.
    moveSpeed = GetStartMoveSpeed();
    animScale = 1.0f;
}

float PlayerMovement::GetStartMoveSpeed() const {
    // Before Init there is no table to ask, and a speed of 0 keeps the diver in place.
    if (!upgrades || !storageService) return 0.0f;
    return upgrades->GetValue(SO::Upgrades::EUpgradeType::MoveSpeed,
                              storageService->SavesDataObject().PlayerUpgradeData());
}

void PlayerMovement::MyInput() {
    direction = joystickService ? joystickService->Direction() : Vector2{0.0f};
    // The stick wins outright: its deflection and the keyboard's are never added together.
    if (Math::SqrMagnitude(direction) >= StillThreshold) return;
    // The stick is still: the keyboard or a gamepad steers instead.
    Engine::World* world = rigidbody ? &rigidbody->GetWorld() : Engine::World::Current();
    // Without a world the direction stays at the still stick's value, so the diver stops.
    if (!world) return;
    const Engine::Input& input = world->GetSystem<Engine::Input>();
    direction = {input.GetAxis("Horizontal"), input.GetAxis("Vertical")};
}

void PlayerMovement::Movement() {
    Engine::Rigidbody* body = rigidbody.Get();
    if (!body) return;
    // The body's local x runs the other way from the screen's: the sign is turned on purpose.
    const Vector3 local{-moveSpeed * direction.x, moveSpeed * direction.y, 0.0f};
    const Engine::Matrix4& toWorld = body->GetTransform().LocalToWorldMatrix();
    // The w of 0 leaves the body's position out, so the matrix only turns and scales the velocity.
    // At speed 3 a stick at (1, 0) is (-3, 0, 0) in the body's own space.
    body->SetVelocity(Vector3(toWorld * Engine::Vector4(local, 0.0f)));
}

void PlayerMovement::Lean(float h, float v, bool still, float rate) {
    Engine::GameObject* model = rotateTransform.Get();
    if (!playerSettings) return;
    const RotateBlend& poses = playerSettings->RotateBlend();
    // At h = v = 0.5 the blend gives the middle of the poses, which need not be upright; a still
    // stick therefore gets an explicit zero.
    targetOffset = still ? Vector3{0.0f}
                         : LerpEuler(poses.LeftHor, poses.RightHor, h) + LerpEuler(poses.DonwVer, poses.UpVer, v);
    const float t = Math::Clamp01(rate * Engine::Time::DeltaTime());
    // Eased twice with the same share: the offset moves toward the pose, then the model moves
    // toward the offset. With t = 0.5 and a pose of 20 degrees, the offset goes from 0 to 10, then
    // to 15. It moves on even when there is no model to turn.
    curOffset = LerpEuler(curOffset, targetOffset, t);
    if (!model) return;
    Engine::Transform& transform = model->GetTransform();
    transform.SetLocalRotation(Nlerp(transform.Rotation(), Math::Euler(curOffset), t));
}

void PlayerMovement::Rotate() {
    if (!playerSettings) return;
    const bool still = Math::SqrMagnitude(direction) < StillThreshold;
    // Maps each axis from -1..1 to 0..1 for the pose blend: x = -1 is fully LeftHor, x = 0.5 gives
    // 0.75, x = 1 is fully RightHor.
    Lean(Math::Clamp01((direction.x + 1.0f) * 0.5f), Math::Clamp01((direction.y + 1.0f) * 0.5f), still,
         playerSettings->RotateSpeed());
}

void PlayerMovement::RotateDir(const Vector3& target) {
    Engine::Transform* model = RotateTransform();
    if (!playerSettings) return;
    const Vector3 from = model ? model->Position() : Vector3{0.0f};
    const Vector3 toTarget = target - from;
    const float distance = Math::Magnitude(toTarget);
    // Dividing by a distance near zero would blow up; a target on top of the model counts as no
    // direction and gives the middle of the poses. A target straight along +x has d.x = 1, so h is
    // 0, the LeftHor pose.
    const Vector3 d = distance > 1e-5f ? toTarget / distance : Vector3{0.0f};
    // Seen from the diver, a fish on its right is a lean to the left of the model's own x.
    Lean(Math::Clamp01((1.0f - d.x) * 0.5f), Math::Clamp01((d.y + 1.0f) * 0.5f), false,
         playerSettings->TargetRotateSpeed());
}

// Faces the target outright instead of blending lean poses, and leaves curOffset and targetOffset
// alone.
void PlayerMovement::RotateTarget(const Vector3& target) {
    Engine::Transform* model = RotateTransform();
    if (!model || !playerSettings) return;
    const Vector3 forward = target - model->Position();
    // A target at the model's own position gives no direction to look in, so the rotation is kept.
    if (Math::SqrMagnitude(forward) < 1e-10f) return;
    const Quaternion look = Math::LookRotation(forward, Math::Up);
    // The product may pass 1 on a long frame; Nlerp clamps it.
    model->SetLocalRotation(Nlerp(model->Rotation(), look, playerSettings->RotateSpeed() * Engine::Time::DeltaTime()));
}

void PlayerMovement::ResetVelocity() {
    if (Engine::Rigidbody* body = rigidbody.Get()) body->SetVelocity(Vector3{0.0f});
}

void PlayerMovement::ResetRotation() {
    targetOffset = Vector3{0.0f};
    if (Engine::Transform* model = RotateTransform()) Engine::Tweens::LocalRotate(*model, Math::Identity, 0.01f);
}

// A bonus taken while another runs restarts the countdown but does not raise the speed again:
// the diver swims at its own speed times the bonus factor, never more, and gets its own speed
// back when the countdown ends, however many bonuses it took.
void PlayerMovement::BonusMovement() {
    // Only the first bonus saves the speed. At a speed of 4 and a scale of 1.5 the diver gets 6; a
    // second pick-up still multiplies 4, where saving again would give 9.
    if (!isBonusStart) lastValue = moveSpeed;
    bonusDuration = bonusMoveSpeedSO.Duration;
    moveSpeed = lastValue * bonusMoveSpeedSO.Scale;
    animScale = bonusMoveSpeedSO.Scale;
    ShowBonusEffect(true);
    isBonusStart = true;
}

void PlayerMovement::BonusUpdate() {
    if (!isBonusStart) return;
    // Tested before the time is taken off, so the bonus ends on the call after it runs out: 0.03 s
    // left at 0.02 s a frame goes to 0.01, then -0.01, and the third call finishes it.
    if (bonusDuration <= 0.0f) {
        BonusFinish();
        return;
    }
    bonusDuration -= Engine::Time::DeltaTime();
}

void PlayerMovement::BonusFinish() {
    animScale = 1.0f;
    // Without a running bonus lastValue is stale or still 0, and restoring it could stop the
    // diver.
    if (isBonusStart) moveSpeed = lastValue;
    ShowBonusEffect(false);
    isBonusStart = false;
}

void PlayerMovement::ShowBonusEffect(bool value) {
    if (Engine::GameObject* effect = moveBonusEffect.Get()) effect->SetActive(value);
}

}  // namespace Content::Scripts::Sea::Player
