/*
 * Implements the angle and rotation helpers. Angles are degrees at the interface and become
 * radians only around the trigonometric calls. Euler and EulerAngles must keep the same axis order
 * to stay inverses. Slerp and RotateTowards both end in SlerpUnclamped, and directions too short
 * to normalise give the identity rotation.
 */
#include "engine/core/Math.h"

namespace Engine::Math {

float Angle(const Vector3& a, const Vector3& b) {
    float denom = std::sqrt(SqrMagnitude(a) * SqrMagnitude(b));
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the ratio just past 1, where acos would return NaN.
    float c = Clamp(glm::dot(a, b) / denom, -1.0f, 1.0f);
    return std::acos(c) * Rad2Deg;
}

float Angle(const Quaternion& a, const Quaternion& b) {
    // atan2 of the relative rotation stays precise for tiny angles, where acos of the dot product does not.
    Quaternion r = glm::inverse(glm::normalize(a)) * glm::normalize(b);
    float s = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
    // q and -q are the same rotation; fabs picks the shorter turn, so the result stays within 0 to
    // 180.
    return 2.0f * std::atan2(s, std::fabs(r.w)) * Rad2Deg;
}

float WrapAngle360(float degrees) {
    // fmod keeps the sign: -30 stays -30 and becomes 330 below.
    float r = std::fmod(degrees, 360.0f);
    if (r < 0.0f) r += 360.0f;
    // A tiny negative such as -1e-9 plus 360 rounds to exactly 360, which must wrap to 0.
    if (r >= 360.0f) r -= 360.0f;
    return r;
}

float DeltaAngle(float a, float b) {
    float d = WrapAngle360(b - a);
    // From 10 to 350 the wrapped difference is 340, so the result is -20.
    return d > 180.0f ? d - 360.0f : d;
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    Vector3 n = Normalized(axis);
    if (n == Zero) return Identity;
    return glm::angleAxis(degrees * Deg2Rad, n);
}

Quaternion Euler(const Vector3& degrees) {
    Quaternion qx = glm::angleAxis(degrees.x * Deg2Rad, Right);
    Quaternion qy = glm::angleAxis(degrees.y * Deg2Rad, Up);
    Quaternion qz = glm::angleAxis(degrees.z * Deg2Rad, Forward);
    return qy * qx * qz;
}

Vector3 EulerAngles(const Quaternion& q) {
    // R = Ry * Rx * Rz; glm matrices are column-major: m[col][row].
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // In this order m[2][1] is -sin(x); the clamp keeps rounding errors out of asin.
    float sx = Clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    // Near 90 degrees of pitch cos(x) nears zero, and both arguments of each atan2 vanish with it.
    if (std::fabs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: fold the roll into the yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {WrapAngle360(x * Rad2Deg), WrapAngle360(y * Rad2Deg), WrapAngle360(z * Rad2Deg)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = Normalized(forward);
    if (f == Zero) return Identity;
    Vector3 u = Normalized(up);
    if (u == Zero || std::fabs(glm::dot(f, u)) > 0.9999f) {
        // Up parallel to forward: pick any perpendicular up.
        u = std::fabs(f.y) < 0.9f ? Up : Back;
    }
    // Up cross forward gives right with these axes; swapping the operands would mirror the basis.
    Vector3 r = Normalized(glm::cross(u, f));
    Vector3 realUp = glm::cross(f, r);
    glm::mat3 m(r, realUp, f);
    return glm::normalize(glm::quat_cast(m));
}

Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion bb = glm::dot(a, b) < 0.0f ? -b : b;
    return glm::normalize(glm::slerp(a, bb, t));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) { return SlerpUnclamped(a, b, Clamp01(t)); }

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float angle = Angle(from, to);
    // Equal rotations would otherwise divide by zero below.
    if (angle == 0.0f) return to;
    // With 90 degrees to go and a limit of 30, t is 1/3; the cap prevents overshoot.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = Normalized(from), b = Normalized(to);
    if (a == Zero || b == Zero) return Identity;
    return glm::rotation(a, b);
}

}  // namespace Engine::Math
