#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

class Canvas2D;
class Texture;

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

private:
    static constexpr int kUnits = 4;
    struct Group {
        const Texture* textures[kUnits];
        int textureCount;
        uint32_t firstIndex, indexCount;
    };

    uint32_t program = 0, vao = 0, vbo = 0, ebo = 0, unitVbo = 0;
    int viewProj = -1;
    std::vector<Group> groups;
    std::vector<uint8_t> units;
};

}  // namespace RenderInternal
}  // namespace Engine
