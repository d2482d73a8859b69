/*
 * Emits particles and moves them on the CPU. Play resets the clock and fires the bursts due at
 * zero; from then on Simulate ages and moves the living, erases the expired and emits for the time
 * that passed. Steady emission, bursts and direct Emit calls all end in EmitOne, so the cap and
 * the start values apply in one place. Particles hold raw material pointers, so sharedMaterial or
 * wornMaterials must own a material while a particle points at it.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Engine {

float ParticleRange::Draw() const { return min == max ? min : Random::Range(min, max); }

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    // Inactive children too: stopping a parent must also stop a child that is switched off right now.
    for (ParticleSystem* ps : GetGameObject().GetComponentsInChildren<ParticleSystem>(true)) f(*ps);
}

// Starts this system alone; a child's start depends on its own playOnAwake.
void ParticleSystem::Awake() {
    if (settings.playOnAwake) PlaySelf();
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) { ps.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    ForEach(withChildren, [behavior](ParticleSystem& ps) { ps.StopSelf(behavior); });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) { ps.particles.clear(); });
}

void ParticleSystem::PlaySelf() {
    // A repeated Play is ignored, so it neither rewinds the cycle nor fires the opening bursts
    // twice.
    if (playing) return;
    playing = true;
    playbackTime = 0.0f;
    emitAccumulator = 0.0f;
    // Bursts at time 0 come out at once.
    EmitBursts(-1.0f, 0.0f);
}

void ParticleSystem::StopSelf(ParticleStopBehavior behavior) {
    playing = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) particles.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::SetSharedMaterial(std::shared_ptr<const ParticleMaterial> material) {
    if (material == sharedMaterial) return;
    if (sharedMaterial) {
        const ParticleMaterial* old = sharedMaterial.get();
        const bool worn = std::any_of(particles.begin(), particles.end(), [old](const Particle& p) { return p.material == old; });
        // Particles in flight still point at the old material, so its ownership moves to the worn
        // list. Without a wearer, the assignment below just lets go of it.
        if (worn) wornMaterials.push_back(std::move(sharedMaterial));
    }
    sharedMaterial = std::move(material);
}

void ParticleSystem::ReleaseUnwornMaterials() {
    if (wornMaterials.empty()) return;
    std::erase_if(wornMaterials, [this](const std::shared_ptr<const ParticleMaterial>& m) {
        return m != sharedMaterial &&
               std::none_of(particles.begin(), particles.end(), [&m](const Particle& p) { return p.material == m.get(); });
    });
}

void ParticleSystem::EmitOne() {
    // At the cap a new particle is dropped, not queued; a cap of zero or less blocks emission.
    if (static_cast<int>(particles.size()) >= std::max(settings.maxParticles, 0)) return;
    Particle p;
    // Direction inside the cone around +Z.
    float cone = Math::Clamp(settings.coneAngle, 0.0f, 180.0f) * Math::Deg2Rad;
    float cosMin = std::cos(cone);
    // Drawing z evenly between cos(cone) and 1 spreads directions evenly over the sphere's cap,
    // where an evenly drawn angle would crowd them around the axis. At 90 degrees z spans 0 to 1,
    // half a sphere.
    float z = cosMin + (1.0f - cosMin) * Random::Value01();
    float phi = Random::Range(0.0f, 2.0f * Math::Pi);
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    Vector3 dir{r * std::cos(phi), r * std::sin(phi), z};
    Vector3 start = settings.shapeRadius > 0.0f ? Random::InsideUnitSphere() * settings.shapeRadius : Vector3{0.0f};
    float speed = settings.startSpeed.Draw();
    // The floor keeps age / lifetime in Simulate from dividing by zero.
    p.lifetime = std::max(settings.startLifetime.Draw(), 1e-4f);
    p.startSize = p.size = settings.startSize.Draw();
    p.startColor = p.color = Math::Lerp(settings.startColorA, settings.startColorB, Random::Value());
    if (sharedMaterial) {
        p.material = sharedMaterial.get();
        // The tint goes into startColor because Simulate rebuilds color from it every step.
        p.startColor = p.color = p.startColor * sharedMaterial->color;
    }
    if (settings.simulationSpace == ParticleSimulationSpace::World) {
        const Transform& t = GetTransform();
        p.position = t.TransformPoint(start);
        p.velocity = t.TransformDirection(dir) * speed;
    } else {
        p.position = start;
        p.velocity = dir * speed;
    }
    particles.push_back(p);
}

// The interval excludes `from` and includes `to`, so a burst on the border of two steps fires
// once: one at 0.5 belongs to (0.2, 0.5], not to (0.5, 0.8]. Passing -1 as `from` lets time 0 in.
void ParticleSystem::EmitBursts(float from, float to) {
    for (const ParticleBurst& b : settings.bursts)
        if (b.time > from && b.time <= to) Emit(b.count);
}

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
    return settings.simulationSpace == ParticleSimulationSpace::World ? p.position : GetTransform().TransformPoint(p.position);
}

void ParticleSystem::Update() { Simulate(settings.useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()); }

void ParticleSystem::Simulate(float dt) {
    if (!(dt > 0.0f)) return;
    // Age and move the living first, so particles born this frame start at their origin.
    Vector3 gravity = Vector3{0.0f, -9.81f, 0.0f} * settings.gravityModifier;
    for (Particle& p : particles) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        float t = Math::Clamp01(p.age / p.lifetime);
        p.size = p.startSize * Math::LerpUnclamped(1.0f, settings.endSizeScale, t);
        p.color = p.startColor;
        if (settings.fadeOut) p.color.a = p.startColor.a * (1.0f - t);
    }
    // Erasing before emission frees places under the cap, and lets the next call release a
    // material along with its last wearer.
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
    ReleaseUnwornMaterials();

    if (!playing) return;
    // With a zero duration the loop below would use up no time and never end.
    float duration = std::max(settings.duration, 1e-3f);
    float remaining = dt;
    while (remaining > 0.0f && playing) {
        // Steps stop at the cycle's end. With duration 1, playback at 0.9 and dt 0.3, the steps
        // are 0.1 and 0.2, with the closing and opening bursts between them.
        float step = std::min(remaining, duration - playbackTime);
        float from = playbackTime;
        playbackTime += step;
        remaining -= step;
        emitAccumulator += std::max(settings.rateOverTime, 0.0f) * step;
        // Whole particles come out and the fraction carries over: at rate 10 and steps of 0.016
        // each adds 0.16, so the seventh reaches 1.12, emits one and keeps 0.12.
        int n = static_cast<int>(emitAccumulator);
        emitAccumulator -= static_cast<float>(n);
        Emit(n);
        EmitBursts(from, playbackTime);
        if (playbackTime >= duration) {
            if (!settings.looping) {
                playing = false;
            } else {
                playbackTime = 0.0f;
                EmitBursts(-1.0f, 0.0f);
            }
        }
    }
}

}  // namespace Engine
