/*
 * Flies a reusable boss projectile from launch to hit or timeout. Init resets the bullet and plays
 * the launch tweens; only when the growth tween completes does Update begin steering it and
 * counting down its life. A trigger contact or a spent lifetime leads to Disable, which stops the
 * tweens and the body and deactivates the object. The chase variant adds a fresh aim at the diver
 * on each update.
 */
#include "game/sea/boss/EnemyBullet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "game/sea/player/PlayerSea.h"

namespace Content::Scripts::Sea::Boss {

void EnemyBullet::SetData(const Parts& parts) {
    rigidbody = Engine::Ref<Engine::Rigidbody>(parts.rigidbody);
    particleSystem = Engine::Ref<Engine::ParticleSystem>(parts.particleSystem);
}

void EnemyBullet::Init(const Engine::Vector3& spawnPos, const Engine::Vector3& shootPoint, const Engine::Vector3& aim,
                       float speed, float hurt, float life, Player::PlayerSea* diver) {
    target = aim;
    moveSpeed = speed;
    damage = hurt;
    lifeTime = life;
    playerSea = Engine::Ref<Player::PlayerSea>(diver);
    // Holds Update back while the tweens own the transform, so steering and launch don't pull
    // against each other.
    isInit = false;
    if (auto* trail = particleSystem.Get()) trail->Play(true);
    GetGameObject().SetActive(true);
    Engine::Transform& t = GetTransform();
    t.SetPosition(spawnPos);
    // A reused projectile starts still: what it carried when it stopped is gone.
    if (auto* body = rigidbody.Get()) {
        body->SetVelocity(Engine::Vector3{0.0f});
        body->SetAngularVelocity(Engine::Vector3{0.0f});
    }
    Engine::Tweens::Move(t, shootPoint, LaunchTime).SetEase(Engine::Ease::OutBack);
    t.SetLocalScale(Engine::Vector3{0.0f});
    // The growth tween alone releases the bullet, so GrowTime, not LaunchTime, decides when flight
    // and the lifetime countdown begin.
    Engine::Tweens::Scale(t, 1.0f, GrowTime).SetEase(Engine::Ease::OutBack).OnComplete([this] { isInit = true; });
}

void EnemyBullet::Update() {
    if (!isInit) return;
    // Life is tested before it is reduced, so the frame that uses it up still moves the bullet and
    // the next update disables it.
    if (lifeTime <= 0.0f) {
        Disable();
        return;
    }
    lifeTime -= Engine::Time::DeltaTime();
    Move();
}

void EnemyBullet::Move() {
    Engine::Rigidbody* body = rigidbody.Get();
    if (!body) return;
    const float dt = Engine::Time::DeltaTime();
    // Drag takes away a share of the velocity proportional to frame time, before the new push is
    // added.
    const float keep = 1.0f - Damping * dt;
    body->SetVelocity(body->Velocity() * keep);
    body->SetAngularVelocity(body->AngularVelocity() * keep);
    const Engine::Vector3 way = target - GetTransform().Position();
    // On the target itself there is no direction to normalise, so the bullet just coasts.
    if (Engine::Math::SqrMagnitude(way) < 1e-12f) return;
    // The push is an acceleration spread over frames: a speed of 8 with a 0.02 second frame adds
    // 0.16 units per second towards the target.
    body->AddForce(Engine::Math::Normalized(way) * (moveSpeed * dt), Engine::ForceMode::VelocityChange);
}

void EnemyBullet::OnTriggerEnter(Engine::Collider& other) {
    // Once disabled, the bullet ignores further contacts, so one flight hurts the diver at most
    // once.
    if (!GetGameObject().ActiveInHierarchy()) return;
    if (auto* diver = other.GetGameObject().GetComponent<Player::PlayerSea>()) diver->PlayerHealth().TakeDamage(damage);
    // Any collider ends the flight, whether or not it belongs to the diver.
    Disable();
}

void EnemyBullet::Disable() {
    isInit = false;
    // A projectile stopped while it still swells out must not finish its launch later.
    Engine::Tweens::Kill(GetGameObject());
    if (auto* body = rigidbody.Get()) {
        body->SetVelocity(Engine::Vector3{0.0f});
        body->SetAngularVelocity(Engine::Vector3{0.0f});
    }
    GetGameObject().SetActive(false);
}

void OctoChaseBullet::Update() {
    EnemyBullet::Update();
    // The base update may have just disabled the bullet, and during launch it is not steering yet;
    // in both cases the aim is left alone. A new aim takes effect on the next update, as this
    // frame's move is already done.
    if (!IsInit()) return;
    if (Player::PlayerSea* diver = Diver()) SetTarget(diver->GetTransform().Position());
}

}  // namespace Content::Scripts::Sea::Boss
