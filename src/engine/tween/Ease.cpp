/*
 * Maps linear progress onto curve values and converts curves to and from their text names. The
 * functions are pure and share only constants, so call order does not matter. EvaluateEase settles
 * both ends first, so the formulas in its switch see only t strictly between 0 and 1. Both name
 * lookups scan the same table.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

constexpr float Pi = 3.14159265358979323846f;
constexpr float BackOvershoot = 1.70158f;
constexpr float BackInOutOvershoot = BackOvershoot * 1.525f;

// A new curve needs a row here and a larger array size; without its row EaseName would answer
// "Linear" and ParseEase would not find it.
constexpr std::array<std::pair<Ease, std::string_view>, 16> Names{{
    {Ease::Linear, "Linear"},     {Ease::InSine, "InSine"},       {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"}, {Ease::InQuad, "InQuad"},     {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"}, {Ease::InCubic, "InCubic"},   {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"}, {Ease::InQuint, "InQuint"}, {Ease::OutQuint, "OutQuint"},
    {Ease::InOutQuint, "InOutQuint"}, {Ease::InBack, "InBack"},   {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},
}};

float Pow(float t, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

// In-curve of degree n, and its mirrored out- and in-out forms.
float InPow(float t, int n) { return Pow(t, n); }
float OutPow(float t, int n) { return 1.0f - Pow(1.0f - t, n); }
float InOutPow(float t, int n) {
    // The halves meet at 0.5: with n = 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    return t < 0.5f ? 0.5f * Pow(2.0f * t, n) : 1.0f - 0.5f * Pow(2.0f - 2.0f * t, n);
}

}  // namespace

float EvaluateEase(Ease ease, float t) {
    if (!(t > 0.0f)) return 0.0f;  // also catches NaN
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * Pi * 0.5f);
        case Ease::OutSine: return std::sin(t * Pi * 0.5f);
        case Ease::InOutSine: return 0.5f * (1.0f - std::cos(t * Pi));
        case Ease::InQuad: return InPow(t, 2);
        case Ease::OutQuad: return OutPow(t, 2);
        case Ease::InOutQuad: return InOutPow(t, 2);
        case Ease::InCubic: return InPow(t, 3);
        case Ease::OutCubic: return OutPow(t, 3);
        case Ease::InOutCubic: return InOutPow(t, 3);
        case Ease::InQuint: return InPow(t, 5);
        case Ease::OutQuint: return OutPow(t, 5);
        case Ease::InOutQuint: return InOutPow(t, 5);
        // Negative until t passes about 0.63; t = 0.5 gives about -0.088.
        case Ease::InBack: return t * t * ((BackOvershoot + 1.0f) * t - BackOvershoot);
        case Ease::OutBack: {
            float u = t - 1.0f;
            return 1.0f + u * u * ((BackOvershoot + 1.0f) * u + BackOvershoot);
        }
        // Each half rescales t to its own u: t = 0.25 gives about -0.1 and t = 0.75 about 1.1.
        case Ease::InOutBack: {
            const float c = BackInOutOvershoot;
            if (t < 0.5f) {
                float u = 2.0f * t;
                return 0.5f * u * u * ((c + 1.0f) * u - c);
            }
            float u = 2.0f * t - 2.0f;
            return 0.5f * (u * u * ((c + 1.0f) * u + c) + 2.0f);
        }
    }
    // Reached only by a value that is none of the enumerators, such as a cast integer.
    return t;
}

std::string_view EaseName(Ease ease) {
    for (auto& [e, name] : Names)
        if (e == ease) return name;
    return "Linear";
}

// The match is exact and case-sensitive, so "outback" yields nullopt.
std::optional<Ease> ParseEase(std::string_view name) {
    for (auto& [e, n] : Names)
        if (n == name) return e;
    return std::nullopt;
}

}  // namespace Engine
