#pragma once

#include "game/config/ConfigReader.h"

#include <string>
#include <string_view>

namespace Content::Scripts::SO {
class MarkerSO;
}

namespace Content::Scripts::Cafe::Tasks {

// Wait steps wait for something the player does in the cafe; action steps complete at once.
enum class TaskStepType { WaitCondition = 0, MakeAction = 1 };
enum class TaskActionType { Cutscene = 0 };
// What a wait step waits for.
enum class TaskWaitType {
    MarkerPurchase = 0,
    EnterToSea = 1,
    CookFood = 2,
    DeliverFood = 3,
    GrabMoney = 4,
    FillRef = 5,
    Reception = 6,
};

std::string_view StepTypeName(TaskStepType type);

// The area a purchase step waits for, by its marker's configuration.
struct PurchaseWaitCondition {
    const SO::MarkerSO* Marker = nullptr;
    void Read(Config::ConfigReader& r);
};

// The sea level whose pier a dive step waits for (0: the first level).
struct EnterToSeaCondition {
    int seaIndex = 0;
    void Read(Config::ConfigReader& r);
};

// How the task camera visits a step's target.
struct CutsceneSettings {
    float ShowTime = 1.0f;       // seconds the camera rests on the target
    float BlendDuration = 1.0f;  // seconds of the blend there and back
    float TotalTime() const { return BlendDuration + ShowTime; }
    void Read(Config::ConfigReader& r);
};

// One guided step as authored in assets/config/TasksSequence.json.
struct TaskStep {
    // The id of a step not given its own yet, and the saved id of a finished sequence.
    static constexpr std::string_view EmptyId = "00000000-0000-0000-0000-000000000000";

    std::string Name;
    std::string Id{EmptyId};
    TaskStepType StepType = TaskStepType::WaitCondition;
    TaskWaitType WaitType = TaskWaitType::MarkerPurchase;
    TaskActionType ActionType = TaskActionType::Cutscene;
    PurchaseWaitCondition PurchaseCondition;
    EnterToSeaCondition EnterSeaCondition;
    float DelayBeforeTask = 0.0f;  // seconds
    bool useCutscene = false;

    void Read(Config::ConfigReader& r);
};

}  // namespace Content::Scripts::Cafe::Tasks

namespace Content::Scripts::Config {
template <>
struct EnumNames<Cafe::Tasks::TaskStepType> {
    static constexpr std::pair<const char*, Cafe::Tasks::TaskStepType> values[] = {
        {"WaitCondition", Cafe::Tasks::TaskStepType::WaitCondition},
        {"MakeAction", Cafe::Tasks::TaskStepType::MakeAction}};
};
template <>
struct EnumNames<Cafe::Tasks::TaskActionType> {
    static constexpr std::pair<const char*, Cafe::Tasks::TaskActionType> values[] = {
        {"Cutscene", Cafe::Tasks::TaskActionType::Cutscene}};
};
template <>
struct EnumNames<Cafe::Tasks::TaskWaitType> {
    static constexpr std::pair<const char*, Cafe::Tasks::TaskWaitType> values[] = {
        {"MarkerPurchase", Cafe::Tasks::TaskWaitType::MarkerPurchase},
        {"EnterToSea", Cafe::Tasks::TaskWaitType::EnterToSea},
        {"CookFood", Cafe::Tasks::TaskWaitType::CookFood},
        {"DeliverFood", Cafe::Tasks::TaskWaitType::DeliverFood},
        {"GrabMoney", Cafe::Tasks::TaskWaitType::GrabMoney},
        {"FillRef", Cafe::Tasks::TaskWaitType::FillRef},
        {"Reception", Cafe::Tasks::TaskWaitType::Reception}};
};
}  // namespace Content::Scripts::Config
