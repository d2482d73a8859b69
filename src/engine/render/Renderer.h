#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/render/Canvas2D.h"
#include "engine/render/CanvasPass.h"
#include "engine/render/GpuResources.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshPass.h"
#include "engine/render/PointSprite.h"
#include "engine/render/SpritePass.h"
#include "engine/render/WorldLayers.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class World;
class Camera;
class Mesh;
class Texture;
class RenderSettings;

// Draws a world with OpenGL 3.3 core (shaders written to also compile as GLES 3.0): the main
// camera's view of every visible mesh renderer (lit by one sun with ambient, fog, emission,
// tint; transparent ones blended back to front), sprites and points, then the 2D layer.
// Needs a current GL context for its whole life; the headless game never creates one.
// The passes and shaders live apart (MeshPass, SpritePass, CanvasPass, RendererShaders); this
// class holds them together and orders the frame.
class Renderer {
public:
    // Null, with an error line, when the shaders do not build on this context.
    static std::unique_ptr<Renderer> Create();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Renders one frame of the world into the current framebuffer of this size in pixels.
    // Keeps the main camera's pixel size in step, so world-to-screen matches the picture.
    // A scene whose first frame has not run yet (its Starts still pending) is not drawn: the
    // framebuffer is only cleared and the result is false, so the caller keeps showing the last
    // picture instead of a half-made scene.
    bool RenderFrame(World& world, int width, int height);

    // World-space drawers (particle systems): called during the frame after the meshes, with the
    // camera; they queue points with DrawPoints.
    Event<Renderer&, const Camera&> OnDrawWorld;
    // Flat drawings in the scene (world-space canvases): called after the meshes and the ground
    // shadows, with the camera; each drawer opens its own layers.
    Event<WorldLayers&, const Camera&> OnDrawWorldLayers;
    // Screen overlays (the UI tree, world-space bars and popups): called after the 3D pass in the
    // order they were added, with the 2D batch and the screen size in pixels.
    Event<Canvas2D&, const Vector2&> OnDrawOverlay;

    void DrawPoints(const PointSprite* points, size_t count);
    void DrawPoints(const std::vector<PointSprite>& points) { DrawPoints(points.data(), points.size()); }
    // Texture of the points drawn (a soft disc by default).
    void SetPointTexture(std::shared_ptr<Texture> texture);

    Canvas2D& Canvas() { return canvas; }
    // Quads the flat layers in the scene (world-space canvases, ground shadows) took last frame.
    size_t WorldLayerQuads() const { return worldLayers.Batch().Indices().size() / 6; }
    // Number of mesh draws in the last frame (meshes outside the camera's view are not drawn).
    int LastDrawCount() const { return meshPass.DrawCount(); }
    // Number of GL draw calls the meshes of the last frame took (instanced batches).
    int LastBatchCount() const { return meshPass.BatchCount(); }
    // Triangles the mesh draws of the last frame submitted (after view culling and detail levels).
    int64_t LastTriangleCount() const { return meshPass.TriangleCount(); }

    // Largest on-screen error in pixels allowed when a curved mesh is swapped for a coarser
    // variant seen small; zero or less always draws the full mesh.
    void SetLodPixelError(float pixels) { lodPixelError = std::isfinite(pixels) ? pixels : 0.0f; }
    float LodPixelError() const { return lodPixelError; }

    // Reads the framebuffer as RGBA rows from the top, for screenshots and tests.
    static std::vector<uint8_t> ReadPixels(int width, int height);

private:
    Renderer() = default;
    bool Init();
    void DrawShadows(World& world, const RenderSettings& settings);

    RenderInternal::GpuResources gpu;
    RenderInternal::MeshPass meshPass;
    RenderInternal::SpritePass spritePass;
    RenderInternal::CanvasPass canvasPass;
    Canvas2D canvas;
    WorldLayers worldLayers;
    struct Blob {
        float x, z, radius, alpha;
        int64_t cellX, cellZ;
    };
    std::vector<Blob> blobs;
    std::shared_ptr<Texture> shadowTexture;
    // Queued by world drawers during this frame.
    std::vector<PointSprite> points;
    std::shared_ptr<Texture> pointTexture;
    // One pixel of silhouette drift: without antialiasing an edge already snaps by a pixel as it
    // moves, so a coarser shape within that budget does not read as a different one.
    float lodPixelError = 1.0f;
};

}  // namespace Engine
