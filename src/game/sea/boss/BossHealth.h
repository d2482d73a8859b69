#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/sea/fish/Damageable.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
namespace Content::Scripts::Services::Sea {
class SeaPoolService;
class SeaUiService;
}  // namespace Content::Scripts::Services::Sea
namespace Content::Scripts::Sea::Effects {
class MeshFlash;
}

namespace Content::Scripts::Sea::Boss {

class BossSettings;

// The boss's health and the spot the diver's harpoons aim at: a point that wanders within
// `hitPointRadius` of the hit-point transform at `hitPointSpeed`, picking a new destination each
// time it gets there. A hit flashes the boss, bleeds 5.5 units back along the harpoon's path (in
// front of the body, towards the diver) and updates the boss bar; health at zero or below raises
// OnDead (again on every later lethal hit: the boss itself dies once).
//
//     health.Init(&settings, flash, pools, screens);
//     health.CalculateBlood(muzzle, hitPoint);   // then
//     health.TakeDamage(12.0f);
class BossHealth : public Damageable {
public:
    static constexpr float BloodBack = 5.5f;     // units back along the harpoon
    static constexpr float NearDistance = 0.1f;  // x/y distance that counts as arrived

    struct Parts {
        Engine::Transform* hitPoint = nullptr;
        float hitPointRadius = 1.0f;  // units
        float hitPointSpeed = 1.5f;   // units per second
    };
    void SetData(const Parts& parts);

    void Init(const BossSettings* settings, Effects::MeshFlash* flash, Services::Sea::SeaPoolService* pools,
              Services::Sea::SeaUiService* screens);

    // Once a frame: a new destination when the point has arrived, then a step towards it.
    void MoveHitPoint();
    bool NearTarget(float distance) const;
    Engine::Vector3 UpdatePoint() const;
    void Move();

    void CalculateBlood(const Engine::Vector3& startPoint, const Engine::Vector3& endPoint) override;
    void TakeDamage(float damage) override;

    const Engine::Vector3& HitPoint() const { return hitPointPos; }
    const Engine::Vector3& Target() const { return target; }
    const Engine::Vector3& PosForBlood() const { return posForBlood; }
    float Health() const { return health; }
    float HitPointRadius() const { return hitPointRadius; }
    // Where the hit point wanders around, in the world.
    Engine::Vector3 HitPointCentre() const;

    Engine::Event<> OnDead;

private:
    Engine::Ref<Engine::GameObject> hitPoint;
    float hitPointRadius = 1.0f;
    float hitPointSpeed = 1.5f;
    float health = 0.0f;
    Engine::Vector3 hitPointPos{0.0f};
    Engine::Vector3 target{0.0f};
    Engine::Vector3 posForBlood{0.0f};
    Effects::MeshFlash* meshFlash = nullptr;
    Services::Sea::SeaUiService* seaUiService = nullptr;
    Services::Sea::SeaPoolService* seaPoolService = nullptr;
    const BossSettings* bossSettings = nullptr;
};

}  // namespace Content::Scripts::Sea::Boss
