/*
 * Steers a fish toward one stored target. The Update methods choose that target, the Move methods
 * push the rigidbody toward it, and the Rotate methods turn the model separately from the body.
 * Init has to run before any of them, since they read the transform and settings. Arrival is
 * measured in the x/y plane, while pushing and turning use all three axes.
 */
#include "game/sea/fish/FishMovement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "game/sea/fish/FishSettings.h"

namespace Content::Scripts::Sea::Fish {

namespace {

using Engine::Vector3;

// Depth is ignored: (0, 0, 2) and (3, 4, 4) are 5 apart.
float PlaneDistance(const Vector3& a, const Vector3& b) {
    return Engine::Math::Magnitude(Engine::Vector2{b.x - a.x, b.y - a.y});
}

// Normalised lerp along the shorter way round.
Engine::Quaternion Nlerp(const Engine::Quaternion& a, Engine::Quaternion b, float t) {
    t = Engine::Math::Clamp01(t);
    // A quaternion and its negative are the same rotation; flipping the sign keeps the blend from
    // going the long way round.
    if (glm::dot(a, b) < 0.0f) b = -b;
    Engine::Quaternion q{a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    const float len = std::sqrt(glm::dot(q, q));
    return len > 1e-6f ? q / len : b;
}

}  // namespace

void FishMovement::Init(Engine::Transform& root, FishSettings& settings) {
    transform = &root;
    fishSettings = &settings;
    spawnPos = root.Position();
    // Aiming at the spawn point means a fresh fish starts out already at its target.
    target = spawnPos;
}

Vector3 FishMovement::GenerateRandomPointInRadius(float radius, bool isLocalFish) const {
    const Vector3 u = Engine::Random::InsideUnitSphere();
    const Vector3 centre = isLocalFish ? spawnPos : (meshRotator ? meshRotator->Position() : transform->Position());
    const float z = Engine::Random::Range(2.0f, 4.0f);
    // Only x and y come from the centre; depth is drawn anew between 2 and 4. With a centre of
    // (10, 5), a radius of 4 and u of (0.5, -0.25), the point lies at (12, 4).
    return {centre.x + u.x * radius, centre.y + u.y * radius, z};
}

bool FishMovement::CheckObstacle(const Vector3& startPoint, const Vector3& endPoint) const {
    const Vector3 delta = endPoint - startPoint;
    const float length = Engine::Math::Magnitude(delta);
    auto& physics = transform->GetGameObject().GetWorld().GetSystem<Engine::PhysicsSystem>();
    // The ray ends at endPoint, so an obstacle behind it does not count, and triggers do not block
    // the way.
    return physics.Raycast(startPoint, Engine::Math::Normalized(delta), length, obstacleMask,
                           Engine::QueryTriggers::Ignore);
}

bool FishMovement::UpdateRandomTarget() {
    const Vector3 p = GenerateRandomPointInRadius(fishSettings->IdleSwimRadius(), fishSettings->IsLocalFish());
    // There is one try per call. A blocked point leaves the old target in place, and the caller
    // can ask again.
    if (CheckObstacle(transform->Position(), p)) return false;
    target = p;
    return true;
}

void FishMovement::UpdateChaseTarget(const Vector3& playerPos) {
    // With the diver at x = 0 and the fish at x = 5, the target is x = 1.
    target = playerPos + Engine::Math::Normalized(transform->Position() - playerPos);
}

bool FishMovement::UpdateAttackTarget(const Vector3& playerPos) {
    // With the diver at x = 0 and the fish at x = 5, the target is x = -1.5, so the ram carries on
    // through the diver. Unlike UpdateRandomTarget, this stores the target even when the way is
    // blocked and false is returned.
    target = playerPos + 1.5f * Engine::Math::Normalized(playerPos - transform->Position());
    return !CheckObstacle(transform->Position(), target);
}

void FishMovement::UpdateEscapeTarget(const Vector3& playerPos) {
    const Vector3 position = transform->Position();
    // A fish still on its way along a free path keeps its target. A blocked one draws a point
    // around its present place, not its spawn.
    if (CheckObstacle(position, target)) {
        target = GenerateRandomPointInRadius(7.0f, false);
    } else if (PlaneDistance(position, target) <= 0.5f) {
        // The direction is taken in the plane and the depth is kept: a fish at (4, 0) fleeing a
        // diver at (0, 0) heads for (7, 0).
        const Engine::Vector2 away = Engine::Math::Normalized(Engine::Vector2{position.x - playerPos.x, position.y - playerPos.y});
        target = {position.x + 3.0f * away.x, position.y + 3.0f * away.y, position.z};
    }
}

bool FishMovement::CheckDistanceToTarget(float value) const {
    const Vector3 position = rigidbody ? rigidbody->GetTransform().Position() : transform->Position();
    return PlaneDistance(position, target) <= value;
}

bool FishMovement::IsMove(float magn) const {
    return rigidbody && Engine::Math::Magnitude(rigidbody->Velocity()) >= magn;
}

void FishMovement::ResetVelocity() {
    if (rigidbody) rigidbody->SetVelocity(Engine::Math::Zero);
}

void FishMovement::MoveIdle() { Move(fishSettings->IdleSwimSpeed()); }
void FishMovement::MoveChase() { Move(fishSettings->ChaseSwimSpeed()); }
void FishMovement::MoveAttack() { Move(fishSettings->AttackSwimSpeed()); }

void FishMovement::Move(float moveSpeed) {
    if (!rigidbody) return;
    const float dt = Engine::Time::DeltaTime();
    // Damping and push balance at a third of the strength. With strength 3 and a 0.02 s frame, a
    // speed of 1 drops to 0.94 and the push adds 0.06, which makes 1 again.
    const float damping = 1.0f - 3.0f * dt;
    rigidbody->SetVelocity(rigidbody->Velocity() * damping);
    rigidbody->SetAngularVelocity(rigidbody->AngularVelocity() * damping);
    const Vector3 d = Engine::Math::Normalized(target - transform->Position());
    rigidbody->AddForce(d * moveSpeed * dt, Engine::ForceMode::VelocityChange);
}

void FishMovement::Rotate() { Rotate(fishSettings->RotateSpeed(), target); }

void FishMovement::Rotate(float rotateSpeed, const Vector3& targetPos) {
    if (!meshRotator) return;
    const Vector3 along = targetPos - transform->Position();
    // A target on top of the fish gives no direction to look in, so the present heading stays.
    if (Engine::Math::SqrMagnitude(along) < 1e-10f) return;
    const Engine::Quaternion look = Engine::Math::LookRotation(along, Engine::Math::Up);
    const Engine::Quaternion current = meshRotator->Rotation();
    // The step is a share of the remaining turn, so turning slows as the fish lines up: speed 4
    // over 0.02 s covers 8% of it. A share of 1 or more is clamped and ends the turn at once.
    const Engine::Quaternion next = Nlerp(current, look, Engine::Time::DeltaTime() * rotateSpeed);
    // A fish already facing its way is left as it is: setting the same turn again would only
    // make its whole model be placed anew.
    if (std::fabs(glm::dot(current, next)) > 0.9999999f && meshRotator->LocalRotation() == current) return;
    meshRotator->SetLocalRotation(next);
}

// Faces a given point without touching the stored target, so aiming does not change where the fish
// swims.
void FishMovement::PrepareRotate(const Vector3& targetPos) { Rotate(fishSettings->PrepareRotateSpeed(), targetPos); }

}  // namespace Content::Scripts::Sea::Fish
