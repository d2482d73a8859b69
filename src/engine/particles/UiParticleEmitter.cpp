/*
 * Flies one burst of screen particles to an attractor and reports the arrivals. Play resets
 * everything and arms the burst, Simulate releases it once the clock reaches burstTime and moves
 * each particle along its curve, and the emitter stops itself after the last arrival. Listeners
 * may call back into the emitter, so Clear changes `generation` to tell a running Simulate that
 * its burst is gone.
 */
#include "engine/particles/UiParticleEmitter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {

float EaseInQuad(float t) { return t * t; }
float EaseOutQuad(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }

}  // namespace

void UiParticleEmitter::SetBurst(int count, float at) {
    if (count < 0) {
        Log::Warning("UI particle burst of {} on \"{}\" taken as 0", count, GetGameObject().Name());
        count = 0;
    }
    settings.burstCount = count;
    settings.burstTime = std::max(at, 0.0f);
}

void UiParticleEmitter::Play() {
    Clear();
    playing = true;
    if (settings.burstTime <= 0.0f) EmitBurst();
}

void UiParticleEmitter::Clear() {
    ++generation;
    particles.clear();
    playing = false;
    emitted = false;
    time = 0.0f;
    arrived = 0;
}

// Arrived particles stay in the list until the whole burst is done, so its size would count too
// many; those still waiting out their delay count as flying.
size_t UiParticleEmitter::FlyingCount() const {
    size_t n = 0;
    for (const UiParticle& p : particles) n += p.arrived ? 0 : 1;
    return n;
}

void UiParticleEmitter::EmitBurst() {
    emitted = true;
    const int count = std::max(settings.burstCount, 0);
    particles.reserve(static_cast<size_t>(count));
    // Reversed limits collapse to the smaller one: 0.9 and 0.6 give 0.6 for both. The floor keeps
    // the division by flightTime defined.
    float lo = std::max(std::min(settings.flightTimeMin, settings.flightTimeMax), 0.01f);
    float hi = std::max(settings.flightTimeMax, lo);
    for (int i = 0; i < count; ++i) {
        UiParticle p;
        p.start = p.position = spawnPosition;
        p.scatter = spawnPosition + Random::InsideUnitCircle() * settings.scatterRadius;
        p.size = settings.startSize;
        p.color = settings.color;
        p.delay = Random::Range(0.0f, std::max(settings.delayMax, 0.0f));
        p.flightTime = Random::Range(lo, hi);
        particles.push_back(p);
    }
}

void UiParticleEmitter::Update() { Simulate(settings.useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()); }

void UiParticleEmitter::Simulate(float dt) {
    // A zero step is let through, so an empty burst can finish on it; negative and NaN steps are
    // refused.
    if (!playing || !(dt >= 0.0f)) return;
    time += dt;
    if (!emitted && time >= settings.burstTime) EmitBurst();
    if (!emitted) return;
    const uint64_t gen = generation;
    for (size_t i = 0; i < particles.size(); ++i) {
        UiParticle& p = particles[i];
        if (p.arrived) continue;
        p.age += dt;
        float t = Math::Clamp01((p.age - p.delay) / p.flightTime);
        // Out to the scatter point, then drawn into the attractor: a quadratic curve through it.
        float s = EaseInQuad(t);
        // The scatter point is fully reached at half time: at t = 0.5 `a` equals scatter and s is
        // 0.25, so the particle is already a quarter of the way from there to the target.
        Vector2 a = p.start + (p.scatter - p.start) * EaseOutQuad(std::min(t * 2.0f, 1.0f));
        Vector2 target = attractor.center;
        p.position = a + (target - a) * s;
        p.size = settings.startSize * Math::LerpUnclamped(1.0f, settings.endSizeScale, t);
        if (t < 1.0f) continue;
        p.position = target;
        p.arrived = true;
        ++arrived;
        // The flag and count are set first, so a listener reads them up to date. It may also empty
        // or refill the list, so `p` must not be used after this call.
        OnParticleArrived.Invoke();
        // A listener restarted, cleared or switched off the emitter: this burst is over.
        if (gen != generation) return;
    }
    if (arrived == static_cast<int>(particles.size())) {
        particles.clear();
        // State is settled before the event, so a listener can call Play and have its new burst
        // survive.
        playing = false;
        OnLastParticleArrived.Invoke();
    }
}

}  // namespace Engine
