#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

#include <span>
#include <vector>

namespace Engine {

// A rectangle on the screen, in pixels: centre and full size.
struct ScreenRect {
    Vector2 center{0.0f};
    Vector2 size{0.0f};
};

struct UiParticle {
    Vector2 position{0.0f};
    Vector2 start{0.0f};
    Vector2 scatter{0.0f};  // where the particle bursts out to before it turns to the attractor
    float size = 0.0f;
    Color color{1.0f};
    float delay = 0.0f;  // seconds after the burst before it starts flying
    float age = 0.0f;
    float flightTime = 1.0f;
    bool arrived = false;
};

struct UiParticleEmitterSettings {
    int burstCount = 10;
    float burstTime = 0.0f;          // seconds after Play
    float scatterRadius = 80.0f;     // pixels the burst spreads before flying home
    float flightTimeMin = 0.6f;      // seconds from burst to arrival
    float flightTimeMax = 0.9f;
    float delayMax = 0.15f;          // particles leave over this many seconds
    float startSize = 24.0f;         // pixels
    float endSizeScale = 0.6f;
    Color color{1.0f};
    bool useUnscaledTime = false;
};

// A screen-space burst whose particles fly from the spawn point to an attractor rectangle
// (loot flying into a HUD counter). Raises OnParticleArrived for each particle that reaches the
// attractor and OnLastParticleArrived once, when the last one of the burst has arrived (at once
// for an empty burst). Stop, Clear and deactivation cancel a burst without arrivals.
class UiParticleEmitter : public Component {
public:
    UiParticleEmitter() = default;
    explicit UiParticleEmitter(UiParticleEmitterSettings s) : settings(s) {}

    const UiParticleEmitterSettings& Settings() const { return settings; }
    UiParticleEmitterSettings& EditSettings() { return settings; }
    // Sets the burst; a negative count is taken as zero.
    void SetBurst(int count, float time = 0.0f);

    const Vector2& SpawnPosition() const { return spawnPosition; }
    void SetSpawnPosition(const Vector2& p) { spawnPosition = p; }
    const ScreenRect& Attractor() const { return attractor; }
    // The attractor may move while particles fly; they head for where it is now.
    void SetAttractor(const ScreenRect& rect) { attractor = rect; }

    void Play();
    void Stop() { Clear(); }
    void Clear();
    bool IsPlaying() const { return playing; }
    std::span<const UiParticle> Particles() const { return particles; }
    // Live particles still flying.
    size_t FlyingCount() const;
    int ArrivedCount() const { return arrived; }

    Event<> OnParticleArrived;
    Event<> OnLastParticleArrived;

    // Advances by `dt` seconds (Update calls it with the frame time).
    void Simulate(float dt);
    void Update() override;
    void OnDisable() override { Clear(); }

private:
    void EmitBurst();

    UiParticleEmitterSettings settings;
    std::vector<UiParticle> particles;
    Vector2 spawnPosition{0.0f};
    ScreenRect attractor;
    float time = 0.0f;
    int arrived = 0;
    uint64_t generation = 0;
    bool playing = false;
    bool emitted = false;
};

}  // namespace Engine
