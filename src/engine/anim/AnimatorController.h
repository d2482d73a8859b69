#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The data behind a character's animator: its parameters and, per layer, the states and the
// transitions between them. Built in C++ or loaded from JSON; checked by Validate() before use.
enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameterDef {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode {
    If,        // bool true, or trigger set
    IfNot,     // bool false
    Greater,   // float or int above the threshold
    Less,      // float or int below the threshold
    Equals,    // int equal to the threshold
    NotEqual,  // int different from the threshold
};

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    std::string destination;
    // All must hold. Triggers named here are consumed when the transition is taken.
    std::vector<AnimatorCondition> conditions;
    // With an exit time the transition waits until the state's normalised time reaches exitTime
    // (1 = the end of the first pass); without conditions it then leaves on its own.
    bool hasExitTime = false;
    float exitTime = 1.0f;
    // An any-state transition whose destination is the state playing does nothing unless this is set.
    bool canTransitionToSelf = false;
};

// Calls the named handler on the animator object's components when the clip passes `normalizedTime`
// (0..1 of one pass), once per pass.
struct AnimationEvent {
    float normalizedTime = 0.0f;
    std::string function;
};

struct AnimatorState {
    std::string name;
    float length = 1.0f;  // seconds of the clip at speed 1
    float speed = 1.0f;
    // Optional float parameter that multiplies the speed (the boss's "AttackAnimScaler").
    std::string speedParameter;
    bool loop = true;
    std::vector<AnimationEvent> events;
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorLayer {
    std::string name;
    float defaultWeight = 1.0f;
    std::string defaultState;  // empty: the first state
    std::vector<AnimatorState> states;
    // Checked before the playing state's own transitions, from whatever state plays.
    std::vector<AnimatorTransition> anyStateTransitions;
};

class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorParameterDef> parameters;
    std::vector<AnimatorLayer> layers;

    // Empty when sound; otherwise one line naming what is wrong (state, transition, parameter).
    std::string Validate() const;

    // Parses and validates. On failure returns null and writes the reason to `error`.
    static std::shared_ptr<AnimatorController> FromJson(std::string_view text, std::string* error = nullptr);

    const AnimatorParameterDef* FindParameter(std::string_view parameterName) const;
};

}  // namespace Engine
