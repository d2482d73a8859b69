/*
 * Reads one guided step and its parts from configuration, and turns a step type back into its
 * configured name. TaskStep::Read goes first through the types, because they decide which
 * condition the step is required to give.
 */
#include "game/cafe/tasks/TaskStep.h"

#include "game/config/AssetDatabase.h"
#include "game/config/MarkerSO.h"

namespace Content::Scripts::Cafe::Tasks {

std::string_view StepTypeName(TaskStepType type) {
    for (const auto& [name, value] : Config::EnumNames<TaskStepType>::values)
        if (value == type) return name;
    // Reached only by a value that the name table does not list.
    return "Unknown";
}

void PurchaseWaitCondition::Read(Config::ConfigReader& r) {
    Config::AssetRef<SO::MarkerSO> ref;
    r.Read("Marker", ref);
    // The reference is local and only its pointer is kept, so the marker's configuration must
    // outlive this condition.
    Marker = ref.asset;
}

void EnterToSeaCondition::Read(Config::ConfigReader& r) { r.Read("seaIndex", seaIndex, Config::Range<int>{0, 100}); }

void CutsceneSettings::Read(Config::ConfigReader& r) {
    r.Read("ShowTime", ShowTime, Config::Range<float>{0.0f, 30.0f});
    r.Read("BlendDuration", BlendDuration, Config::Range<float>{0.0f, 10.0f});
}

void TaskStep::Read(Config::ConfigReader& r) {
    r.Read("Name", Name);
    r.Read("Id", Id);
    // Rejects EmptyId because it is also the default and the saved id of a finished sequence.
    if (Id.empty() || Id == EmptyId)
        r.Fail("Id", "expected an identifier of the step's own, found \"" + Id + "\"");
    r.Read("StepType", StepType);
    r.ReadOr("WaitType", WaitType, TaskWaitType::MarkerPurchase);
    r.ReadOr("ActionType", ActionType, TaskActionType::Cutscene);
    // Only the steps that use a condition must name it.
    const bool waits = StepType == TaskStepType::WaitCondition;
    // A wait step of type EnterToSea must give EnterSeaCondition but may omit PurchaseCondition; a
    // MakeAction step may omit both.
    if (waits && WaitType == TaskWaitType::MarkerPurchase) r.Read("PurchaseCondition", PurchaseCondition);
    else r.ReadOr("PurchaseCondition", PurchaseCondition, PurchaseWaitCondition{});
    if (waits && WaitType == TaskWaitType::EnterToSea) r.Read("EnterSeaCondition", EnterSeaCondition);
    else r.ReadOr("EnterSeaCondition", EnterSeaCondition, EnterToSeaCondition{});
    r.ReadOr("DelayBeforeTask", DelayBeforeTask, 0.0f, Config::Range<float>{0.0f, 600.0f});
    r.ReadOr("useCutscene", useCutscene, false);
}

}  // namespace Content::Scripts::Cafe::Tasks
