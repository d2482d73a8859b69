/*
 * Flies a harpoon by tween and delivers its damage on arrival, not on firing. Init stores the
 * target and starts the move, the move's completion calls Arrive, and Arrive deals the hit and
 * deactivates the object.
 */
#include "game/sea/weapon/Bullet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/sea/fish/Damageable.h"

namespace Content::Scripts::Sea::Weapons {

void Bullet::SetData(Engine::Transform* meshTransform) {
    mesh = Engine::Ref<Engine::GameObject>(meshTransform ? &meshTransform->GetGameObject() : nullptr);
}

Engine::Transform* Bullet::Mesh() const { return mesh ? &mesh->GetTransform() : nullptr; }

void Bullet::Init(const Engine::Vector3& startPoint, const Engine::Vector3& endPoint, float damage,
                  Damageable* damageable, const Engine::Object* life) {
    target = damageable;
    targetLife = Engine::Ref<const Engine::Object>(life);
    // Kept apart because an empty Ref alone cannot tell "no owner was given" from "the owner has
    // since been destroyed".
    targetTracked = life != nullptr;
    harpoonDamage = damage;
    flightStart = startPoint;
    flightEnd = endPoint;
    flying = true;
    // 1. Out of the muzzle, pointing where it flies.
    GetGameObject().SetActive(true);
    Engine::Transform& t = GetTransform();
    t.SetPosition(startPoint);
    const Engine::Vector3 flight = endPoint - startPoint;
    // A flight shorter than about 0.00001 units has no usable direction to normalise, so the model
    // keeps its rotation.
    if (Engine::Transform* model = Mesh(); model && Engine::Math::SqrMagnitude(flight) > 1e-10f)
        model->SetRotation(Engine::Math::LookRotation(Engine::Math::Normalized(flight)));
    // 2. and 3. At a constant speed to the end point, where the hit lands.
    const float duration = Engine::Math::Magnitude(flight) / Speed;
    // The time follows from the distance: 10 units at speed 25 take 0.4 s.
    Engine::Tweens::Move(t, endPoint, duration).SetEase(Engine::Ease::Linear).OnComplete([this] { Arrive(); });
}

void Bullet::Arrive() {
    flying = false;
    Damageable* hit = target;
    const bool gone = targetTracked && !targetLife;
    // Cleared before the hit is dealt, so the bullet no longer holds a target while damage code
    // runs.
    target = nullptr;
    targetLife.Reset();
    if (hit && !gone) {
        hit->CalculateBlood(flightStart, flightEnd);
        hit->TakeDamage(harpoonDamage);
    }
    Disable();
}

void Bullet::Disable() {
    flying = false;
    GetGameObject().SetActive(false);
}

}  // namespace Content::Scripts::Sea::Weapons
