#include "engine/render/Sway.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <cmath>

namespace Engine {

void Sway::SetMotion(const Vector3& turn, const Vector3& move, float seconds, float startPhase) {
    auto finite = [](const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); };
    degrees = finite(turn) ? turn : Vector3{0.0f};
    offset = finite(move) ? move : Vector3{0.0f};
    // A zero or broken period would divide by zero: one slow swing instead.
    period = std::isfinite(seconds) && seconds > 0.01f ? seconds : 3.0f;
    phase = std::isfinite(startPhase) ? startPhase : 0.0f;
}

void Sway::Start() {
    restPosition = GetTransform().LocalPosition();
    restRotation = GetTransform().LocalRotation();
}

void Sway::Update() {
    const double t = GetWorld().GetTime().time / period + phase;
    const float a = static_cast<float>(std::sin(2.0 * Math::Pi * t));
    // The second axis a quarter swing behind: a loose figure of eight, not a metronome.
    const float b = static_cast<float>(std::sin(2.0 * Math::Pi * (t + 0.25)));
    GetTransform().SetLocalRotation(restRotation * Math::Euler(degrees.x * a, degrees.y * b, degrees.z * b));
    GetTransform().SetLocalPosition(restPosition + Vector3{offset.x * b, offset.y * a, offset.z * b});
}

}  // namespace Engine
