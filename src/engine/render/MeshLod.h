#pragma once

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace Engine {

// Level-of-detail choice for meshes that carry coarser variants (Mesh::Lods).
namespace MeshLod {

// Screen pixels one world unit covers at `depth` in front of a perspective camera with this
// projection, drawn `viewportHeight` pixels tall. Zero or negative depth gives infinity (full detail).
float PixelsPerUnit(const Matrix4& projection, float viewportHeight, float depth);

// The coarsest variant whose shape error, times `pixelsPerMeshUnit` (object scale included),
// stays within `maxPixelError` pixels; the mesh itself when none does or the budget is not positive.
// Depends only on its inputs, so an object that does not move keeps its level from frame to frame.
const Mesh& Select(const Mesh& mesh, float pixelsPerMeshUnit, float maxPixelError);

}  // namespace MeshLod

}  // namespace Engine
