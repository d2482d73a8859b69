/*
 * Wraps a Detour mesh and its query object behind calls that take and return engine vectors.
 * ClampToMesh and SamplePosition both go through FindNearest, which turns away non-finite input
 * and writes its outputs only on success. The const queries share one query object and one path
 * buffer, so calls on the same mesh must not overlap.
 */
#include "engine/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <type_traits>

namespace Engine {
namespace {

static_assert(std::is_same_v<dtPolyRef, unsigned int>, "the path buffer assumes Debian's 32-bit polygon references");

// Longest path (in polygons) a reachability check follows; far beyond a cafe floor.
constexpr int MaxPathPolys = 2048;

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

NavMesh::NavMesh(dtNavMesh* mesh, dtNavMeshQuery* query, const Vector3& boundsMin, const Vector3& boundsMax,
                 int polygonCount)
    : mesh(mesh),
      query(query),
      filter(std::make_unique<dtQueryFilter>()),
      boundsMin(boundsMin),
      boundsMax(boundsMax),
      polygonCount(polygonCount),
      pathBuffer(MaxPathPolys) {}

NavMesh::~NavMesh() {
    // The query points into the mesh, so it goes first.
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
}

bool NavMesh::FindNearest(const Vector3& point, const Vector3& halfExtents, Vector3& nearest, PolyRef* poly) const {
    if (!Finite(point) || !Finite(halfExtents)) return false;
    dtPolyRef ref = 0;
    float out[3];
    const dtStatus s = query->findNearestPoly(&point.x, &halfExtents.x, filter.get(), &ref, out);
    // Detour reports success even when the box holds no polygon; a zero reference is the sign of
    // that.
    if (dtStatusFailed(s) || ref == 0) return false;
    nearest = {out[0], out[1], out[2]};
    if (poly) *poly = ref;
    return true;
}

bool NavMesh::ClampToMesh(const Vector3& point, Vector3& nearest, PolyRef* poly) const {
    if (FindNearest(point, Vector3{2.0f, 4.0f, 2.0f}, nearest, poly)) return true;
    // Far from any polygon: search a box that reaches every part of the mesh from the point.
    const Vector3 reach = glm::max(glm::abs(point - boundsMin), glm::abs(point - boundsMax)) + Vector3{1.0f};
    // Each axis takes the farther bound: with bounds 0 to 10 and a point at 30, max(30, 20) + 1 =
    // 31.
    return FindNearest(point, reach, nearest, poly);
}

bool NavMesh::SamplePosition(const Vector3& point, float maxDistance, Vector3& onMesh) const {
    // Written as a negation so that NaN is refused too.
    if (!(maxDistance >= 0.0f)) return false;
    Vector3 found;
    if (!FindNearest(point, Vector3{maxDistance}, found)) return false;
    // The search volume is a box, whose corners lie beyond the distance: for 1, an offset of (0.9,
    // 0, 0.9) is about 1.27 away and is rejected.
    if (Math::Distance(found, point) > maxDistance) return false;
    onMesh = found;
    return true;
}

bool NavMesh::IsReachable(PolyRef from, const Vector3& fromPos, PolyRef to, const Vector3& toPos) const {
    if (from == 0 || to == 0) return false;
    if (from == to) return true;
    int count = 0;
    const dtStatus s = query->findPath(static_cast<dtPolyRef>(from), static_cast<dtPolyRef>(to), &fromPos.x, &toPos.x,
                                       filter.get(), pathBuffer.data(), &count, MaxPathPolys);
    if (dtStatusFailed(s) || count == 0) return false;
    // When the target cannot be reached, Detour still succeeds with a path to the closest polygon,
    // so the last entry decides. A path cut off at MaxPathPolys also counts as unreachable.
    return pathBuffer[static_cast<size_t>(count) - 1] == static_cast<dtPolyRef>(to);
}

}  // namespace Engine
