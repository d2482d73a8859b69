#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace Engine {
class ParticleSystem;
}

namespace Content::Scripts::Sea::Pools {

// A pooled one-shot effect (blood, a muzzle flash). Its callers place it and activate it; once
// every system has played out it deactivates its own object and is free in its pool again.
class ParticleEffect : public Engine::Component {
public:
    void SetSystems(std::vector<Engine::ParticleSystem*> systems) { particleSystems = std::move(systems); }

    void Activate();
    void Deactivate();

    void Update() override;

private:
    std::vector<Engine::ParticleSystem*> particleSystems;
    bool playing = false;
};

}  // namespace Content::Scripts::Sea::Pools
