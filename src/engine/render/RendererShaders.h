#pragma once

#include "engine/core/Math.h"

#include <cstdint>

namespace Engine {

class RenderSettings;

// The renderer's GLSL programs (written for GL 3.3 core, kept within GLES 3.0), built on the
// current context. Each returns the linked program, or 0 with an error line naming what failed.
namespace RendererShaders {

// Flat-lit instanced meshes: per-instance matrix, colour, emission and glossiness; sun, ambient, fog.
uint32_t MeshProgram();
// Textured, tinted world quads (sprites and particle points), fogged like the meshes.
uint32_t SpriteProgram();
// The 2D layer: pixel positions, up to four textures per draw.
uint32_t CanvasProgram();

// The fog uniform both world programs read: start, end, density, mode (0 off, 1 linear, 2 exponential).
Vector4 FogParams(const RenderSettings& settings);

}  // namespace RendererShaders
}  // namespace Engine
