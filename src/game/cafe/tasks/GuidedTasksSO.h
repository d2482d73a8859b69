#pragma once

#include "engine/core/Math.h"
#include "game/cafe/tasks/TaskStep.h"
#include "game/config/ConfigReader.h"

#include <vector>

namespace Content::Scripts::SO {

// The authored guided steps and the camera timing of their visits (assets/config/TasksSequence.json).
// At least one step; every id its own.
class TasksSequenceSO {
public:
    Cafe::Tasks::CutsceneSettings CutsceneConfig;
    std::vector<Cafe::Tasks::TaskStep> Tasks;
    void Read(Config::ConfigReader& r);
};

// How the guided tasks run in the cafe and what their arrow looks like (assets/config/GuidedTasks.json).
class GuidedTasksSO {
public:
    struct ArrowLook {
        float MinDistance = 2.0f;  // world units from the player
        float MaxDistance = 10.0f;
        float MinScale = 0.6f;
        float MaxScale = 1.4f;
        float Height = 2.2f;     // metres over the target of the arrow's tip
        float Length = 1.0f;     // metres, shaft and head
        float HeadWidth = 0.6f;   // metres across the head's barbs
        float ShaftWidth = 0.22f;  // metres across the shaft
        float Thickness = 0.1f;   // metres, front to back
        float Tilt = 50.0f;       // degrees the flat arrow leans back to face the tilted cafe camera
        float BobHeight = 0.25f;  // metres up and down
        float BobPeriod = 1.2f;   // seconds per bob
        Engine::Color Color{1.0f, 0.78f, 0.1f, 1.0f};
        Engine::Color OutlineColor{0.75f, 0.35f, 0.05f, 1.0f};  // the rim that keeps it apart from pale floors
        void Read(Config::ConfigReader& r);
    };

    float StartDelay = 1.0f;  // seconds from the start to the first check
    int FirstPrioritySeaIndex = 1;
    Config::AssetRef<TasksSequenceSO> Sequence;
    ArrowLook Arrow;
    void Read(Config::ConfigReader& r);
};

}  // namespace Content::Scripts::SO
