/*
 * Plays a group of particle systems as one effect. Activate restarts them together and sets the
 * playing flag; Update then polls until no system is alive and switches the object off. Null
 * entries are skipped, so an empty list ends on the first Update.
 */
#include "game/sea/pools/ParticleEffect.h"

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"

namespace Content::Scripts::Sea::Pools {

void ParticleEffect::Activate() {
    GetGameObject().SetActive(true);
    for (auto* system : particleSystems) {
        if (!system) continue;
        system->GetGameObject().SetActive(true);
        // Drops particles left from an earlier use before the restart.
        system->Clear();
        system->Play();
    }
    playing = true;
}

void ParticleEffect::Deactivate() {
    for (auto* system : particleSystems) {
        if (!system) continue;
        system->Stop(true, Engine::ParticleStopBehavior::StopEmittingAndClear);
        system->Clear();
        system->GetGameObject().SetActive(false);
    }
    playing = false;
}

void ParticleEffect::Update() {
    if (!playing) return;
    for (auto* system : particleSystems)
        if (system && system->IsAlive()) return;
    playing = false;
    GetGameObject().SetActive(false);
}

}  // namespace Content::Scripts::Sea::Pools
