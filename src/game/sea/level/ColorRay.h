#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {
class SpriteRenderer;
}

namespace Content::Scripts::Sea::Level {

// A shaft of light in the water whose colour sweeps back and forth between two colours on its own.
// Each ray starts at its own random blend and, after its own delay in real time, sweeps towards
// its start colour first; one sweep takes `animDuration` seconds of game time.
class ColorRay : public Engine::Component {
public:
    // Scene data; a duration of 0 or less keeps the ray still (logged).
    struct Settings {
        Engine::Color startColor{1.0f, 1.0f, 1.0f, 0.0f};
        Engine::Color endColor{1.0f, 1.0f, 1.0f, 0.3f};
        float animDuration = 4.0f;  // seconds per sweep
        float startDealy = 0.0f;    // real seconds before the first sweep
    };
    explicit ColorRay(const Settings& settings) : settings(settings) {}

    // Called by the rays' controller once, when it is created.
    void Init();
    // Called by the controller every frame.
    void UpdateRay();

    float TransitionValue() const { return transitionValue; }
    bool IsIncrease() const { return isIncrease; }
    bool IsInit() const { return isInit; }

private:
    Settings settings;
    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
    float transitionValue = 0.0f;
    bool isIncrease = false;
    float speed = 0.0f;
    bool isInit = false;
};

}  // namespace Content::Scripts::Sea::Level
