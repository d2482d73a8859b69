#include "game/cafe/tasks/TasksPrefabs.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Models.h"
#include "engine/render/Sway.h"
#include "game/cafe/pier/TransitionRamp.h"
#include "game/cafe/tasks/GuidedTasksSO.h"
#include "game/cafe/tasks/TasksArrow.h"
#include "game/cafe/tasks/TasksSequence.h"
#include "game/cafe/tasks/TasksService.h"
#include "game/config/AssetDatabase.h"
#include "game/frame/scopes/SceneContext.h"

namespace Content::Scripts::Cafe::Tasks::TasksPrefabs {

namespace Models = Engine::Models;

Engine::Prefab SequencePrefab(const SO::TasksSequenceSO& sequence) {
    Engine::Prefab p;
    p.name = "TasksSequence";
    p.build = [cutscene = sequence.CutsceneConfig, tasks = sequence.Tasks](Engine::GameObject& root) {
        root.AddComponent<TasksSequence>(cutscene, tasks);
    };
    return p;
}

Engine::Prefab ArrowPrefab(const SO::GuidedTasksSO& tasks) {
    Engine::Prefab p;
    p.name = "TasksArrow";
    p.build = [look = tasks.Arrow](Engine::GameObject& root) {
        Engine::World& world = root.GetWorld();
        Engine::GameObject* holder = world.CreateGameObject("Holder", &root.GetTransform());
        // The arrow's tip is its origin: it grows upwards from the point it marks.
        Engine::GameObject* arrow = world.CreateGameObject("Arrow", &holder->GetTransform());
        arrow->GetTransform().SetLocalPosition({0.0f, look.Height, 0.0f});
        Engine::GameObject* bob = world.CreateGameObject("Bob", &arrow->GetTransform());
        bob->AddComponent<Engine::Sway>()->SetMotion({0.0f, 25.0f, 0.0f}, {0.0f, look.BobHeight, 0.0f}, look.BobPeriod);
        const float head = look.Length * 0.45f, shaft = look.Length - head;
        // Upside down: the cone's point at the tip, the shaft above it.
        Models::AddPart(*bob, "Head", Engine::MeshBuilder::Cone(look.Length * 0.32f, head, 10), look.Color,
                        {0.0f, head, 0.0f}, {180.0f, 0.0f, 0.0f});
        Models::AddPart(*bob, "Shaft", Engine::MeshBuilder::Cylinder(look.Length * 0.13f, shaft, 10), look.Color,
                        {0.0f, head + shaft * 0.5f, 0.0f});
        root.AddComponent<TasksArrow>(TasksArrow::Parts{holder, arrow, look.MinDistance, look.MaxDistance,
                                                        look.MinScale, look.MaxScale});
    };
    return p;
}

Engine::Prefab TaskCameraPrefab() {
    Engine::Prefab p;
    p.name = "TaskCamera";
    p.build = [](Engine::GameObject& root) {
        root.AddComponent<Engine::VirtualCamera>()->SetPriority(Services::Caffe::TasksService::HiddenPriority);
    };
    return p;
}

void BuildTasksService(Scopes::SceneContext& scene) {
    const SO::GuidedTasksSO& config = scene.Assets.Load<SO::GuidedTasksSO>("GuidedTasks");
    Services::Caffe::TasksService::Parts parts;
    parts.startDelay = config.StartDelay;
    parts.tasksTemplate = SequencePrefab(*config.Sequence);
    parts.tasksArrowTemplate = ArrowPrefab(config);
    parts.taskCameraTemplate = TaskCameraPrefab();
    parts.firstPriorityTask.EnterSeaCondition.seaIndex = config.FirstPrioritySeaIndex;
    parts.transitionRamp = scene.World.FindObjectOfType<Transition::TransitionRamp>(true);
    if (!parts.transitionRamp) Engine::Log::Warning("TasksService: the cafe has no ramp; the dive steps complete at once");
    scene.World.CreateGameObject("TasksService", &scene.Root.GetTransform())
        ->AddComponent<Services::Caffe::TasksService>()
        ->SetData(std::move(parts));
}

}  // namespace Content::Scripts::Cafe::Tasks::TasksPrefabs
