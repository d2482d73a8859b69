#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {
class ParticleSystem;
class Rigidbody;
}  // namespace Engine
namespace Content::Scripts::Sea::Player {
class PlayerSea;
}

namespace Content::Scripts::Sea::Boss {

// A pooled boss projectile. It swells out of the boss's mouth to its launch point (0.5 s), then
// flies under damped steering towards its target until its lifetime runs out; the first collider
// it touches stops it, and hurts the diver if that is the diver.
//
//     bullet->Init(mouth, launch, aim, 8.0f, 10.0f, 4.0f, diver);
class EnemyBullet : public Engine::Component {
public:
    static constexpr float LaunchTime = 0.5f;      // seconds to the launch point
    static constexpr float GrowTime = 0.51f;       // seconds of the swell; launched when it ends
    static constexpr float Damping = 3.0f;         // 1/s taken off the velocity every frame

    struct Parts {
        Engine::Rigidbody* rigidbody = nullptr;
        Engine::ParticleSystem* particleSystem = nullptr;  // the trail
    };
    void SetData(const Parts& parts);

    virtual void Init(const Engine::Vector3& spawnPos, const Engine::Vector3& shootPoint, const Engine::Vector3& target,
                      float moveSpeed, float damage, float lifeTime, Player::PlayerSea* playerSea);
    virtual void Move();
    virtual void Disable();

    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;

    bool IsInit() const { return isInit; }
    float LifeTime() const { return lifeTime; }
    const Engine::Vector3& Target() const { return target; }
    float MoveSpeed() const { return moveSpeed; }
    float Damage() const { return damage; }

protected:
    Player::PlayerSea* Diver() const { return playerSea.Get(); }
    void SetTarget(const Engine::Vector3& value) { target = value; }

private:
    Engine::Ref<Engine::Rigidbody> rigidbody;
    Engine::Ref<Engine::ParticleSystem> particleSystem;
    float lifeTime = 0.0f;
    Engine::Vector3 target{0.0f};
    Engine::Ref<Player::PlayerSea> playerSea;
    bool isInit = false;
    float moveSpeed = 0.0f;
    float damage = 0.0f;
};

// The homing kind: after each frame's step it re-aims at where the diver is now.
class OctoChaseBullet : public EnemyBullet {
public:
    void Update() override;
};

}  // namespace Content::Scripts::Sea::Boss
