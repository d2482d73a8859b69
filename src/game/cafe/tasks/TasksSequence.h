#pragma once

#include "engine/core/Component.h"
#include "game/cafe/tasks/TaskStep.h"

#include <string>
#include <vector>

namespace Content::Scripts::Cafe::Tasks {

// The guided steps in their order and which one the player is on, by its id. The sequence is
// complete once the current id is TaskStep::EmptyId; that same text is what the save keeps.
//
//   sequence.CurrentStepId = save.TasksData.currentStepID;
//   const TaskStep& step = sequence.CurrentStep();   // ... the player does it ...
//   sequence.NextTask();
class TasksSequence : public Engine::Component {
public:
    TasksSequence() = default;
    TasksSequence(CutsceneSettings cutscene, std::vector<TaskStep> tasks)
        : CutsceneConfig(cutscene), Tasks(std::move(tasks)) {}

    CutsceneSettings CutsceneConfig;
    std::string CurrentStepId;
    std::vector<TaskStep> Tasks;

    bool IsComplete() const { return CurrentStepId == TaskStep::EmptyId; }
    // The index of the step whose id is the current one, or -1.
    int CurrentStepIndex() const;
    // The current step (the first one for an empty or unknown id); its id becomes the current one.
    // A sequence without steps has nothing to do: it reads as complete.
    const TaskStep& CurrentStep();
    // On to the next step; after the last one the sequence is complete.
    void NextTask();

    // "[Step: 2]"
    std::string DebugStringSequence() const;
    // The current step's index, kind and name, coloured for the log.
    std::string DebugStringStep();
};

// Checks an authored step list: at least one step, every id its own.
void ValidateTasks(Config::ConfigReader& r, const std::vector<TaskStep>& tasks, std::string_view key);

}  // namespace Content::Scripts::Cafe::Tasks
