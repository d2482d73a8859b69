/*
 * Builds a single-tile navigation mesh from floor triangles and obstacle footprints, using Recast
 * for the surface and Detour for the searchable result. The floor is rasterised into voxels,
 * filtered, carved by obstacles, shrunk by the agent radius, and then turned into regions,
 * contours and polygons; each stage reads the one before, so the order is fixed. Any failure
 * returns null with a reason in the error string, which is empty after a success.
 */
#include "engine/nav/NavMeshBuilder.h"

#include "engine/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <cmath>
#include <limits>

namespace Engine {
namespace {

// Nodes the query may open in one search; enough for every polygon of a large single-tile mesh.
constexpr int QueryNodes = 4096;
// Polygon flag of walkable ground; the default query filter accepts any set flag.
constexpr unsigned short WalkableFlag = 1;
// Recast keeps at most this many cells per side in a single tile (vertex indices are 16-bit).
constexpr int MaxGridCells = 4000;

// Owns Recast's intermediate results for the length of one build.
struct Scratch {
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* compact = nullptr;
    rcContourSet* contours = nullptr;
    rcPolyMesh* poly = nullptr;
    rcPolyMeshDetail* detail = nullptr;
    // Recast's free functions accept null, so an early return at any stage releases just what was
    // allocated by then.
    ~Scratch() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(poly);
        rcFreePolyMeshDetail(detail);
    }
};

bool Positive(float v) { return std::isfinite(v) && v > 0.0f; }

}  // namespace

std::unique_ptr<NavMesh> NavMeshBuilder::Build(const NavMeshBuildSettings& settings, const Input& input,
                                               std::string& error) {
    error.clear();
    // Three corners in a row make a triangle; one or two left over at the end are ignored, so 7
    // corners give 2 triangles.
    const size_t triCount = input.floorTriangles.size() / 3;
    if (triCount == 0) {
        error = "no walkable floor";
        return nullptr;
    }
    // The negated comparisons also refuse NaN, which would pass a plain test for less than zero.
    if (!Positive(settings.cellSize) || !Positive(settings.cellHeight) || !Positive(settings.agentHeight) ||
        !(settings.agentRadius >= 0.0f) || !(settings.agentMaxClimb >= 0.0f) ||
        !(settings.agentMaxSlope >= 0.0f && settings.agentMaxSlope < 90.0f)) {
        error = "invalid build settings";
        return nullptr;
    }

    rcContext ctx(false);
    rcConfig cfg{};
    cfg.cs = settings.cellSize;
    cfg.ch = settings.cellHeight;
    cfg.walkableSlopeAngle = settings.agentMaxSlope;
    // Recast wants these in voxels. Height and radius round up and climb rounds down, so rounding
    // never lets an agent into a tighter gap or over a higher step than asked. The defaults give
    // 2.0 / 0.05 = 40, 0.4 / 0.05 = 8 and 0.5 / 0.1 = 5. Recast needs a height of at least 3.
    cfg.walkableHeight = std::max(3, static_cast<int>(std::ceil(settings.agentHeight / cfg.ch)));
    cfg.walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cfg.cs));
    // Counted in cells, so the division holds the limit at 12 world units: 120 cells of 0.1.
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = std::max(0, settings.minRegionArea);
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;

    // Bounds: the floors, with head room above the highest one.
    Vector3 bmin{std::numeric_limits<float>::max()};
    // lowest() rather than min(), which is the smallest positive float and would win over floors
    // lying wholly at negative coordinates.
    Vector3 bmax{std::numeric_limits<float>::lowest()};
    for (const Vector3& v : input.floorTriangles) {
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
            error = "a floor has a non-finite corner";
            return nullptr;
        }
        bmin = glm::min(bmin, v);
        bmax = glm::max(bmax, v);
    }
    bmin.y -= cfg.ch * 2.0f;
    bmax.y += settings.agentHeight + cfg.ch * 2.0f;
    // One cell of border so that floor edges are edges of the mesh.
    bmin.x -= cfg.cs;
    bmin.z -= cfg.cs;
    bmax.x += cfg.cs;
    bmax.z += cfg.cs;
    rcVcopy(cfg.bmin, &bmin.x);
    rcVcopy(cfg.bmax, &bmax.x);
    // A floor of 10 by 6 units with its border gives 10.2 / 0.1 = 102 by 62 cells. The size is
    // checked before anything is allocated for the grid.
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    if (cfg.width > MaxGridCells || cfg.height > MaxGridCells) {
        error = "the floor is too large for the cell size (raise cellSize)";
        return nullptr;
    }
    // Recast stores span heights in 13 bits, at most 8191 cells; with a cell height of 0.05 that
    // is about 409 units from bottom to top.
    if ((bmax.y - bmin.y) / cfg.ch >= static_cast<float>(RC_SPAN_MAX_HEIGHT)) {
        error = "the floors span too much height for the cell height (raise cellHeight)";
        return nullptr;
    }

    Scratch s;
    s.solid = rcAllocHeightfield();
    if (!s.solid || !rcCreateHeightfield(&ctx, *s.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        error = "could not allocate the height field";
        return nullptr;
    }
    // Recast rounds a span's top up to the next cell; lowering the floor by a hair keeps a floor that sits on a
    // cell boundary (the lowest one always does) from being lifted by a whole cell.
    std::vector<Vector3> lowered(input.floorTriangles);
    for (Vector3& v : lowered) v.y -= cfg.ch * 0.01f;
    // The corners are not shared between triangles, so the index list simply counts up.
    std::vector<int> tris(triCount * 3);
    for (size_t i = 0; i < tris.size(); ++i) tris[i] = static_cast<int>(i);
    std::vector<unsigned char> areas(triCount, RC_NULL_AREA);
    const float* verts = &lowered[0].x;
    const int nv = static_cast<int>(input.floorTriangles.size());
    // Marks only triangles that face up and are no steeper than the slope limit. The rest keep
    // RC_NULL_AREA but are still rasterised, as solid ground nobody can stand on.
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, nv, tris.data(), static_cast<int>(triCount), areas.data());
    if (!rcRasterizeTriangles(&ctx, verts, nv, tris.data(), areas.data(), static_cast<int>(triCount), *s.solid,
                              cfg.walkableClimb)) {
        error = "could not rasterise the floor";
        return nullptr;
    }
    // This filter can make a span walkable again, so it runs before the two that only take
    // walkability away.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *s.solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *s.solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *s.solid);

    s.compact = rcAllocCompactHeightfield();
    if (!s.compact || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *s.solid, *s.compact)) {
        error = "could not build the compact height field";
        return nullptr;
    }
    // Carve the obstacles before shrinking, so the clearance is kept around them as around walls.
    // A floor cell is blocked when the obstacle reaches into the head room above it.
    for (const NavMeshObstacle::Footprint& o : input.obstacles) {
        // Lowering the bottom by the agent height turns the head room test into a plain range test
        // on the floor. With height 2, an obstacle starting 1.5 above a floor at 0 gives low =
        // -0.5 and blocks it; one starting at 2.5 gives 0.5 and leaves it open.
        const float low = o.minY - settings.agentHeight;
        // An outline takes precedence over a radius; a footprint with neither blocks nothing.
        if (o.outline.size() >= 3) {
            std::vector<float> poly;
            poly.reserve(o.outline.size() * 3);
            for (const Vector2& p : o.outline) {
                poly.push_back(p.x);
                poly.push_back(o.minY);
                // The footprint's second coordinate is world z. The height pushed before it is
                // only filler, as Recast takes the vertical range from low and maxY.
                poly.push_back(p.y);
            }
            rcMarkConvexPolyArea(&ctx, poly.data(), static_cast<int>(o.outline.size()), low, o.maxY, RC_NULL_AREA,
                                 *s.compact);
        } else if (o.radius > 0.0f) {
            const float base[3] = {o.centre.x, low, o.centre.y};
            // The height is measured from low, so the cylinder ends at maxY just as the outline
            // does.
            rcMarkCylinderArea(&ctx, base, o.radius, o.maxY - low, RC_NULL_AREA, *s.compact);
        }
    }
    if (cfg.walkableRadius > 0 && !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *s.compact)) {
        error = "could not shrink the walkable area";
        return nullptr;
    }
    // The regions are grown from the distance field, so it must exist first. The border size is 0
    // because there are no neighbouring tiles to match.
    if (!rcBuildDistanceField(&ctx, *s.compact) ||
        !rcBuildRegions(&ctx, *s.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        error = "could not build regions";
        return nullptr;
    }
    s.contours = rcAllocContourSet();
    if (!s.contours || !rcBuildContours(&ctx, *s.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *s.contours)) {
        error = "could not build contours";
        return nullptr;
    }
    s.poly = rcAllocPolyMesh();
    if (!s.poly || !rcBuildPolyMesh(&ctx, *s.contours, cfg.maxVertsPerPoly, *s.poly)) {
        error = "could not build polygons";
        return nullptr;
    }
    // Recast treats an empty result as success, so it has to be caught here.
    if (s.poly->npolys == 0) {
        error = "nothing walkable is left (floors too small or covered by obstacles)";
        return nullptr;
    }
    s.detail = rcAllocPolyMeshDetail();
    if (!s.detail ||
        !rcBuildPolyMeshDetail(&ctx, *s.poly, *s.compact, cfg.detailSampleDist, cfg.detailSampleMaxError, *s.detail)) {
        error = "could not build the height detail";
        return nullptr;
    }
    // Recast leaves the flags at 0, and the default filter rejects a polygon with no flag set, so
    // without this step no query would find anything.
    for (int i = 0; i < s.poly->npolys; ++i) s.poly->flags[i] = s.poly->areas[i] == RC_WALKABLE_AREA ? WalkableFlag : 0;

    dtNavMeshCreateParams params{};
    params.verts = s.poly->verts;
    params.vertCount = s.poly->nverts;
    params.polys = s.poly->polys;
    params.polyAreas = s.poly->areas;
    params.polyFlags = s.poly->flags;
    params.polyCount = s.poly->npolys;
    params.nvp = s.poly->nvp;
    params.detailMeshes = s.detail->meshes;
    params.detailVerts = s.detail->verts;
    params.detailVertsCount = s.detail->nverts;
    params.detailTris = s.detail->tris;
    params.detailTriCount = s.detail->ntris;
    // Detour takes the agent sizes in world units, so the settings are used here and not the voxel
    // counts in cfg.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    rcVcopy(params.bmin, s.poly->bmin);
    rcVcopy(params.bmax, s.poly->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        error = "could not create the navigation mesh data";
        return nullptr;
    }
    dtNavMesh* mesh = dtAllocNavMesh();
    if (!mesh) {
        dtFree(data);
        error = "could not allocate the navigation mesh";
        return nullptr;
    }
    // With this flag the mesh frees the data itself, but only once init has succeeded; until then
    // it must be freed by hand.
    if (dtStatusFailed(mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        dtFreeNavMesh(mesh);
        error = "could not initialise the navigation mesh";
        return nullptr;
    }
    // From here on, freeing the mesh also frees its data.
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    if (!query || dtStatusFailed(query->init(mesh, QueryNodes))) {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
        error = "could not initialise the mesh query";
        return nullptr;
    }
    // The mesh data is a separate copy, so the Recast results can go when this returns. The bounds
    // are those of the voxel grid, with border and head room, and so are wider than the walkable
    // surface.
    return std::make_unique<NavMesh>(mesh, query, Vector3{s.poly->bmin[0], s.poly->bmin[1], s.poly->bmin[2]},
                                     Vector3{s.poly->bmax[0], s.poly->bmax[1], s.poly->bmax[2]}, s.poly->npolys);
}

}  // namespace Engine
