#pragma once

#include "engine/core/Math.h"
#include "engine/render/PointSprite.h"

#include <cstdint>
#include <vector>

namespace Engine {

class Camera;
class Texture;

namespace RenderInternal {

class GpuResources;

// The world's quads after the meshes: sprite renderers (facing the camera or lying in their
// object's plane) and the frame's particle points, blended and fogged, tested against the
// meshes' depth without writing it. Runs of the same texture are one draw.
class SpritePass {
public:
    // Builds the program and the quad buffers; false when the program does not build.
    bool Init();
    void Release();

    void Draw(const Camera& camera, const std::vector<PointSprite>& points, const Texture* pointTexture,
              GpuResources& gpu);

private:
    struct Vertex {
        Vector3 position;
        Vector2 uv;
        uint32_t color;
    };
    struct Batch {
        const Texture* texture;
        uint32_t first, count;
    };
    struct Uniforms {
        int viewProj, tex, cameraPos, fogColor, fogParams, useFog;
    };

    uint32_t program = 0, vao = 0, vbo = 0, ebo = 0;
    Uniforms uniforms{};
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
};

}  // namespace RenderInternal
}  // namespace Engine
