#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;
// Linear RGBA, each channel 0..1.
using Color = glm::vec4;

// World axes: +X right, +Y up, +Z forward. A positive turn about Y swings forward toward right,
// a positive turn about X tips forward downwards.
namespace Math {

inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;
inline constexpr float Epsilon = 1e-6f;

inline const Vector3 Zero{0.0f, 0.0f, 0.0f};
inline const Vector3 One{1.0f, 1.0f, 1.0f};
inline const Vector3 Up{0.0f, 1.0f, 0.0f};
inline const Vector3 Down{0.0f, -1.0f, 0.0f};
inline const Vector3 Right{1.0f, 0.0f, 0.0f};
inline const Vector3 Left{-1.0f, 0.0f, 0.0f};
inline const Vector3 Forward{0.0f, 0.0f, 1.0f};
inline const Vector3 Back{0.0f, 0.0f, -1.0f};
inline const Quaternion Identity{1.0f, 0.0f, 0.0f, 0.0f};

inline float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
inline int Clamp(int v, int lo, int hi) { return std::clamp(v, lo, hi); }
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * Clamp01(t); }
inline Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
inline Color Lerp(const Color& a, const Color& b, float t) { return a + (b - a) * Clamp01(t); }
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}
inline float SqrMagnitude(const Vector3& v) { return glm::dot(v, v); }
inline float SqrMagnitude(const Vector2& v) { return glm::dot(v, v); }
inline float Magnitude(const Vector3& v) { return std::sqrt(glm::dot(v, v)); }
inline float Magnitude(const Vector2& v) { return std::sqrt(glm::dot(v, v)); }
inline float Distance(const Vector3& a, const Vector3& b) { return Magnitude(b - a); }
// Zero-length vectors stay zero instead of turning into NaNs.
inline Vector3 Normalized(const Vector3& v) {
    float m = Magnitude(v);
    return m > 1e-5f ? v / m : Zero;
}
inline Vector2 Normalized(const Vector2& v) {
    float m = Magnitude(v);
    return m > 1e-5f ? v / m : Vector2{0.0f, 0.0f};
}
inline Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
    float m = Magnitude(v);
    return m > maxLength && m > 0.0f ? v * (maxLength / m) : v;
}
inline Vector3 MoveTowards(const Vector3& from, const Vector3& to, float maxDelta) {
    Vector3 d = to - from;
    float m = Magnitude(d);
    return (m <= maxDelta || m == 0.0f) ? to : from + d / m * maxDelta;
}
inline float MoveTowards(float from, float to, float maxDelta) {
    return std::fabs(to - from) <= maxDelta ? to : from + (to > from ? maxDelta : -maxDelta);
}
// Unsigned angle in degrees between two directions.
float Angle(const Vector3& a, const Vector3& b);
// Angle in degrees between two rotations.
float Angle(const Quaternion& a, const Quaternion& b);
// Wraps an angle in degrees to [0, 360).
float WrapAngle360(float degrees);
// Shortest signed difference from a to b in degrees, in (-180, 180].
float DeltaAngle(float a, float b);

// Euler angles in degrees, applied Z first, then X, then Y (roll, pitch, yaw).
Quaternion Euler(const Vector3& degrees);
inline Quaternion Euler(float x, float y, float z) { return Euler(Vector3{x, y, z}); }
// Inverse of Euler, each component in [0, 360).
Vector3 EulerAngles(const Quaternion& q);
Quaternion AngleAxis(float degrees, const Vector3& axis);
// Rotation whose forward (+Z) is `forward` and whose up is as close to `up` as possible.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Up);
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
Quaternion FromToRotation(const Vector3& from, const Vector3& to);

}  // namespace Math
}  // namespace Engine
