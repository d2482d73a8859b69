#pragma once

#include "engine/anim/AnimatorController.h"
#include "game/config/ConfigReader.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Content::Scripts::Config {

// A character's animator graph as written in a configuration file (its own, or an "Animator"
// field of a prefab asset): the parameters, and per layer the states with their clip length,
// speed, loop flag and events, and the transitions with their conditions.
//
//   "Animator": {
//     "name": "CafePlayer",
//     "parameters": [ { "name": "Velocity", "type": "Float" }, { "name": "Dive", "type": "Trigger" } ],
//     "layers": [ { "name": "Base", "defaultState": "Idle", "states": [
//       { "name": "Idle", "transitions": [ { "to": "Walk", "conditions": [
//           { "parameter": "Velocity", "mode": "Greater", "threshold": 0.01 } ] } ] },
//       { "name": "Walk", "length": 0.8 } ] } ]
//   }
//
// Everything a graph refers to is checked as it loads: the default state and every transition's
// target are states of their layer, every condition names a declared parameter with a mode that
// fits its type, a speed parameter is a Float. A broken graph fails the load with one line naming
// the file and the key.
class AnimatorControllerAsset {
public:
    std::shared_ptr<const Engine::AnimatorController> Controller;

    void Read(ConfigReader& r);
};

// A parameter a character's code sets on its animator.
struct DrivenParameter {
    const char* name;
    Engine::AnimatorParameterType type;
};

// Why a graph does not fit the code driving it: the first of `needed` it lacks or declares with
// another type, as "expected a Bool parameter \"Sitting\" (<whoSetsIt>)"; empty when all are there.
std::string MissingDrivenParameter(const Engine::AnimatorController& graph, std::span<const DrivenParameter> needed,
                                   std::string_view whoSetsIt);

}  // namespace Content::Scripts::Config

template <>
struct Content::Scripts::Config::EnumNames<Engine::AnimatorParameterType> {
    using T = Engine::AnimatorParameterType;
    static constexpr std::pair<const char*, T> values[] = {
        {"Float", T::Float}, {"Int", T::Int}, {"Bool", T::Bool}, {"Trigger", T::Trigger}};
};

template <>
struct Content::Scripts::Config::EnumNames<Engine::AnimatorConditionMode> {
    using M = Engine::AnimatorConditionMode;
    static constexpr std::pair<const char*, M> values[] = {{"If", M::If},         {"IfNot", M::IfNot},
                                                           {"Greater", M::Greater}, {"Less", M::Less},
                                                           {"Equals", M::Equals}, {"NotEqual", M::NotEqual}};
};
