#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

// An RGBA8 image kept on the CPU and uploaded by the renderer on first use (rows bottom-up,
// as GL expects). Shapes for the interface (circles, rounded corners) are generated here.
class Texture {
public:
    Texture(int width, int height, std::vector<uint8_t> rgba, bool smooth = true);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    int Width() const { return width; }
    int Height() const { return height; }
    bool Smooth() const { return smooth; }
    const std::vector<uint8_t>& Pixels() const { return pixels; }
    // Single-channel coverage images (the glyph atlas) upload as red-only and read as white + alpha.
    bool IsAlphaOnly() const { return alphaOnly; }
    static std::shared_ptr<Texture> AlphaOnly(int width, int height, std::vector<uint8_t> coverage);

    // Shared 1x1 white.
    static std::shared_ptr<Texture> White();
    // White disc with a soft anti-aliased rim (joystick, particles, round buttons).
    static std::shared_ptr<Texture> Circle(int size = 128);
    // White disc fading smoothly from its centre to nothing at its rim (ground shadows).
    static std::shared_ptr<Texture> SoftDisc(int size = 64);
    // White ring of the given thickness as a fraction of the radius.
    static std::shared_ptr<Texture> Ring(int size = 128, float thickness = 0.12f);

    uint32_t& GpuId() const { return gpuId; }
    uint64_t& GpuContext() const { return gpuContext; }
    struct Released {
        uint32_t id;
        uint64_t context;
    };
    static std::vector<Released> TakeReleasedGpu();

private:
    int width, height;
    std::vector<uint8_t> pixels;
    bool smooth;
    bool alphaOnly = false;
    mutable uint32_t gpuId = 0;
    mutable uint64_t gpuContext = 0;
};

}  // namespace Engine
