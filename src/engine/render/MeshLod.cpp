/*
 * Converts depth to a pixel scale; such a scale then weighs each variant's error against a pixel
 * budget.
 */
#include "engine/render/MeshLod.h"

#include <cmath>
#include <limits>

namespace Engine::MeshLod {

float PixelsPerUnit(const Matrix4& projection, float viewportHeight, float depth) {
    // The negated test also catches NaN; Select answers infinity with the full mesh.
    if (!(depth > 0.0f)) return std::numeric_limits<float>::infinity();
    // projection[1][1] is 1 / tan(fov / 2): half the viewport height covers depth / that.
    return std::abs(projection[1][1]) * viewportHeight * 0.5f / depth;
}

const Mesh& Select(const Mesh& mesh, float pixelsPerMeshUnit, float maxPixelError) {
    if (!(maxPixelError > 0.0f) || !std::isfinite(pixelsPerMeshUnit)) return mesh;
    const auto& lods = mesh.Lods();
    // Finest first in storage, so walk backwards: at 40 pixels per unit and a budget of 1, error
    // 0.03 (1.2) fails, 0.01 (0.4) passes.
    for (auto it = lods.rbegin(); it != lods.rend(); ++it)
        if (it->error * pixelsPerMeshUnit <= maxPixelError) return *it->mesh;
    return mesh;
}

}  // namespace Engine::MeshLod
