#pragma once

namespace Engine {

// How the walkable surface is cut out of the scene: the size of the characters that walk it
// and the resolution of the voxel grid the floor is sampled on.
struct NavMeshBuildSettings {
    // Clearance kept from walls and obstacles (the mesh is shrunk by it).
    float agentRadius = 0.5f;
    // Free height above the floor a character needs; obstacles lower than this above a floor block it.
    float agentHeight = 2.0f;
    // Steps up or down that are still walked over.
    float agentMaxClimb = 0.4f;
    // Steepest walkable slope, degrees.
    float agentMaxSlope = 45.0f;
    // Horizontal and vertical voxel size, world units. Smaller is more exact and slower to build.
    float cellSize = 0.1f;
    float cellHeight = 0.05f;
    // Walkable islands smaller than this many cells are dropped.
    int minRegionArea = 8;
    // Crowd slots reserved up front; the crowd grows beyond this when more agents join.
    int maxAgents = 256;
};

}  // namespace Engine
