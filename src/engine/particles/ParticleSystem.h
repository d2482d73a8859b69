#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/particles/ParticleMaterial.h"

#include <memory>

#include <span>
#include <vector>

namespace Engine {

enum class ParticleSimulationSpace { Local, World };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

// A value drawn uniformly from [min, max] for every new particle.
struct ParticleRange {
    float min = 1.0f;
    float max = 1.0f;
    float Draw() const;
};

struct ParticleBurst {
    float time = 0.0f;  // seconds into the playback
    int count = 0;
};

struct ParticleSystemSettings {
    float duration = 1.0f;  // one playback cycle, seconds
    bool looping = true;
    bool playOnAwake = true;
    ParticleRange startLifetime{1.0f, 1.0f};
    ParticleRange startSpeed{1.0f, 1.0f};
    ParticleRange startSize{0.1f, 0.1f};
    Color startColorA{1.0f};
    Color startColorB{1.0f};  // each particle gets a random blend of A and B
    float rateOverTime = 10.0f;  // particles per second
    std::vector<ParticleBurst> bursts;
    int maxParticles = 1000;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    // Emission cone around the object's forward; 0 shoots straight, 180 all around.
    float coneAngle = 25.0f;
    float shapeRadius = 0.0f;  // particles start within this distance of the origin
    float gravityModifier = 0.0f;
    float endSizeScale = 1.0f;  // size at the end of life, relative to the start size
    bool fadeOut = false;       // alpha falls to zero over the life
    bool useUnscaledTime = false;
};

struct Particle {
    Vector3 position{0.0f};  // in the system's simulation space
    Vector3 velocity{0.0f};
    float size = 0.0f;
    Color color{1.0f};
    float startSize = 0.0f;
    // The look the system wore when this particle was emitted (none: plain discs of its colour).
    const ParticleMaterial* material = nullptr;
    Color startColor{1.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
};

// A CPU particle system: emits over time and in bursts, simulates, and exposes the live particles
// for drawing. Play, Stop and Clear reach the systems on child objects too unless asked not to.
class ParticleSystem : public Component {
public:
    ParticleSystem() = default;
    explicit ParticleSystem(ParticleSystemSettings s) : settings(std::move(s)) {}

    const ParticleSystemSettings& Settings() const { return settings; }
    // Changes take effect for particles emitted afterwards.
    ParticleSystemSettings& EditSettings() { return settings; }

    // The look of particles emitted from now on (their start colour is tinted by it); the system
    // keeps the material alive while any particle wears it. None goes back to plain colours.
    void SetSharedMaterial(std::shared_ptr<const ParticleMaterial> material);
    const std::shared_ptr<const ParticleMaterial>& SharedMaterial() const { return sharedMaterial; }

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Emits `count` particles at once, whether playing or not.
    void Emit(int count);

    // Between Play and Stop (or the end of a non-looping cycle).
    bool IsPlaying() const { return playing; }
    bool IsEmitting() const { return playing; }
    // Playing, or particles still alive.
    bool IsAlive() const { return playing || !particles.empty(); }
    size_t ParticleCount() const { return particles.size(); }
    std::span<const Particle> Particles() const { return particles; }
    ParticleSimulationSpace SimulationSpace() const { return settings.simulationSpace; }
    // A particle's position in world space, whatever the simulation space.
    Vector3 WorldPosition(const Particle& p) const;
    float PlaybackTime() const { return playbackTime; }

    // Advances the simulation by `dt` seconds (Update calls it with the frame time).
    void Simulate(float dt);

    void Awake() override;
    void Update() override;

private:
    void PlaySelf();
    void StopSelf(ParticleStopBehavior behavior);
    void EmitOne();
    void ReleaseUnwornMaterials();
    void EmitBursts(float from, float to);
    template <class F>
    void ForEach(bool withChildren, F&& f);

    ParticleSystemSettings settings;
    std::vector<Particle> particles;
    std::shared_ptr<const ParticleMaterial> sharedMaterial;
    // Earlier looks still worn by live particles, dropped once nobody wears them.
    std::vector<std::shared_ptr<const ParticleMaterial>> wornMaterials;
    float playbackTime = 0.0f;
    float emitAccumulator = 0.0f;
    bool playing = false;
};

}  // namespace Engine
