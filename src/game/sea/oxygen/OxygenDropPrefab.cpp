/*
 * Builds the bubble object from two spheres and an OxygenDrop, inside a callback that keeps copies
 * of radius and colour and so can run long after Make has returned.
 */
#include "game/sea/oxygen/OxygenDropPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Models.h"
#include "game/sea/oxygen/OxygenDrop.h"

namespace Content::Scripts::Sea::Oxygen {

Engine::Prefab OxygenDropPrefab::Make(float radius, const Engine::Color& color) {
    Engine::Prefab p;
    p.name = "OxygenDrop";
    p.build = [radius, color](Engine::GameObject& root) {
        Engine::Models::AddPart(root, "Bubble", Engine::MeshBuilder::Sphere(radius), color, Engine::Vector3{0.0f});
        // The highlight's centre lies 0.85 radii out, so its 0.3 radius pokes 0.15 radii through
        // the bubble's skin.
        Engine::Models::AddPart(root, "Shine", Engine::MeshBuilder::Sphere(radius * 0.3f), {1.0f, 1.0f, 1.0f, 0.9f},
                                {radius * 0.4f, radius * 0.45f, radius * 0.6f});
        root.AddComponent<OxygenDrop>();
    };
    return p;
}

}  // namespace Content::Scripts::Sea::Oxygen
