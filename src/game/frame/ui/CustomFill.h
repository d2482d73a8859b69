#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace Engine {
class RectTransform;
}

namespace Content::Scripts::UI {

// A horizontal bar that tweens its width: the diver's, the fish's and the boss's health bars.
// Init takes the bar's width as full and empties it; Fill(v, d) grows or shrinks it to v of full
// over d seconds. Asking again for (about) the value last asked for starts nothing.
//
//     fill->Init();  fill->Fill(0.5f, 0.3f);   // half full in 0.3 s
class CustomFill : public Engine::Component {
public:
    // Scene data: the bar's rectangle.
    void SetData(Engine::RectTransform* rect);
    void Init();
    void Fill(float newValue, float duration);

    float LastValue() const { return lastValue; }
    float MaxFillSize() const { return maxFillSize; }
    // Values closer than this are the same bar (relative 1e-6, at least 8 smallest floats).
    static bool Approximately(float a, float b);

private:
    void SetWidth(float width);

    Engine::Ref<Engine::RectTransform> fillRect;
    float maxFillSize = 0.0f;
    float lastValue = 0.0f;
    Engine::Tween running;
};

}  // namespace Content::Scripts::UI
