#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
namespace Content::Scripts::Services::Sea {
class SeaPoolService;
}
namespace Content::Scripts::Sea::Player {
class PlayerSea;
}

namespace Content::Scripts::Sea::Boss {

class BossSettings;

// The boss's shooting: where a projectile appears (its mouth) and where it is launched from, the
// aim point 30 units beyond the diver on the line from the launch point, and the flag the rest
// state raises when a volley is due.
//
//     attack.UpdateAttackTarget();   // every fighting frame
//     attack.Shoot(false);           // one plain shot at the aim point
class BossAttack {
public:
    static constexpr float AimBeyond = 30.0f;  // units past the diver

    struct Parts {
        Engine::Transform* spawnPoint = nullptr;
        Engine::Transform* shootPoint = nullptr;
    };
    void SetData(const Parts& parts);

    void Init(Player::PlayerSea* playerSea, const BossSettings* settings, Services::Sea::SeaPoolService* pools);

    void AttackReady() { isReadyAttack = true; }
    void ResetAttack() { isReadyAttack = false; }
    void UpdateAttackTarget();
    void Shoot(bool isChaseBullet);

    bool IsReadyAttack() const { return isReadyAttack; }
    const Engine::Vector3& Target() const { return target; }
    Engine::Vector3 SpawnPosition() const;
    Engine::Vector3 ShootPosition() const;

private:
    Engine::Ref<Engine::GameObject> spawnPoint;
    Engine::Ref<Engine::GameObject> shootPoint;
    bool isReadyAttack = false;
    Engine::Vector3 target{0.0f};
    Engine::Ref<Player::PlayerSea> playerSea;
    Services::Sea::SeaPoolService* seaPoolService = nullptr;
    const BossSettings* bossSettings = nullptr;
};

}  // namespace Content::Scripts::Sea::Boss
