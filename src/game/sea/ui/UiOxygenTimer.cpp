/*
 * Shows oxygen readings on a dial and keeps its arrow moving in between. UpdateOxygen sets text,
 * fill and arrow outright from a reading, while Update turns the arrow on from wherever it stands
 * each frame. Two separate tweens handle the pop and the pulse, and each is killed before it is
 * started again.
 */
#include "game/sea/ui/UiOxygenTimer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace Content::Scripts::UI {

void UiOxygenTimer::SetData(const Parts& parts) {
    arrowRect = parts.arrowRect;
    timerParentRect = parts.timerParentRect;
    imageFill = parts.imageFill;
    textOxygenTimer = parts.textOxygenTimer;
    arrowSpeed = std::isfinite(parts.arrowSpeed) ? parts.arrowSpeed : 0.0f;
}

void UiOxygenTimer::EnableTimer(bool value) {
    Engine::GameObject& go = GetGameObject();
    Engine::Transform& t = go.GetTransform();
    // Stops a hide in progress from deactivating the gauge after it has been shown again.
    showing.Kill();
    if (value) {
        go.SetActive(true);
        t.SetLocalScale(Engine::Vector3{0.0f});
        showing = Engine::Tweens::Scale(t, 1.0f, ShowDuration);
        return;
    }
    // A gauge that is already inactive has nothing to shrink.
    if (!go.ActiveSelf()) return;
    Engine::Ref<Engine::GameObject> self = go.Self();
    showing = Engine::Tweens::Scale(t, 0.0f, ShowDuration).OnComplete([self] {
        if (Engine::GameObject* g = self.Get()) g->SetActive(false);
    });
}

void UiOxygenTimer::UpdateOxygen(const std::string& text, float fillValue, float maxValue) {
    if (Engine::Text* t = textOxygenTimer.Get()) t->SetText(text);
    // A reading of 42 out of 60 gives 0.7, which puts the arrow at 252 degrees. A NaN or infinite
    // reading counts as 0. The share is not clamped, so a reading above the maximum turns the
    // arrow past a full circle.
    const float share = maxValue > 0.0f && std::isfinite(fillValue) ? fillValue / maxValue : 0.0f;
    if (Engine::Image* fill = imageFill.Get()) fill->SetFillAmount(share);
    if (Engine::RectTransform* arrow = arrowRect.Get())
        arrow->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, share * 360.0f});
}

// Scales the gauge's inner part, whereas EnableTimer scales the object this component sits on, so
// a pulse and a pop can overlap without fighting over one scale.
void UiOxygenTimer::TimerScaleAnim() {
    Engine::RectTransform* parent = timerParentRect.Get();
    if (!parent) return;
    pulse.Kill();
    Engine::Transform& t = parent->GetTransform();
    // Starts from normal size, so a pulse that was cut short does not carry its scale into the
    // next one.
    t.SetLocalScale(Engine::Vector3{1.0f});
    pulse = Engine::Tweens::Scale(t, PulseScale, PulseDuration).SetEase(Engine::Ease::OutBack).OnComplete([&t] {
        t.SetLocalScale(Engine::Vector3{1.0f});
    });
}

void UiOxygenTimer::Update() {
    if (Engine::RectTransform* arrow = arrowRect.Get()) {
        Engine::Transform& t = arrow->GetTransform();
        Engine::Vector3 euler = t.LocalEulerAngles();
        // At 90 degrees per second a frame of 0.02 s adds 1.8 degrees; a negative speed turns the
        // arrow the other way.
        euler.z += arrowSpeed * Engine::Time::DeltaTime();
        t.SetLocalEulerAngles(euler);
    }
}

float UiOxygenTimer::ArrowAngle() const {
    Engine::RectTransform* arrow = arrowRect.Get();
    return arrow ? arrow->GetTransform().LocalEulerAngles().z : 0.0f;
}

float UiOxygenTimer::FillAmount() const {
    Engine::Image* fill = imageFill.Get();
    return fill ? fill->FillAmount() : 0.0f;
}

}  // namespace Content::Scripts::UI
