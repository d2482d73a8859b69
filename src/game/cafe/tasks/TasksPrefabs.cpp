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

#include <cmath>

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

namespace {

// A triangle whose face looks along `outward` (the renderer draws only the front).
void AddFacing(Engine::Mesh& m, const Engine::Vector3& a, const Engine::Vector3& b, const Engine::Vector3& c,
               const Engine::Vector3& outward) {
    if (glm::dot(glm::cross(b - a, c - a), outward) < 0.0f) m.AddTriangle(a, c, b);
    else m.AddTriangle(a, b, c);
}

}  // namespace

std::shared_ptr<Engine::Mesh> ArrowMesh(float length, float headWidth, float shaftWidth, float thickness, float rim) {
    using Engine::Vector3;
    const float headLength = length * 0.5f;
    // Grown by `rim` square to every edge. A barb's slanted edge is the line x*hl - y*hw/2 = 0
    // through the tip; moved out by `rim` it meets the axis below the tip and the raised shoulder
    // (the head's top, facing up) further out.
    const float halfHead = headWidth * 0.5f;
    const float edge = std::sqrt(headLength * headLength + halfHead * halfHead);
    const float tip = -rim * edge / halfHead;
    const float shoulder = headLength + rim;
    const float barb = (rim * edge + shoulder * halfHead) / headLength;
    const float shaft = shaftWidth * 0.5f + rim;
    const float top = length + rim;
    // The outline counter-clockwise seen from the front (-z): up the right side, back down the left.
    const Engine::Vector2 outline[] = {{0.0f, tip},         {barb, shoulder}, {shaft, shoulder}, {shaft, top},
                                       {-shaft, top},       {-shaft, shoulder}, {-barb, shoulder}};
    constexpr int N = 7;
    auto mesh = std::make_shared<Engine::Mesh>("TasksArrow");
    const float front = -thickness * 0.5f, back = thickness * 0.5f;
    auto at = [&](int i, float z) { return Vector3{outline[i].x, outline[i].y, z}; };
    for (float z : {front, back}) {
        const Vector3 facing{0.0f, 0.0f, z < 0.0f ? -1.0f : 1.0f};
        AddFacing(*mesh, at(0, z), at(1, z), at(6, z), facing);  // the head
        AddFacing(*mesh, at(2, z), at(3, z), at(4, z), facing);  // the shaft
        AddFacing(*mesh, at(2, z), at(4, z), at(5, z), facing);
    }
    for (int i = 0; i < N; ++i) {
        const int j = (i + 1) % N;
        const Engine::Vector2 d = outline[j] - outline[i];
        const Vector3 outward{d.y, -d.x, 0.0f};
        AddFacing(*mesh, at(i, front), at(j, front), at(j, back), outward);
        AddFacing(*mesh, at(i, front), at(j, back), at(i, back), outward);
    }
    return mesh;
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
        // Up and down over the spot, with a little rock so it never stands dead still.
        bob->AddComponent<Engine::Sway>()->SetMotion({0.0f, 0.0f, 5.0f}, {0.0f, look.BobHeight, 0.0f}, look.BobPeriod);
        // Flat and leaning back, so the camera looking down on the cafe sees its whole face.
        Engine::GameObject* face = world.CreateGameObject("Face", &bob->GetTransform());
        face->GetTransform().SetLocalEulerAngles({look.Tilt, 0.0f, 0.0f});
        Models::AddPart(*face, "Head", ArrowMesh(look.Length, look.HeadWidth, look.ShaftWidth, look.Thickness), look.Color,
                        Engine::Vector3{0.0f});
        // The rim: the same arrow a little larger, just behind it.
        const float rim = look.Length * 0.06f;
        Models::AddPart(*face, "Outline", ArrowMesh(look.Length, look.HeadWidth, look.ShaftWidth, look.Thickness, rim),
                        look.OutlineColor, {0.0f, 0.0f, look.Thickness * 0.6f});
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
