#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace Engine {

// A built navigation mesh and the queries agents make on it. Built by NavMeshBuilder.
class NavMesh {
public:
    // Takes ownership of both.
    NavMesh(dtNavMesh* mesh, dtNavMeshQuery* query, const Vector3& boundsMin, const Vector3& boundsMax, int polygonCount);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // A polygon of the mesh; 0 is none.
    using PolyRef = uint64_t;

    // Nearest point on the mesh within the box `halfExtents` around `point`; false if there is none.
    bool FindNearest(const Vector3& point, const Vector3& halfExtents, Vector3& nearest, PolyRef* poly = nullptr) const;
    // Nearest point anywhere on the mesh: tried close first, then over the whole mesh. False only for an empty mesh
    // or a non-finite point.
    bool ClampToMesh(const Vector3& point, Vector3& nearest, PolyRef* poly = nullptr) const;
    // A point on the mesh within `maxDistance` (horizontally and vertically) of `point`.
    bool SamplePosition(const Vector3& point, float maxDistance, Vector3& onMesh) const;
    // A path over the mesh connects the two polygons (not a partial path that ends somewhere closer).
    bool IsReachable(PolyRef from, const Vector3& fromPos, PolyRef to, const Vector3& toPos) const;

    const Vector3& BoundsMin() const { return boundsMin; }
    const Vector3& BoundsMax() const { return boundsMax; }
    int PolygonCount() const { return polygonCount; }

    dtNavMesh& Detour() const { return *mesh; }
    dtNavMeshQuery& Query() const { return *query; }
    const dtQueryFilter& Filter() const { return *filter; }

private:
    dtNavMesh* mesh;
    dtNavMeshQuery* query;
    std::unique_ptr<dtQueryFilter> filter;
    Vector3 boundsMin;
    Vector3 boundsMax;
    int polygonCount;
    mutable std::vector<unsigned int> pathBuffer;
};

}  // namespace Engine
