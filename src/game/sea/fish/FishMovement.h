#pragma once

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"

#include <cstdint>

namespace Engine {
class Rigidbody;
}

namespace Content::Scripts::Sea::Fish {

class FishSettings;

// How a fish swims: a damped push of its body toward the steering target each frame (the speed
// settles near the swim strength ÷ 3), its model turned toward where it goes, and the targets of
// wandering, chasing, ramming and fleeing, each checked against the obstacle layers.
class FishMovement {
public:
    // Scene data of the template.
    void SetParts(Engine::Rigidbody* body, Engine::Transform* rotator, uint32_t obstacles) {
        rigidbody = body;
        meshRotator = rotator;
        obstacleMask = obstacles;
    }

    void Init(Engine::Transform& root, FishSettings& settings);

    void SetTarget(const Engine::Vector3& value) { target = value; }
    const Engine::Vector3& Target() const { return target; }
    const Engine::Vector3& SpawnPos() const { return spawnPos; }

    // A new wander point, taken only when the way to it is free.
    bool UpdateRandomTarget();
    // 1.5 units beyond the diver; true when the way there is free.
    bool UpdateAttackTarget(const Engine::Vector3& playerPos);
    // One unit short of the diver, on the fish's side.
    void UpdateChaseTarget(const Engine::Vector3& playerPos);
    // Keeps fleeing: a random point within 7 when the way is blocked, 3 units on away from the
    // diver once the current point is reached.
    void UpdateEscapeTarget(const Engine::Vector3& playerPos);
    Engine::Vector3 GenerateRandomPointInRadius(float radius, bool isLocalFish) const;
    bool CheckObstacle(const Engine::Vector3& startPoint, const Engine::Vector3& endPoint) const;
    bool CheckDistanceToTarget(float value) const;
    bool IsMove(float magn) const;
    void ResetVelocity();

    void MoveIdle();
    void MoveChase();
    void MoveAttack();
    void Move(float moveSpeed);
    void Rotate();
    void Rotate(float rotateSpeed, const Engine::Vector3& targetPos);
    void PrepareRotate(const Engine::Vector3& targetPos);

    Engine::Rigidbody* Body() const { return rigidbody; }

private:
    Engine::Rigidbody* rigidbody = nullptr;
    Engine::Transform* meshRotator = nullptr;
    uint32_t obstacleMask = Engine::LayerMask::None;
    FishSettings* fishSettings = nullptr;
    Engine::Transform* transform = nullptr;
    Engine::Vector3 target{0.0f};
    Engine::Vector3 spawnPos{0.0f};
};

}  // namespace Content::Scripts::Sea::Fish
