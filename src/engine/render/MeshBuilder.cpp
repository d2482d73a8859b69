#include "engine/render/MeshBuilder.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <utility>

namespace Engine {

namespace {

// Every primitive here is convex around `centre`: orienting each triangle away from it gives
// outward normals whatever order the loops produced the corners in.
void AddOutward(Mesh& m, const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& centre) {
    Vector3 n = glm::cross(b - a, c - a);
    if (Math::SqrMagnitude(n) < 1e-14f) return;  // degenerate (pole or collapsed corner)
    Vector3 mid = (a + b + c) / 3.0f;
    if (glm::dot(n, mid - centre) < 0.0f)
        m.AddTriangle(a, c, b);
    else
        m.AddTriangle(a, b, c);
}

void AddQuad(Mesh& m, const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, const Vector3& centre) {
    AddOutward(m, a, b, c, centre);
    AddOutward(m, a, c, d, centre);
}

std::map<std::string, std::shared_ptr<Mesh>>& Cache() {
    static std::map<std::string, std::shared_ptr<Mesh>> cache;
    return cache;
}

template <class F>
std::shared_ptr<Mesh> Cached(const std::string& key, F build) {
    auto& cache = Cache();
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    auto mesh = std::make_shared<Mesh>(key);
    build(*mesh);
    cache.emplace(key, mesh);
    return mesh;
}

uint32_t Hash(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

float Hash01(uint32_t x) { return static_cast<float>(Hash(x) & 0xFFFFFF) / static_cast<float>(0xFFFFFF); }

void LatLong(Mesh& m, float radius, int segments, int rings, float upperOffset, float lowerOffset,
             const std::function<Vector3(const Vector3&)>& shape) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    // Rows from the top pole to the bottom pole; the equator appears twice for capsules.
    std::vector<std::vector<Vector3>> rows;
    auto ring = [&](float lat, float offset) {
        std::vector<Vector3> row;
        float y = std::sin(lat), r = std::cos(lat);
        for (int s = 0; s < segments; ++s) {
            float lon = 2.0f * Math::Pi * s / segments;
            Vector3 p{r * std::cos(lon) * radius, y * radius, r * std::sin(lon) * radius};
            if (shape) p = shape(p);
            p.y += offset;
            row.push_back(p);
        }
        rows.push_back(std::move(row));
    };
    int half = (rings + 1) / 2;
    for (int i = 0; i <= half; ++i) ring(Math::Pi * 0.5f * (1.0f - static_cast<float>(i) / half), upperOffset);
    if (upperOffset != lowerOffset) ring(0.0f, lowerOffset);
    for (int i = 1; i <= half; ++i) ring(-Math::Pi * 0.5f * static_cast<float>(i) / half, lowerOffset);
    Vector3 centre{0.0f, (upperOffset + lowerOffset) * 0.5f, 0.0f};
    for (size_t r = 0; r + 1 < rows.size(); ++r)
        for (int s = 0; s < segments; ++s) {
            int n = (s + 1) % segments;
            AddQuad(m, rows[r][s], rows[r][n], rows[r + 1][n], rows[r + 1][s], centre);
        }
}

// How far a regular polygon of n sides strays inside its circle, per unit of radius.
float ChordError(float angle) { return 1.0f - std::cos(angle * 0.5f); }
float CircleError(int segments) { return ChordError(2.0f * Math::Pi / static_cast<float>(std::max(segments, 3))); }

// How deep a flat triangle with its corners on the unit sphere sinks below it: at the foot of
// the centre's perpendicular when that falls inside, else at the middle of an edge.
float TriangleSag(const Vector3& a, const Vector3& b, const Vector3& c) {
    float worst = 0.0f;
    for (const auto& [p, q] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}})
        worst = std::max(worst, 1.0f - Math::Magnitude((p + q) * 0.5f));
    Vector3 n = glm::cross(b - a, c - a);
    if (Math::SqrMagnitude(n) < 1e-20f) return worst;
    n = Math::Normalized(n);
    Vector3 foot = n * glm::dot(n, a);
    bool inside = glm::dot(glm::cross(b - a, foot - a), n) >= 0.0f && glm::dot(glm::cross(c - b, foot - b), n) >= 0.0f &&
                  glm::dot(glm::cross(a - c, foot - c), n) >= 0.0f;
    return inside ? std::max(worst, 1.0f - std::abs(glm::dot(n, a))) : worst;
}

// Worst of a cell's two triangles, whichever diagonal splits it.
float CellSag(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) {
    return std::max({TriangleSag(a, b, c), TriangleSag(a, c, d), TriangleSag(a, b, d), TriangleSag(b, c, d)});
}

// A LatLong sphere per unit of radius: (rings + 1) / 2 bands per hemisphere, and the widest cells
// are those touching the equator.
float SphereError(int segments, int rings) {
    float lon = 2.0f * Math::Pi / static_cast<float>(std::max(segments, 3));
    float lat = Math::Pi * 0.5f / static_cast<float>((std::max(rings, 2) + 1) / 2);
    auto at = [](float lo, float la) { return Vector3{std::cos(la) * std::cos(lo), std::sin(la), std::cos(la) * std::sin(lo)}; };
    return CellSag(at(0.0f, lat), at(lon, lat), at(lon, 0.0f), at(0.0f, 0.0f));
}

// A rounded box's edge per unit of radius. Each face bends its outer rows through half the arc,
// evenly spaced on the flat face, so the widest cell is the corner one next to the flat part.
float RoundedEdgeError(int rows) {
    float step = 1.0f / static_cast<float>(std::max(rows, 1));
    auto at = [](float u, float v) { return Math::Normalized(Vector3{u, v, 1.0f}); };
    return CellSag(at(0.0f, 0.0f), at(step, 0.0f), at(step, step), at(0.0f, step));
}

// A bevelled box's corner per unit of radius: the flat triangle between the three faces' ends.
float BevelError() { return TriangleSag({1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}); }

// Next coarser tessellation step: about two thirds, never under the minimum.
int Coarser(int n, int minimum) { return std::max(minimum, (n * 2 + 2) / 3); }

// Levels of detail beyond the full mesh; past two the saving is small and the pops grow. Rounded
// boxes are the exception: their flat-bevelled level sits between the last rounded one and the box.
constexpr int kCoarserLevels = 2;

}  // namespace

void MeshBuilder::AppendBox(Mesh& m, const Vector3& size) {
    Vector3 h = size * 0.5f;
    Vector3 c[8];
    for (int i = 0; i < 8; ++i) c[i] = {(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
    const int faces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    for (auto& f : faces) AddQuad(m, c[f[0]], c[f[1]], c[f[2]], c[f[3]], Math::Zero);
}

void MeshBuilder::AppendSphere(Mesh& m, float radius, int segments, int rings) {
    LatLong(m, radius, segments, rings, 0.0f, 0.0f, {});
}

void MeshBuilder::AppendCylinder(Mesh& m, float radiusBottom, float radiusTop, float height, int segments) {
    segments = std::max(segments, 3);
    float y0 = -height * 0.5f, y1 = height * 0.5f;
    Vector3 centre{0.0f, 0.0f, 0.0f};
    Vector3 bottomCentre{0.0f, y0, 0.0f}, topCentre{0.0f, y1, 0.0f};
    for (int s = 0; s < segments; ++s) {
        float a0 = 2.0f * Math::Pi * s / segments, a1 = 2.0f * Math::Pi * (s + 1) / segments;
        Vector3 d0{std::cos(a0), 0.0f, std::sin(a0)}, d1{std::cos(a1), 0.0f, std::sin(a1)};
        Vector3 b0 = bottomCentre + d0 * radiusBottom, b1 = bottomCentre + d1 * radiusBottom;
        Vector3 t0 = topCentre + d0 * radiusTop, t1 = topCentre + d1 * radiusTop;
        AddOutward(m, bottomCentre, b0, b1, Vector3{0.0f, y1 + height, 0.0f});
        if (radiusTop > 0.0f) AddOutward(m, topCentre, t0, t1, Vector3{0.0f, y0 - height, 0.0f});
        if (radiusTop > 0.0f)
            AddQuad(m, b0, b1, t1, t0, centre);
        else
            AddOutward(m, b0, b1, topCentre, centre);
    }
}

void MeshBuilder::AppendCapsule(Mesh& m, float radius, float height, int segments, int rings) {
    float straight = std::max(height - 2.0f * radius, 0.0f) * 0.5f;
    LatLong(m, radius, segments, rings * 2, straight, -straight, {});
}

std::shared_ptr<Mesh> MeshBuilder::Box(const Vector3& size) {
    return Cached(fmt::format("Box {} {} {}", size.x, size.y, size.z), [&](Mesh& m) { AppendBox(m, size); });
}

std::shared_ptr<Mesh> MeshBuilder::RoundedBox(const Vector3& size, float radius, int segments) {
    Vector3 h = size * 0.5f;
    radius = Math::Clamp(radius, 0.0f, std::min({h.x, h.y, h.z}));
    segments = Math::Clamp(segments, 1, 8);
    if (radius <= 1e-4f) return Box(size);
    return Cached(fmt::format("RoundedBox {} {} {} {} {}", size.x, size.y, size.z, radius, segments), [&](Mesh& m) {
        // Half the steps round the edges, then flat bevels, each error its drift beyond this mesh's
        // own; last the sharp box, whose corners stand radius * (sqrt 3 - 1) out of the rounding
        // (outward, so nothing of this mesh's inward sag makes up for it).
        const float own = RoundedEdgeError(segments);
        std::vector<Mesh::Lod> lods;
        if (segments > 1) lods.push_back({RoundedBox(size, radius, segments / 2), radius * (RoundedEdgeError(segments / 2) - own)});
        lods.push_back({BevelledBox(size, radius), radius * (BevelError() - own)});
        lods.push_back({Box(size), radius * (std::sqrt(3.0f) - 1.0f)});
        // A box of grids whose outer rows bend round the edges: inner core plus radius along the offset.
        auto coords = [&](float half) {
            std::vector<float> v;
            for (int i = 0; i <= segments; ++i) v.push_back(-half + radius * static_cast<float>(i) / segments);
            for (int i = 0; i <= segments; ++i) v.push_back(half - radius + radius * static_cast<float>(i) / segments);
            return v;
        };
        std::vector<float> axis[3] = {coords(h.x), coords(h.y), coords(h.z)};
        Vector3 inner = h - Vector3(radius);
        auto round = [&](Vector3 p) {
            Vector3 core = glm::clamp(p, -inner, inner);
            Vector3 d = p - core;
            float len = Math::Magnitude(d);
            return len > 1e-6f ? core + d / len * radius : p;
        };
        for (int face = 0; face < 3; ++face)
            for (float sign : {-1.0f, 1.0f}) {
                int u = (face + 1) % 3, v = (face + 2) % 3;
                auto& us = axis[u];
                auto& vs = axis[v];
                auto point = [&](size_t i, size_t j) {
                    Vector3 p;
                    p[face] = sign * h[face];
                    p[u] = us[i];
                    p[v] = vs[j];
                    return round(p);
                };
                for (size_t i = 0; i + 1 < us.size(); ++i)
                    for (size_t j = 0; j + 1 < vs.size(); ++j)
                        AddQuad(m, point(i, j), point(i + 1, j), point(i + 1, j + 1), point(i, j + 1), Math::Zero);
            }
        m.SetLods(std::move(lods));  // after the triangles, which count as edits
    });
}

std::shared_ptr<Mesh> MeshBuilder::BevelledBox(const Vector3& size, float bevel) {
    Vector3 h = size * 0.5f;
    bevel = Math::Clamp(bevel, 0.0f, std::min({h.x, h.y, h.z}));
    if (bevel <= 1e-4f) return Box(size);
    return Cached(fmt::format("BevelledBox {} {} {} {}", size.x, size.y, size.z, bevel), [&](Mesh& m) {
        Vector3 inner = h - Vector3(bevel);
        // The point of face `axis` (sign s) over the inner box's corner (signs a, b on the others).
        auto facePoint = [&](int axis, float s, float a, float b) {
            Vector3 p;
            p[axis] = s * h[axis];
            p[(axis + 1) % 3] = a * inner[(axis + 1) % 3];
            p[(axis + 2) % 3] = b * inner[(axis + 2) % 3];
            return p;
        };
        const Vector3 centre{0.0f};
        for (int axis = 0; axis < 3; ++axis) {
            int u = (axis + 1) % 3, v = (axis + 2) % 3;
            for (float s : {-1.0f, 1.0f}) {
                // The flat face, inset by the bevel on every side.
                AddQuad(m, facePoint(axis, s, -1, -1), facePoint(axis, s, 1, -1), facePoint(axis, s, 1, 1), facePoint(axis, s, -1, 1), centre);
                // The bevel along this face's edge toward +-u, shared with face u; each edge once.
                for (float su : {-1.0f, 1.0f}) {
                    Vector3 a = facePoint(axis, s, su, -1), b = facePoint(axis, s, su, 1);
                    auto onU = [&](float sv) {
                        Vector3 p;
                        p[u] = su * h[u];
                        p[v] = sv * inner[v];
                        p[axis] = s * inner[axis];
                        return p;
                    };
                    AddQuad(m, a, b, onU(1), onU(-1), centre);
                }
            }
        }
        // The corner cuts: one triangle between the three faces' ends.
        for (float sx : {-1.0f, 1.0f})
            for (float sy : {-1.0f, 1.0f})
                for (float sz : {-1.0f, 1.0f}) {
                    Vector3 c{sx * inner.x, sy * inner.y, sz * inner.z};
                    Vector3 px = c, py = c, pz = c;
                    px.x = sx * h.x;
                    py.y = sy * h.y;
                    pz.z = sz * h.z;
                    AddOutward(m, px, py, pz, centre);
                }
    });
}

// The variants are cached shapes themselves (built inside the full one's build, so each level
// exists once), and each full mesh lists the coarser ones with their error.
std::shared_ptr<Mesh> MeshBuilder::Sphere(float radius, int segments, int rings) {
    return Cached(fmt::format("Sphere {} {} {}", radius, segments, rings), [&](Mesh& m) {
        AppendSphere(m, radius, segments, rings);
        std::vector<Mesh::Lod> lods;
        int s = std::max(segments, 3), r = std::max(rings, 2);
        const float full = SphereError(s, r);
        for (int level = 0; level < kCoarserLevels; ++level) {
            int s2 = Coarser(s, 6), r2 = Coarser(r, 4);
            if (s2 >= s && r2 >= r) break;
            s = std::min(s, s2);
            r = std::min(r, r2);
            lods.push_back({Sphere(radius, s, r), std::abs(radius) * (SphereError(s, r) - full)});
        }
        m.SetLods(std::move(lods));
    });
}

std::shared_ptr<Mesh> MeshBuilder::Cylinder(float radius, float height, int segments) {
    return Cached(fmt::format("Cylinder {} {} {}", radius, height, segments), [&](Mesh& m) {
        AppendCylinder(m, radius, radius, height, segments);
        std::vector<Mesh::Lod> lods;
        for (int s = std::max(segments, 3), level = 0; level < kCoarserLevels && Coarser(s, 6) < s; ++level) {
            s = Coarser(s, 6);
            lods.push_back({Cylinder(radius, height, s), std::abs(radius) * (CircleError(s) - CircleError(segments))});
        }
        m.SetLods(std::move(lods));
    });
}

std::shared_ptr<Mesh> MeshBuilder::Capsule(float radius, float height, int segments, int rings) {
    return Cached(fmt::format("Capsule {} {} {} {}", radius, height, segments, rings), [&](Mesh& m) {
        AppendCapsule(m, radius, height, segments, rings);
        // Only round the axis: the caps have few rings already.
        std::vector<Mesh::Lod> lods;
        for (int s = std::max(segments, 3), level = 0; level < kCoarserLevels && Coarser(s, 6) < s; ++level) {
            s = Coarser(s, 6);
            lods.push_back({Capsule(radius, height, s, rings),
                            std::abs(radius) * (SphereError(s, rings * 2) - SphereError(segments, rings * 2))});
        }
        m.SetLods(std::move(lods));
    });
}

std::shared_ptr<Mesh> MeshBuilder::Cone(float radius, float height, int segments) {
    return Cached(fmt::format("Cone {} {} {}", radius, height, segments), [&](Mesh& m) {
        AppendCylinder(m, radius, 0.0f, height, segments);
        std::vector<Mesh::Lod> lods;
        for (int s = std::max(segments, 3), level = 0; level < kCoarserLevels && Coarser(s, 6) < s; ++level) {
            s = Coarser(s, 6);
            lods.push_back({Cone(radius, height, s), std::abs(radius) * (CircleError(s) - CircleError(segments))});
        }
        m.SetLods(std::move(lods));
    });
}

std::shared_ptr<Mesh> MeshBuilder::Plane(const Vector2& size, int subdivisions) {
    return WavyPlane(size, subdivisions, 0.0f, 0);
}

std::shared_ptr<Mesh> MeshBuilder::WavyPlane(const Vector2& size, int subdivisions, float amplitude, uint32_t pattern) {
    subdivisions = Math::Clamp(subdivisions, 1, 256);
    return Cached(fmt::format("Plane {} {} {} {} {}", size.x, size.y, subdivisions, amplitude, pattern), [&](Mesh& m) {
        float p1 = Hash01(pattern) * 6.28f, p2 = Hash01(pattern + 1) * 6.28f;
        auto at = [&](int i, int j) {
            float x = (static_cast<float>(i) / subdivisions - 0.5f) * size.x;
            float z = (static_cast<float>(j) / subdivisions - 0.5f) * size.y;
            float y = amplitude == 0.0f ? 0.0f
                                        : amplitude * 0.5f * (std::sin(x * 0.9f + p1) + std::cos(z * 0.7f + p2) +
                                                              0.6f * (Hash01(pattern * 977u + static_cast<uint32_t>(i) * 131u + static_cast<uint32_t>(j) * 7919u) - 0.5f));
            return Vector3{x, y, z};
        };
        for (int i = 0; i < subdivisions; ++i)
            for (int j = 0; j < subdivisions; ++j) {
                Vector3 a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
                Vector3 below = (a + c) * 0.5f - Vector3{0.0f, 10.0f + amplitude * 4.0f, 0.0f};
                AddQuad(m, a, b, c, d, below);
            }
    });
}

std::shared_ptr<Mesh> MeshBuilder::Rock(float radius, uint32_t pattern) {
    return Cached(fmt::format("Rock {} {}", radius, pattern), [&](Mesh& m) {
        float squash = 0.55f + 0.3f * Hash01(pattern + 11);
        LatLong(m, radius, 7, 5, 0.0f, 0.0f, [&](const Vector3& p) {
            // Same jitter for the same corner, so the faceted surface stays closed.
            auto q = glm::uvec3(glm::ivec3(glm::round(p / radius * 100.0f)));
            float j = 0.75f + 0.45f * Hash01(pattern * 2654435761u ^ Hash(q.x * 73856093u ^ q.y * 19349663u ^ q.z * 83492791u));
            Vector3 r = p * j;
            r.y *= squash;
            return r;
        });
    });
}

void MeshBuilder::ClearCache() { Cache().clear(); }
size_t MeshBuilder::CacheSize() { return Cache().size(); }

}  // namespace Engine
