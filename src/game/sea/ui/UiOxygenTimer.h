#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

#include <string>

namespace Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Content::Scripts::UI {

// The oxygen gauge: the time left as text, a dial filled by the share left and an arrow that
// sweeps on between two readings. It pops in and out when the supply starts and pauses, and pulses
// when oxygen is added.
//
//     timer->UpdateOxygen("0:42", 42.0f, 60.0f);
class UiOxygenTimer : public Engine::Component {
public:
    struct Parts {
        Engine::RectTransform* arrowRect = nullptr;
        Engine::RectTransform* timerParentRect = nullptr;
        Engine::Image* imageFill = nullptr;
        Engine::Text* textOxygenTimer = nullptr;
        float arrowSpeed = 90.0f;  // degrees per second
    };
    void SetData(const Parts& parts);

    static constexpr float ShowDuration = 0.2f;    // seconds to pop in or out
    static constexpr float PulseScale = 1.13f;
    static constexpr float PulseDuration = 0.15f;  // seconds

    void EnableTimer(bool value);
    // A maximum of 0 or less shows an empty dial rather than a broken one.
    void UpdateOxygen(const std::string& text, float fillValue, float maxValue);
    void TimerScaleAnim();

    void Update() override;

    float ArrowAngle() const;
    float FillAmount() const;

private:
    Engine::Ref<Engine::RectTransform> arrowRect;
    Engine::Ref<Engine::RectTransform> timerParentRect;
    Engine::Ref<Engine::Image> imageFill;
    Engine::Ref<Engine::Text> textOxygenTimer;
    float arrowSpeed = 90.0f;
    Engine::Tween showing;
    Engine::Tween pulse;
};

}  // namespace Content::Scripts::UI
