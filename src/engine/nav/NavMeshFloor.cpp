/*
 * Holds a floor box's size and centre and turns the box into world-space triangles for the mesh
 * build. The setters refuse bad values and keep the old ones, so AppendTriangles starts from
 * finite numbers. It transforms the eight box corners first, then splits faces into triangle pairs
 * that PushUp winds upward.
 */
#include "engine/nav/NavMeshFloor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

bool ValidSize(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && v.x >= 0.0f && v.y >= 0.0f && v.z >= 0.0f;
}

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Winding that makes the triangle face up; the builder judges slopes by the face normal.
void PushUp(std::vector<Vector3>& out, const Vector3& a, const Vector3& b, const Vector3& c) {
    // Swapping b and c flips the normal, so faces that would point down, as under a mirrored
    // transform, still come out upward.
    const Vector3 n = glm::cross(b - a, c - a);
    out.push_back(a);
    if (n.y >= 0.0f) {
        out.push_back(b);
        out.push_back(c);
    } else {
        out.push_back(c);
        out.push_back(b);
    }
}

}  // namespace

void NavMeshFloor::SetSize(const Vector3& value) {
    if (!ValidSize(value)) {
        Log::Warning("NavMeshFloor on \"{}\": size ({}, {}, {}) must be finite and not negative; kept ({}, {}, {})",
                     GetGameObject().Name(), value.x, value.y, value.z, size.x, size.y, size.z);
        return;
    }
    size = value;
}

void NavMeshFloor::SetCenter(const Vector3& value) {
    if (!Finite(value)) {
        Log::Warning("NavMeshFloor on \"{}\": centre must be finite; kept", GetGameObject().Name());
        return;
    }
    center = value;
}

void NavMeshFloor::AppendTriangles(std::vector<Vector3>& out) const {
    const Transform& t = GetTransform();
    const Vector3 h = size * 0.5f;
    auto corner = [&](float sx, float sy, float sz) { return t.TransformPoint(center + Vector3{sx * h.x, sy * h.y, sz * h.z}); };
    // Corners: index bit 0 = +x, bit 1 = +y, bit 2 = +z.
    Vector3 c[8];
    for (int i = 0; i < 8; ++i) c[i] = corner(i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f);
    // Corners must go round the face in order, because both triangles share the diagonal from a to
    // d.
    auto quad = [&](int a, int b, int d, int e) {
        PushUp(out, c[a], c[b], c[d]);
        PushUp(out, c[a], c[d], c[e]);
    };
    quad(2, 3, 7, 6);  // top
    // At zero height the bottom coincides with the top and the sides have no area.
    if (size.y <= 0.0f) return;
    quad(0, 1, 5, 4);  // bottom
    quad(0, 1, 3, 2);  // -z side
    quad(4, 5, 7, 6);  // +z side
    quad(0, 4, 6, 2);  // -x side
    quad(1, 5, 7, 3);  // +x side
}

}  // namespace Engine
