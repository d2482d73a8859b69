#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Engine {

class Mesh;
class Texture;

namespace RenderInternal {

// The GL objects of meshes and textures on one context. Meshes and textures are plain data that
// outlive renderers in caches; each carries the mark of the context its GL objects belong to, so
// a later context uploads afresh instead of using stale names.
class GpuResources {
public:
    // Takes a new context mark; call once the context is current.
    void Init();
    // Uploads the mesh if it changed (or was never uploaded here) and binds its vertex array.
    void BindMesh(const Mesh& mesh);
    // Uploads the texture on first use and binds it to the active unit; null binds white.
    void BindTexture(const Texture* texture);
    // Deletes the GL objects of meshes and textures destroyed since the last call, on this context.
    void FreeReleased();

private:
    struct VertexKeyHash {
        size_t operator()(const Vector3& p) const;
    };
    struct VertexKeyEqual {
        bool operator()(const Vector3& a, const Vector3& b) const;
    };

    uint64_t context = 0;
    // Scratch of a mesh upload (merging repeated corners).
    std::unordered_map<Vector3, uint32_t, VertexKeyHash, VertexKeyEqual> vertexSlots;
    std::vector<Vector3> uploadVertices;
    std::vector<uint32_t> uploadIndices, remap;
};

}  // namespace RenderInternal
}  // namespace Engine
