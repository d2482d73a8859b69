/*
 * Walks an ordered list of steps by id, not by position, so a saved id finds its step again after
 * the list is reordered. Lookups go through CurrentStepIndex, and its -1 sends both CurrentStep
 * and NextTask to the first step.
 */
#include "game/cafe/tasks/TasksSequence.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <set>

namespace Content::Scripts::Cafe::Tasks {

int TasksSequence::CurrentStepIndex() const {
    for (size_t i = 0; i < Tasks.size(); ++i)
        if (Tasks[i].Id == CurrentStepId) return static_cast<int>(i);
    return -1;
}

// Ask IsComplete first: on a non-empty list, an EmptyId that no step carries gives -1, and the
// call would set the first step as current again.
const TaskStep& TasksSequence::CurrentStep() {
    if (Tasks.empty()) {
        static const TaskStep none;
        CurrentStepId = std::string(TaskStep::EmptyId);
        return none;
    }
    const int index = CurrentStepId.empty() ? -1 : CurrentStepIndex();
    const TaskStep& step = Tasks[index < 0 ? 0 : static_cast<size_t>(index)];
    CurrentStepId = step.Id;
    return step;
}

void TasksSequence::NextTask() {
    const int i = CurrentStepIndex();
    // The position is logged counting from one: the last of three steps has index 2 and prints "3
    // | 3".
    Engine::Log::Info("{0} | {1}", i + 1, Tasks.size());
    if (i == -1) CurrentStepId = Tasks.empty() ? std::string(TaskStep::EmptyId) : Tasks.front().Id;
    else if (static_cast<size_t>(i + 1) >= Tasks.size()) CurrentStepId = std::string(TaskStep::EmptyId);
    else CurrentStepId = Tasks[static_cast<size_t>(i + 1)].Id;
}

std::string TasksSequence::DebugStringSequence() const { return fmt::format("[Step: {0}]", CurrentStepIndex()); }

std::string TasksSequence::DebugStringStep() {
    // The index is read before the step, as a log line about an unknown id shows -1.
    const int index = CurrentStepIndex();
    const TaskStep& step = CurrentStep();
    return fmt::format("[<color=red>{0}</color>] [{1}] [<i><color=yellow>{2}</color></i>]", index,
                       StepTypeName(step.StepType), step.Name);
}

// The later duplicate is reported: ids a, b, a fail at [2].
void ValidateTasks(Config::ConfigReader& r, const std::vector<TaskStep>& tasks, std::string_view key) {
    if (tasks.empty()) r.Fail(key, "expected at least one step");
    std::set<std::string> ids;
    for (size_t i = 0; i < tasks.size(); ++i)
        if (!ids.insert(tasks[i].Id).second)
            r.Fail(std::string(key) + "[" + std::to_string(i) + "].Id",
                   "expected an id of its own, \"" + tasks[i].Id + "\" is used twice");
}

}  // namespace Content::Scripts::Cafe::Tasks
