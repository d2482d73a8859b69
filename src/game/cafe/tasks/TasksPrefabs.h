#pragma once

#include "engine/core/World.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace Content::Scripts::SO {
class GuidedTasksSO;
class TasksSequenceSO;
}  // namespace Content::Scripts::SO
namespace Content::Scripts::Scopes {
struct SceneContext;
}

// The templates of the guided tasks and the service that runs them in the cafe.
namespace Content::Scripts::Cafe::Tasks::TasksPrefabs {

// An object with a TasksSequence holding a copy of the authored steps.
Engine::Prefab SequencePrefab(const SO::TasksSequenceSO& sequence);
// The floating arrow: a flat, rimmed arrow pointing down at the target, leaning back to face the
// cafe camera, bobbing over the spot.
Engine::Prefab ArrowPrefab(const SO::GuidedTasksSO& look);
// The arrow's solid: a flat arrow in the x-y plane, its tip at the origin pointing down (-y), the
// shaft's end at y = `length`, `thickness` deep along z. `rim` grows it evenly on every side (the
// outline drawn behind it); the tip then sits `rim` beyond the origin along the arrow's edges.
std::shared_ptr<Engine::Mesh> ArrowMesh(float length, float headWidth, float shaftWidth, float thickness, float rim = 0.0f);
// A resting virtual camera for the visits to a target.
Engine::Prefab TaskCameraPrefab();

// Puts the TasksService on the scene's installer object, with its templates from
// assets/config/GuidedTasks.json and the scene's transition ramp (built before it, if any).
// A broken file throws Config::ConfigError.
void BuildTasksService(Scopes::SceneContext& scene);

}  // namespace Content::Scripts::Cafe::Tasks::TasksPrefabs
