#pragma once

#include "engine/core/Math.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshObstacle.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class NavMesh;

// Turns walkable floor triangles and carving obstacles into a navigation mesh (Recast voxelisation,
// then a single Detour tile).
class NavMeshBuilder {
public:
    struct Input {
        // Three corners per triangle, world space.
        std::vector<Vector3> floorTriangles;
        std::vector<NavMeshObstacle::Footprint> obstacles;
    };

    // The mesh, or none with `error` set (no floor, nothing walkable left, or a build failure).
    static std::unique_ptr<NavMesh> Build(const NavMeshBuildSettings& settings, const Input& input, std::string& error);
};

}  // namespace Engine
