#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class Camera;
class Mesh;
class RenderSettings;
class World;

namespace RenderInternal {

class GpuResources;

// The 3D pass: every visible mesh renderer the camera can see, lit by the sun with ambient, fog,
// emission and tint. Opaque meshes are one instanced draw per mesh, nearest first; transparent
// ones follow, blended strictly back to front without writing depth. Curved meshes seen small
// are swapped for coarser detail levels within the allowed pixel error.
class MeshPass {
public:
    // Builds the program and the per-instance buffer; false when the program does not build.
    bool Init();
    void Release();

    void Draw(World& world, const Camera& camera, const RenderSettings& settings, float lodPixelError,
              GpuResources& gpu);
    // Starts a frame's counts at zero (a frame without a camera draws nothing).
    void ResetCounts();

    int DrawCount() const { return drawCount; }
    int BatchCount() const { return batchCount; }
    int64_t TriangleCount() const { return triangleCount; }

private:
    void Collect(World& world, const Camera& camera, float lodPixelError, GpuResources& gpu);
    void DrawBatches(size_t first, size_t end, GpuResources& gpu);

    // Per-object data of an instanced mesh draw, one record per drawn mesh renderer.
    struct Instance {
        float model[16];
        float color[4];
        float emission[4];  // rgb, then glossiness (negative: unlit)
    };
    struct DrawItem {
        const Mesh* mesh;
        float distance;
        const void* renderer;
        uint32_t order;  // place in the render list
    };
    struct Uniforms {
        int viewProj, lightDir, lightColor, ambient, cameraPos, fogColor, fogParams;
    };

    uint32_t program = 0, instanceVbo = 0;
    Uniforms uniforms{};
    std::vector<DrawItem> opaque, transparents;
    std::vector<Instance> instances;
    size_t instanceCapacity = 0;
    int drawCount = 0, batchCount = 0;
    int64_t triangleCount = 0;
};

}  // namespace RenderInternal
}  // namespace Engine
