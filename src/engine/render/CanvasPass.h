#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace Engine {

class Canvas2D;
class Texture;
class WorldLayers;

namespace RenderInternal {

class GpuResources;

// The 2D layer over the finished 3D picture: the canvas's commands in painter's order, in as few
// draws as textures allow (each vertex names one of up to four texture units of its draw).
class CanvasPass {
public:
    // Builds the program and the canvas buffers; false when the program does not build.
    bool Init();
    void Release();

    void Draw(const Canvas2D& canvas, GpuResources& gpu);
    // The world's flat layers inside the 3D picture: depth-tested against the meshes (never
    // writing depth), both sides shown, each layer through its own plane.
    void DrawLayers(const WorldLayers& layers, const Matrix4& viewProj, GpuResources& gpu);

private:
    static constexpr int kUnits = 4;
    struct Group {
        const Texture* textures[kUnits];
        int textureCount;
        uint32_t firstIndex, indexCount;
    };

    // Groups for commands [first, end), appended to `groups`; the upload of the whole batch.
    void BuildGroups(const Canvas2D& canvas, uint32_t first, uint32_t end);
    void Upload(const Canvas2D& canvas);
    void DrawGroups(size_t first, size_t end, GpuResources& gpu);

    uint32_t program = 0, vao = 0, vbo = 0, ebo = 0, unitVbo = 0;
    int viewProj = -1;
    std::vector<Group> groups;
    std::vector<size_t> layerGroups;  // first group of each world layer, and the end
    std::vector<uint8_t> units;
};

}  // namespace RenderInternal
}  // namespace Engine
