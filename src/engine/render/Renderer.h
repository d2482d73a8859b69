#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/render/Canvas2D.h"
#include "engine/render/Mesh.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine {

class World;
class Camera;
class Mesh;
class Texture;

// A camera-facing dot in the world (particles): position, size in world units, colour.
struct PointSprite {
    Vector3 position;
    float size;
    Color color;
};

// Draws a world with OpenGL 3.3 core (shaders written to also compile as GLES 3.0): the main
// camera's view of every visible mesh renderer (lit by one sun with ambient, fog, emission,
// tint; transparent ones blended back to front), sprites and points, then the 2D layer.
// Needs a current GL context for its whole life; the headless game never creates one.
class Renderer {
public:
    // Null, with an error line, when the shaders do not build on this context.
    static std::unique_ptr<Renderer> Create();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Renders one frame of the world into the current framebuffer of this size in pixels.
    // Keeps the main camera's pixel size in step, so world-to-screen matches the picture.
    void RenderFrame(World& world, int width, int height);

    // World-space drawers (particle systems): called during the frame after the meshes, with the
    // camera; they queue points with DrawPoints.
    Event<Renderer&, const Camera&> OnDrawWorld;
    // Screen overlays (the UI tree, world-space bars and popups): called after the 3D pass in the
    // order they were added, with the 2D batch and the screen size in pixels.
    Event<Canvas2D&, const Vector2&> OnDrawOverlay;

    void DrawPoints(const PointSprite* points, size_t count);
    void DrawPoints(const std::vector<PointSprite>& points) { DrawPoints(points.data(), points.size()); }
    // Texture of the points drawn (a soft disc by default).
    void SetPointTexture(std::shared_ptr<Texture> texture);

    Canvas2D& Canvas() { return canvas; }
    // Number of mesh draws in the last frame (meshes outside the camera's view are not drawn).
    int LastDrawCount() const { return drawCount; }
    // Number of GL draw calls the meshes of the last frame took (instanced batches).
    int LastBatchCount() const { return batchCount; }
    // Triangles the mesh draws of the last frame submitted (after view culling and detail levels).
    int64_t LastTriangleCount() const { return triangleCount; }

    // Largest on-screen error in pixels allowed when a curved mesh is swapped for a coarser
    // variant seen small; zero or less always draws the full mesh.
    void SetLodPixelError(float pixels) { lodPixelError = std::isfinite(pixels) ? pixels : 0.0f; }
    float LodPixelError() const { return lodPixelError; }

    // Reads the framebuffer as RGBA rows from the top, for screenshots and tests.
    static std::vector<uint8_t> ReadPixels(int width, int height);

private:
    Renderer() = default;
    bool Init();
    // Uploads the mesh if it changed and binds its vertex array.
    void BindMesh(const Mesh& mesh);
    void DrawMeshes(World& world, const Camera& camera);
    void DrawBatches(size_t first, size_t end);
    void BindTexture(const Texture* texture);
    void DrawWorldQuads(const Camera& camera);
    void DrawCanvas();
    void FreeReleased();

    uint32_t meshProgram = 0, spriteProgram = 0, canvasProgram = 0, uiUnitVbo = 0;
    int canvasViewProj = -1;
    static constexpr int kCanvasUnits = 4;
    struct CanvasGroup {
        const Texture* textures[kCanvasUnits];
        int textureCount;
        uint32_t firstIndex, indexCount;
    };
    std::vector<CanvasGroup> canvasGroups;
    std::vector<uint8_t> canvasUnits;
    uint32_t uiVao = 0, uiVbo = 0, uiEbo = 0, worldVao = 0, worldVbo = 0, worldEbo = 0, instanceVbo = 0;
    std::vector<uint32_t> worldIndices;
    struct MeshUniforms {
        int viewProj, lightDir, lightColor, ambient, cameraPos, fogColor, fogParams;
    } mu{};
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
    };
    std::vector<DrawItem> opaque, transparents;
    std::vector<Instance> instances;
    size_t instanceCapacity = 0;
    // Scratch of a mesh upload (merging repeated corners).
    struct VertexKeyHash {
        size_t operator()(const Vector3& p) const;
    };
    struct VertexKeyEqual {
        bool operator()(const Vector3& a, const Vector3& b) const;
    };
    std::unordered_map<Vector3, uint32_t, VertexKeyHash, VertexKeyEqual> vertexSlots;
    std::vector<Vector3> uploadVertices;
    std::vector<uint32_t> uploadIndices, remap;
    struct SpriteUniforms {
        int viewProj, tex, cameraPos, fogColor, fogParams, useFog;
    } su{};
    Canvas2D canvas;
    std::vector<PointSprite> points;
    std::vector<Vertex2D> scratch2D;
    struct WorldQuadVertex {
        Vector3 position;
        Vector2 uv;
        uint32_t color;
    };
    std::vector<WorldQuadVertex> worldQuads;
    struct WorldQuadBatch {
        const Texture* texture;
        uint32_t first, count;
    };
    std::vector<WorldQuadBatch> worldQuadBatches;
    std::shared_ptr<Texture> pointTexture;
    int drawCount = 0, batchCount = 0;
    int64_t triangleCount = 0;
    // One pixel of silhouette drift: without antialiasing an edge already snaps by a pixel as it
    // moves, so a coarser shape within that budget does not read as a different one.
    float lodPixelError = 1.0f;
    // Caches uploaded by an earlier renderer (another GL context) are stale for this one.
    uint64_t context = 0;
};

}  // namespace Engine
