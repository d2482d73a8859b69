#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// What a layer is playing: the renderer's procedural poses and the panels that wait read it.
struct AnimatorStateInfo {
    int nameHash = 0;
    std::string_view name;
    // Seconds one pass takes at the current speed (clip length ÷ |effective speed|; the clip
    // length itself while the speed is 0).
    float length = 0.0f;
    // Passes since the state was entered: 0.5 halfway through the first, 1.25 a quarter into the
    // second (a non-looping state holds its pose past 1 but the time keeps counting).
    float normalizedTime = 0.0f;
    float speed = 0.0f;  // effective: animator speed × state speed × speed parameter
    bool loop = false;
    bool IsName(std::string_view stateName) const { return !name.empty() && name == stateName; }
};

// Drives a character's controller: parameters, state machine per layer, layer weights and events.
// Evaluated once per frame by AnimatorSystem in PostUpdate, after every Update and routine, so a
// trigger set in Update plays its state in the same frame. Per layer and frame: one transition is
// taken (any-state transitions first, then the playing state's, in declaration order), then the
// playing state's time advances by deltaTime × speed and the animation events it passed are sent
// to this object's components with GameObject::SendMessage.
class Animator : public Component {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> c) { SetController(std::move(c)); }

    // FNV-1a of the name; the same id for the same name in every run.
    static constexpr int StringToHash(std::string_view s) {
        uint32_t h = 2166136261u;
        for (char ch : s) h = (h ^ static_cast<uint8_t>(ch)) * 16777619u;
        return static_cast<int>(h);
    }

    // Refuses (error line, controller unchanged) a controller that fails Validate(). Every layer
    // starts in its default state with its default weight; parameters take their defaults.
    bool SetController(std::shared_ptr<const AnimatorController> c);
    const AnimatorController* Controller() const { return controller.get(); }

    // Parameters. An unknown name or id, or one of another type, logs one warning per parameter and
    // changes nothing.
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int id, float value);
    // Damped: moves the parameter toward `value` by exponential smoothing with time constant
    // dampTime: v += (value − v) × (1 − e^(−deltaTime / dampTime)). After dampTime seconds of the
    // same target 63 % of the gap is closed, after 3 × dampTime 95 %; the same at any frame rate.
    // A dampTime of 0 or less sets the value at once.
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
        SetFloat(StringToHash(name), value, dampTime, deltaTime);
    }
    void SetFloat(int id, float value, float dampTime, float deltaTime);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int id) const;
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int id) const;
    // A trigger stays set until a transition that names it is taken, or it is reset.
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    bool IsTriggerSet(int id) const;
    bool HasParameter(int id) const { return FindParam(id) >= 0; }

    // Layers. Weights are clamped to 0..1; tweens drive them through SetLayerWeight.
    int LayerCount() const { return static_cast<int>(layers.size()); }
    int GetLayerIndex(std::string_view layerName) const;
    void SetLayerWeight(int layer, float weight);
    float GetLayerWeight(int layer) const;
    // An unknown layer logs an error and reads as an empty state (length 0).
    AnimatorStateInfo GetCurrentStateInfo(int layer) const;
    // Jumps to the state (by name) at the given normalised time. False, with a warning, if unknown.
    bool Play(std::string_view stateName, int layer = 0, float normalizedTime = 0.0f);

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = std::isfinite(value) ? value : 1.0f; }

    // One step of the state machines; AnimatorSystem calls it every frame with the scaled delta.
    void Evaluate(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Param {
        int hash;
        AnimatorParameterType type;
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct Condition {
        int param;
        AnimatorConditionMode mode;
        float threshold;
    };
    struct Transition {
        int destination;
        bool hasExitTime;
        float exitTime;
        bool toSelf;
        std::vector<Condition> conditions;
    };
    struct State {
        const AnimatorState* data;
        int hash;
        int speedParam;
        std::vector<Transition> transitions;
    };
    struct Layer {
        std::vector<State> states;
        std::vector<Transition> anyState;
        int current = 0;
        float weight = 1.0f;
        float normalizedTime = 0.0f;
        bool justEntered = true;  // events at time 0 fire on the first step of a state
    };

    int FindParam(int id) const;
    Param* ParamOfType(int id, AnimatorParameterType type, const char* use);
    const Param* ParamOfType(int id, AnimatorParameterType type, const char* use) const;
    void WarnOnce(int id, const char* use) const;
    bool ConditionsHold(const Transition& t, const Layer& layer) const;
    void Enter(Layer& layer, int state, float normalizedTime);
    float EffectiveSpeed(const State& s) const;
    void FireEvents(int layerIndex, float from, float to, bool inclusiveStart);

    std::shared_ptr<const AnimatorController> controller;
    std::vector<Param> params;
    std::vector<Layer> layers;
    mutable std::vector<int> warned;
    float speed = 1.0f;
    uint64_t generation = 0;  // bumped by SetController and Play so events can tell the machine changed
    bool registered = false;
};

}  // namespace Engine
