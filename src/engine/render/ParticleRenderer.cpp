/*
 * Feeds particles to the renderer through two callbacks subscribed in the constructor: the world
 * pass turns particle systems into point sprites, and the overlay pass draws UI particles straight
 * onto the canvas. The point list is a member rebuilt on each world draw, so its capacity carries
 * over between frames.
 */
#include "engine/render/ParticleRenderer.h"

#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/UiParticleEmitter.h"
#include "engine/render/Canvas2D.h"
#include "engine/render/Texture.h"

namespace Engine {

ParticleRenderer::ParticleRenderer(World& w, Renderer& r) : world(w), renderer(r) {
    points.reserve(1024);
    worldSubscription = renderer.OnDrawWorld.Add([this](Renderer& target, const Camera&) {
        CollectPoints(world, points);
        if (!points.empty()) target.DrawPoints(points);
    });
    overlaySubscription = renderer.OnDrawOverlay.Add([this](Canvas2D& canvas, const Vector2&) { DrawUiParticles(world, canvas); });
}

void ParticleRenderer::CollectPoints(const World& world, std::vector<PointSprite>& out) {
    out.clear();
    world.ForEachObjectOfType<ParticleSystem>([&](const ParticleSystem* system) {
        if (!system->IsActiveAndEnabled()) return true;
        for (const Particle& p : system->Particles()) {
            if (!(p.size > 0.0f) || p.color.a <= 0.0f) continue;
            // The point borrows the picture from the material's shared pointer without owning it,
            // so collected points must be used while those materials are still alive; a null
            // leaves the round point.
            const Texture* sprite = p.material ? p.material->sprite.get() : nullptr;
            out.push_back({system->WorldPosition(p), p.size, p.color, sprite});
        }
        return true;
    });
}

void ParticleRenderer::DrawUiParticles(const World& world, Canvas2D& canvas) {
    world.ForEachObjectOfType<UiParticleEmitter>([&](const UiParticleEmitter* emitter) {
        if (!emitter->IsActiveAndEnabled()) return true;
        for (const UiParticle& p : emitter->Particles()) {
            // Written as a negated comparison so that a NaN size is skipped along with zero and
            // negative ones.
            if (p.arrived || !(p.size > 0.0f)) continue;
            canvas.DrawCircle(p.position, p.size * 0.5f, p.color);
        }
        return true;
    });
}

}  // namespace Engine
