#pragma once

#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "game/sea/fish/Damageable.h"

namespace Content::Scripts::Services::Sea {
class SeaPoolService;
}

namespace Content::Scripts::Sea::Effects {
class MeshFlash;
}

namespace Content::Scripts::Sea::Fish {

class FishBar;
class FishSettings;

// A fish's health: what the diver's harpoons hurt. A hit shows the bar, flashes the fish and
// bleeds; the fish stays "hit" for 5 s after the last one (an aggressive fish hunts back then).
class FishHealth : public Damageable {
public:
    static constexpr float TakeDamageTime = 5.0f;  // seconds a hit keeps the fish angry

    void Init(Engine::Transform& root, FishSettings& settings, FishBar* bar, Effects::MeshFlash* flash,
              Services::Sea::SeaPoolService* pools);
    void TakeDamage(float damage) override;
    // The hit timer, counted down every frame by the fish.
    void UpdateTakeDamage(float dt);

    float HealthPercent() const { return healPercent; }
    float CurHealth() const { return curHealth; }
    bool IsTakeDamage() const { return isTakeDamage; }

    Engine::Event<> OnDead;

private:
    Engine::Transform* transform = nullptr;
    FishSettings* fishSettings = nullptr;
    FishBar* fishBar = nullptr;
    Effects::MeshFlash* meshFlash = nullptr;
    Services::Sea::SeaPoolService* seaPoolService = nullptr;
    float curHealth = 0.0f;
    float healPercent = 1.0f;
    bool isTakeDamage = false;
    float takeDamageTimer = 0.0f;
};

}  // namespace Content::Scripts::Sea::Fish
