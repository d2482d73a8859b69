/*
 * Keeps the boss's health and moves the aim point around its hit-point object. Init sets full
 * health and the starting point, MoveHitPoint advances the wandering each time it is called, and a
 * hit is two calls: CalculateBlood stores where the blood goes, then TakeDamage uses that
 * position, lowers health and updates the bar.
 */
#include "game/sea/boss/BossHealth.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/sea/boss/BossSettings.h"
#include "game/sea/effects/MeshFlash.h"
#include "game/sea/pools/SeaPoolService.h"
#include "game/sea/ui/MainScreenSeaView.h"
#include "game/sea/ui/SeaUiService.h"

#include <cmath>

namespace Content::Scripts::Sea::Boss {

void BossHealth::SetData(const Parts& parts) {
    hitPoint = Engine::Ref<Engine::GameObject>(parts.hitPoint ? &parts.hitPoint->GetGameObject() : nullptr);
    hitPointRadius = parts.hitPointRadius;
    hitPointSpeed = parts.hitPointSpeed;
}

Engine::Vector3 BossHealth::HitPointCentre() const {
    return hitPoint ? hitPoint->GetTransform().Position() : Engine::Vector3{0.0f};
}

void BossHealth::Init(const BossSettings* settings, Effects::MeshFlash* flash, Services::Sea::SeaPoolService* pools,
                      Services::Sea::SeaUiService* screens) {
    bossSettings = settings;
    meshFlash = flash;
    seaPoolService = pools;
    seaUiService = screens;
    health = settings ? settings->Health() : 0.0f;
    // The point wanders from where the hit point stands in the world, not from its local offset
    // (which sent it across the sea to the world's origin first).
    hitPointPos = HitPointCentre();
    // Starting on its own target, the point counts as arrived, so the first MoveHitPoint picks a
    // real destination.
    target = hitPointPos;
}

void BossHealth::MoveHitPoint() {
    if (NearTarget(NearDistance)) target = UpdatePoint();
    Move();
}

bool BossHealth::NearTarget(float distance) const {
    // Depth is left out: offsets of 0.03 in x and 0.04 in y make a distance of 0.05, which is
    // arrived whatever the z gap.
    const float dx = hitPointPos.x - target.x, dy = hitPointPos.y - target.y;
    return std::sqrt(dx * dx + dy * dy) <= distance;
}

Engine::Vector3 BossHealth::UpdatePoint() const {
    // The offset is taken from the centre's current position, so new destinations follow the boss
    // as it moves.
    return HitPointCentre() + Engine::Random::InsideUnitSphere() * hitPointRadius;
}

void BossHealth::Move() {
    // The step scales with frame time: 1.5 units per second over 0.02 seconds moves 0.03 units,
    // and MoveTowards stops at the target without passing it.
    hitPointPos = Engine::Math::MoveTowards(hitPointPos, target, hitPointSpeed * Engine::Time::DeltaTime());
}

void BossHealth::CalculateBlood(const Engine::Vector3& startPoint, const Engine::Vector3& endPoint) {
    const Engine::Vector3 path = endPoint - startPoint;
    const Engine::Vector3 back =
        Engine::Math::SqrMagnitude(path) > 1e-12f ? Engine::Math::Normalized(path) * BloodBack : Engine::Vector3{0.0f};
    // A harpoon flying along +x towards a centre at x = 10 bleeds at x = 4.5. A path of no length
    // has no direction, so the blood then appears at the centre itself.
    posForBlood = HitPointCentre() - back;
}

void BossHealth::TakeDamage(float damage) {
    if (meshFlash) meshFlash->Blink();
    if (seaPoolService)
        if (auto* pool = seaPoolService->ParticleBossBloodPool())
            if (auto* blood = pool->GetFreeElement()) {
                blood->GetTransform().SetPosition(posForBlood);
                blood->Activate();
            }
    health -= damage;
    // Death handlers run here, before the bar is updated below.
    if (health <= 0.0f) OnDead.Invoke();
    // The bar shows a share of the configured health: 225 left of 300 gives 0.75. Without
    // settings, full stays 0 and the division is skipped.
    const float full = bossSettings ? bossSettings->Health() : 0.0f;
    if (full > 0.0f && seaUiService)
        if (Content::Scripts::UI::MainScreenSeaView* screen = seaUiService->MainScreenSeaView()) screen->UpdateBossFill(health / full);
}

}  // namespace Content::Scripts::Sea::Boss
