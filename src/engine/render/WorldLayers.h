#pragma once

#include "engine/core/Math.h"
#include "engine/render/Canvas2D.h"

#include <cstdint>
#include <vector>

namespace Engine {

// Flat 2D drawings that live in the 3D scene: world-space canvases (price panels on the floor,
// bubbles over heads) and the ground shadows. Each layer is drawn in its own plane, given by the
// matrix from its 2D units to the world, and is depth-tested with the meshes, so a player standing
// on a floor panel hides it. Within a layer, painter's order holds.
//   Canvas2D& c = layers.BeginLayer(canvasToWorld); c.DrawRect(...); layers.EndLayer();
class WorldLayers {
public:
    struct Layer {
        Matrix4 toWorld{1.0f};
        uint32_t firstCommand = 0, endCommand = 0;
    };

    void Begin();
    // The batch to draw this layer into, in its own units; close it with EndLayer.
    Canvas2D& BeginLayer(const Matrix4& toWorld);
    void EndLayer();

    const Canvas2D& Batch() const { return batch; }
    const std::vector<Layer>& Layers() const { return layers; }

private:
    Canvas2D batch;
    std::vector<Layer> layers;
    bool open = false;
};

}  // namespace Engine
