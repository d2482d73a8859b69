/*
 * Animates a bar's width as a fraction of the full width that Init measures, so Init has to run
 * before Fill; until then maxFillSize is 0 and each fill comes out empty.
 */
#include "game/frame/ui/CustomFill.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Content::Scripts::UI {

void CustomFill::SetData(Engine::RectTransform* rect) { fillRect = rect; }

bool CustomFill::Approximately(float a, float b) {
    // The tolerance grows with the larger value, about 5e-7 near 0.5. The tiny floor keeps it
    // above zero when both are 0, where the strict comparison would otherwise call them different.
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     std::numeric_limits<float>::denorm_min() * 8.0f);
    return std::fabs(b - a) < tolerance;
}

void CustomFill::SetWidth(float width) {
    if (Engine::RectTransform* r = fillRect.Get()) r->SetSizeWithCurrentAnchors(0, width);
}

void CustomFill::Init() {
    Engine::RectTransform* r = fillRect.Get();
    if (!r) {
        Engine::Log::Error("UI: bar \"{}\" has no fill rectangle", GetGameObject().Name());
        return;
    }
    // Before its first layout a bar's width is what its layout gave it.
    maxFillSize = r->IsLaidOut() ? r->Width() : r->sizeDelta.x;
    SetWidth(0.0f);
}

void CustomFill::Fill(float newValue, float duration) {
    if (Approximately(newValue, lastValue)) return;
    // Not a number fills nothing rather than poisoning the width.
    const float target = std::isnan(newValue) ? 0.0f : std::clamp(newValue, 0.0f, 1.0f);
    // The old tween has to stop first, or both would keep writing the width.
    running.Kill();
    // The tween runs in fractions and the callback scales them: with a full width of 200, v = 0.25
    // sets 50.
    running = Engine::Tweens::Float(lastValue, target, duration, [this](float v) { SetWidth(maxFillSize * v); })
                  .SetLink(&GetGameObject());
    lastValue = target;
}

}  // namespace Content::Scripts::UI
