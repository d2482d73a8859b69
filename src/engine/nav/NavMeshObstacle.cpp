/*
 * Reduces an obstacle to a ground footprint and a height range in world space. A cylinder becomes
 * a centre and radius. A box has its eight corners transformed and flattened to (x, z), and Hull
 * keeps the outer ones as the outline, which also covers tilted boxes.
 */
#include "engine/nav/NavMeshObstacle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

bool ValidSize(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && v.x >= 0.0f && v.y >= 0.0f && v.z >= 0.0f;
}

// Positive when o, a, b turn counter-clockwise, zero when they lie on one line; Hull drops the
// middle point in both other cases.
float Cross(const Vector2& o, const Vector2& a, const Vector2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Convex hull of the projected corners (monotone chain), counter-clockwise.
std::vector<Vector2> Hull(std::vector<Vector2> pts) {
    std::sort(pts.begin(), pts.end(), [](const Vector2& a, const Vector2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Vector2> h(pts.size() * 2);
    size_t k = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && Cross(h[k - 2], h[k - 1], pts[i]) <= 0.0f) --k;
        h[k++] = pts[i];
    }
    // The return pass must not pop the finished first chain, which t guards. The input needs at
    // least one point, since size() - 1 would wrap on an empty list.
    for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && Cross(h[k - 2], h[k - 1], pts[i - 1]) <= 0.0f) --k;
        h[k++] = pts[i - 1];
    }
    // The return pass ends on the starting point again, so the last entry is dropped. An upright
    // box sends in each ground corner twice and gets four points back.
    h.resize(k > 1 ? k - 1 : k);
    return h;
}

}  // namespace

void NavMeshObstacle::SetSize(const Vector3& value) {
    if (!ValidSize(value)) {
        Log::Warning("NavMeshObstacle on \"{}\": size ({}, {}, {}) must be finite and not negative; kept ({}, {}, {})",
                     GetGameObject().Name(), value.x, value.y, value.z, size.x, size.y, size.z);
        return;
    }
    size = value;
}

void NavMeshObstacle::SetCenter(const Vector3& value) {
    if (!std::isfinite(value.x) || !std::isfinite(value.y) || !std::isfinite(value.z)) {
        Log::Warning("NavMeshObstacle on \"{}\": centre must be finite; kept", GetGameObject().Name());
        return;
    }
    center = value;
}

NavMeshObstacle::Footprint NavMeshObstacle::WorldFootprint() const {
    const Transform& t = GetTransform();
    Footprint f;
    if (shape == Shape::Cylinder) {
        // A mirrored object has negative scale, which would give a negative radius without abs.
        // Size (1, 2, 0.5) at scale (2, 1, 2) gives radius 1 and half height 1.
        const Vector3 scale = glm::abs(t.LossyScale());
        const Vector3 base = t.TransformPoint(center);
        const float halfHeight = size.y * scale.y * 0.5f;
        f.centre = {base.x, base.z};
        f.radius = 0.5f * std::max(size.x * scale.x, size.z * scale.z);
        f.minY = base.y - halfHeight;
        f.maxY = base.y + halfHeight;
        return f;
    }
    const Vector3 h = size * 0.5f;
    std::vector<Vector2> pts;
    pts.reserve(8);
    f.minY = std::numeric_limits<float>::max();
    f.maxY = std::numeric_limits<float>::lowest();
    for (int i = 0; i < 8; ++i) {
        const Vector3 p = t.TransformPoint(center + Vector3{i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z});
        pts.push_back({p.x, p.z});
        f.minY = std::min(f.minY, p.y);
        f.maxY = std::max(f.maxY, p.y);
    }
    f.outline = Hull(std::move(pts));
    for (const Vector2& p : f.outline) f.centre += p;
    if (!f.outline.empty()) f.centre /= static_cast<float>(f.outline.size());
    return f;
}

}  // namespace Engine
