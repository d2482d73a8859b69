/*
 * Moves a blend value back and forth between 0 and 1 and tints the sprite with it. Init picks the
 * starting blend and the speed and schedules the delay; until that has passed, UpdateRay returns
 * without touching the colour.
 */
#include "game/sea/level/ColorRay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace Content::Scripts::Sea::Level {

void ColorRay::Init() {
    spriteRenderer = Engine::Ref<Engine::SpriteRenderer>(GetGameObject().GetComponent<Engine::SpriteRenderer>());
    transitionValue = Engine::Random::Value();
    if (settings.animDuration > 0.0f) {
        // The blend covers 0 to 1 in one sweep, so 4 s gives 0.25 per second, or 0.005 in a 0.02 s
        // frame.
        speed = 1.0f / settings.animDuration;
    } else {
        Engine::Log::Error("ColorRay on {}: a sweep of {} s cannot run; the ray keeps its colour", GetGameObject().Name(),
                           settings.animDuration);
        speed = 0.0f;
    }
    // The delay runs in real time: a slowed or paused game does not hold the rays back.
    Invoke(settings.startDealy, [this] { isInit = true; }, true);
}

void ColorRay::UpdateRay() {
    if (!isInit) return;
    const float d = speed * Engine::Time::DeltaTime();
    if (isIncrease) {
        transitionValue += d;
        if (transitionValue >= 1.0f) {
            // The overshoot is dropped and the direction turns, so the blend stays in range even
            // after a long frame.
            transitionValue = 1.0f;
            isIncrease = false;
        }
    } else {
        transitionValue -= d;
        if (transitionValue <= 0.0f) {
            transitionValue = 0.0f;
            isIncrease = true;
        }
    }
    if (Engine::SpriteRenderer* sprite = spriteRenderer.Get()) {
        const float t = std::clamp(transitionValue, 0.0f, 1.0f);
        // Alpha is blended too: from 0 to 0.3, a blend of 0.5 gives 0.15.
        sprite->color = settings.startColor + (settings.endColor - settings.startColor) * t;
    }
}

}  // namespace Content::Scripts::Sea::Level
