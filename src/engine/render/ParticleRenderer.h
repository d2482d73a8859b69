#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace Engine {

class Canvas2D;
class World;

// Draws the world's particles: every active particle system's live particles as camera-facing
// points (in world space whatever the system's simulation space), and the screen-space loot
// particles of UI emitters as small discs on the 2D layer, above the interface they fly into.
// Hooks itself onto the renderer and unhooks when destroyed.
class ParticleRenderer {
public:
    ParticleRenderer(World& world, Renderer& renderer);
    ParticleRenderer(const ParticleRenderer&) = delete;
    ParticleRenderer& operator=(const ParticleRenderer&) = delete;

    // The points of every active particle system, appended to `out` (cleared first).
    static void CollectPoints(const World& world, std::vector<PointSprite>& out);
    // The flying (not yet arrived) particles of every active UI emitter.
    static void DrawUiParticles(const World& world, Canvas2D& canvas);

private:
    World& world;
    Renderer& renderer;
    std::vector<PointSprite> points;
    Subscription worldSubscription, overlaySubscription;
};

}  // namespace Engine
