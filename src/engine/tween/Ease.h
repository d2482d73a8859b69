#pragma once

#include <optional>
#include <string_view>

namespace Engine {

// Easing curves of tweens: how the progress 0..1 of a tween maps onto its value.
// The "Back" curves overshoot (overshoot 1.70158) before settling.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuint,
    OutQuint,
    InOutQuint,
    InBack,
    OutBack,
    InOutBack,
};

// Ease of a tween that was given none.
inline constexpr Ease DefaultEase = Ease::OutQuad;

// Eased progress for t in 0..1; exactly 0 at t <= 0 and exactly 1 at t >= 1.
float EvaluateEase(Ease ease, float t);

// Names as written in configuration data ("OutBack", "InOutSine", ...).
std::string_view EaseName(Ease ease);
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace Engine
