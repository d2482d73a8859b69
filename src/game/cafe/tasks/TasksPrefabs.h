#pragma once

#include "engine/core/World.h"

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
// The floating arrow: a bobbing shaft and head pointing down at the target.
Engine::Prefab ArrowPrefab(const SO::GuidedTasksSO& look);
// A resting virtual camera for the visits to a target.
Engine::Prefab TaskCameraPrefab();

// Puts the TasksService on the scene's installer object, with its templates from
// assets/config/GuidedTasks.json and the scene's transition ramp (built before it, if any).
// A broken file throws Config::ConfigError.
void BuildTasksService(Scopes::SceneContext& scene);

}  // namespace Content::Scripts::Cafe::Tasks::TasksPrefabs
