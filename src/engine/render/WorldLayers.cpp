/*
 * Gathers the drawings of all layers in one batch and notes for each layer the half-open range of
 * commands it added.
 */
#include "engine/render/WorldLayers.h"

namespace Engine {

void WorldLayers::Begin() {
    batch.Begin(0, 0);
    layers.clear();
    open = false;
}

Canvas2D& WorldLayers::BeginLayer(const Matrix4& toWorld) {
    // A layer still open is closed first, so its range ends before this one starts.
    if (open) EndLayer();
    batch.BreakBatch();
    layers.push_back({toWorld, static_cast<uint32_t>(batch.Commands().size()), 0});
    open = true;
    return batch;
}

void WorldLayers::EndLayer() {
    if (!open) return;
    open = false;
    layers.back().endCommand = static_cast<uint32_t>(batch.Commands().size());
    // A layer that drew nothing costs nothing.
    if (layers.back().endCommand == layers.back().firstCommand) layers.pop_back();
}

}  // namespace Engine
