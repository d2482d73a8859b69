/*
 * Turns a controller's named states, transitions and parameters into index-based tables and steps
 * one state machine per layer over them. SetController builds the tables; the parameter setters
 * only store values, which take effect when Evaluate next tests the transitions. Evaluate then
 * advances the playing state and has FireEvents send the events it passed. Handlers of those
 * events may call back into the animator, so `generation` counts controller changes and Play
 * jumps, and FireEvents stops as soon as it differs.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimatorSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// A very short looping clip at high speed could pass many times in one frame; its events fire at
// most this many passes per frame.
constexpr int MaxPassesPerStep = 16;

const char* ObjectName(const Component& c) { return c.GetGameObject().Name().c_str(); }
}  // namespace

bool Animator::SetController(std::shared_ptr<const AnimatorController> c) {
    // Null is a valid request: it detaches the controller, and with no layers left Evaluate has
    // nothing to do.
    if (!c) {
        controller.reset();
        params.clear();
        layers.clear();
        ++generation;
        return true;
    }
    // Checked before anything is touched, so a refused controller leaves the current one playing.
    std::string invalid = c->Validate();
    if (!invalid.empty()) {
        Log::Error("Animator: controller '{}' refused: {}", c->name, invalid);
        return false;
    }
    // Each State points into the controller's own data, so the animator shares ownership and must
    // rebuild `layers` whenever this pointer changes.
    controller = std::move(c);
    params.clear();
    for (const auto& p : controller->parameters)
        params.push_back({StringToHash(p.name), p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
    // Names become positions in `params`, which must be filled by now. ConditionsHold uses these
    // positions without a range check, so each condition has to name a declared parameter.
    auto paramIndex = [&](const std::string& name) { return FindParam(StringToHash(name)); };
    auto compile = [&](const AnimatorLayer& l, const AnimatorTransition& t) {
        // The destination is searched among the states of the same layer and stored as an index:
        // in a layer with Idle, Run, Hit, "Hit" becomes 2.
        Transition out{0, t.hasExitTime, t.exitTime, t.canTransitionToSelf, {}};
        for (size_t i = 0; i < l.states.size(); ++i)
            if (l.states[i].name == t.destination) out.destination = static_cast<int>(i);
        for (const auto& cond : t.conditions) out.conditions.push_back({paramIndex(cond.parameter), cond.mode, cond.threshold});
        return out;
    };
    layers.clear();
    for (const auto& l : controller->layers) {
        Layer layer;
        layer.weight = l.defaultWeight;
        for (size_t i = 0; i < l.states.size(); ++i) {
            const AnimatorState& s = l.states[i];
            // A speed parameter of -1 means the state has none; EffectiveSpeed tests for it.
            State st{&s, StringToHash(s.name), s.speedParameter.empty() ? -1 : paramIndex(s.speedParameter), {}};
            for (const auto& t : s.transitions) st.transitions.push_back(compile(l, t));
            layer.states.push_back(std::move(st));
            if (s.name == l.defaultState) layer.current = static_cast<int>(i);
        }
        for (const auto& t : l.anyStateTransitions) layer.anyState.push_back(compile(l, t));
        layers.push_back(std::move(layer));
    }
    ++generation;
    return true;
}

int Animator::FindParam(int id) const {
    for (size_t i = 0; i < params.size(); ++i)
        if (params[i].hash == id) return static_cast<int>(i);
    return -1;
}

// Remembers the id alone, so a second misuse of the same id stays quiet even if it is of another
// kind. The list is mutable because const getters warn too, and it is kept when the controller
// changes.
void Animator::WarnOnce(int id, const char* use) const {
    if (std::find(warned.begin(), warned.end(), id) != warned.end()) return;
    warned.push_back(id);
    Log::Warning("Animator on '{}': no {} parameter with id {}", ObjectName(*this), use, id);
}

// A parameter of the wrong type is treated like a missing one. The pointer leads into `params`, so
// it must not be kept across SetController.
Animator::Param* Animator::ParamOfType(int id, AnimatorParameterType type, const char* use) {
    int i = FindParam(id);
    if (i < 0 || params[i].type != type) {
        WarnOnce(id, use);
        return nullptr;
    }
    return &params[i];
}

const Animator::Param* Animator::ParamOfType(int id, AnimatorParameterType type, const char* use) const {
    // Casting const away is acceptable here because the shared lookup changes nothing but the
    // mutable warning list, and the result is const again.
    return const_cast<Animator*>(this)->ParamOfType(id, type, use);
}

void Animator::SetFloat(int id, float value) {
    // Drops NaN and infinity, which would otherwise spread into speeds and comparisons.
    if (!std::isfinite(value)) return;
    if (Param* p = ParamOfType(id, AnimatorParameterType::Float, "float")) p->f = value;
}

void Animator::SetFloat(int id, float value, float dampTime, float deltaTime) {
    Param* p = ParamOfType(id, AnimatorParameterType::Float, "float");
    if (!p || !std::isfinite(value)) return;
    // Written as a negated test so that a NaN damp time also sets the value at once.
    if (!(dampTime > 0.0f)) {
        p->f = value;
        return;
    }
    float dt = std::max(deltaTime, 0.0f);
    // From 0 toward 1 with dampTime 0.1, one step of 0.1 s gives 0.632. Two steps of 0.05 s close
    // 0.393 of the gap each and end at 0.632 too. A negative delta was raised to 0, which leaves
    // the value alone.
    p->f += (value - p->f) * (1.0f - std::exp(-dt / dampTime));
}

float Animator::GetFloat(int id) const {
    const Param* p = ParamOfType(id, AnimatorParameterType::Float, "float");
    return p ? p->f : 0.0f;
}

void Animator::SetBool(int id, bool value) {
    if (Param* p = ParamOfType(id, AnimatorParameterType::Bool, "bool")) p->b = value;
}

bool Animator::GetBool(int id) const {
    const Param* p = ParamOfType(id, AnimatorParameterType::Bool, "bool");
    return p && p->b;
}

void Animator::SetInteger(int id, int value) {
    if (Param* p = ParamOfType(id, AnimatorParameterType::Int, "int")) p->i = value;
}

int Animator::GetInteger(int id) const {
    const Param* p = ParamOfType(id, AnimatorParameterType::Int, "int");
    return p ? p->i : 0;
}

void Animator::SetTrigger(int id) {
    // Triggers share the `b` field with bools, so If and IfNot conditions read both the same way.
    // Evaluate clears it when a transition uses it.
    if (Param* p = ParamOfType(id, AnimatorParameterType::Trigger, "trigger")) p->b = true;
}

void Animator::ResetTrigger(int id) {
    if (Param* p = ParamOfType(id, AnimatorParameterType::Trigger, "trigger")) p->b = false;
}

bool Animator::IsTriggerSet(int id) const {
    const Param* p = ParamOfType(id, AnimatorParameterType::Trigger, "trigger");
    return p && p->b;
}

int Animator::GetLayerIndex(std::string_view layerName) const {
    if (!controller) return -1;
    for (size_t i = 0; i < controller->layers.size(); ++i)
        if (controller->layers[i].name == layerName) return static_cast<int>(i);
    return -1;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer < 0 || layer >= LayerCount()) {
        Log::Error("Animator on '{}': no layer {}", ObjectName(*this), layer);
        return;
    }
    // A layer at weight 0 still changes state and advances in Evaluate; it only stops sending
    // events, unless it is layer 0.
    if (std::isfinite(weight)) layers[layer].weight = std::clamp(weight, 0.0f, 1.0f);
}

float Animator::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < LayerCount() ? layers[layer].weight : 0.0f;
}

// Multiplies the three factors: animator 1.5, state 2 and parameter 0.5 give 1.5. The result may
// be negative; Evaluate then holds the time still.
float Animator::EffectiveSpeed(const State& s) const {
    float v = speed * s.data->speed;
    if (s.speedParam >= 0) v *= params[s.speedParam].f;
    return v;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (layer < 0 || layer >= LayerCount()) {
        Log::Error("Animator on '{}': no layer {}", ObjectName(*this), layer);
        return info;
    }
    const Layer& l = layers[layer];
    const State& s = l.states[l.current];
    info.nameHash = s.hash;
    // A view into the controller's data, so it must not outlive the controller.
    info.name = s.data->name;
    info.speed = EffectiveSpeed(s);
    // A 2 s clip at speed 0.5 reads as 4 s. Near zero speed the plain clip length avoids a
    // division by almost nothing.
    info.length = std::fabs(info.speed) > 1e-6f ? s.data->length / std::fabs(info.speed) : s.data->length;
    info.normalizedTime = l.normalizedTime;
    info.loop = s.data->loop;
    return info;
}

// Bypasses transitions and leaves parameters and set triggers as they are. A negative or
// non-finite start time becomes 0.
bool Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (layer >= 0 && layer < LayerCount()) {
        Layer& l = layers[layer];
        for (size_t i = 0; i < l.states.size(); ++i) {
            if (l.states[i].data->name == stateName) {
                Enter(l, static_cast<int>(i), std::isfinite(normalizedTime) ? std::max(normalizedTime, 0.0f) : 0.0f);
                // Needed even when the state is the one already playing: its index stays the same,
                // so only this count tells FireEvents that the clip was restarted.
                ++generation;
                return true;
            }
        }
    }
    Log::Warning("Animator on '{}': no state '{}' on layer {}", ObjectName(*this), stateName, layer);
    return false;
}

void Animator::Enter(Layer& layer, int state, float normalizedTime) {
    layer.current = state;
    layer.normalizedTime = normalizedTime;
    layer.justEntered = true;
}

bool Animator::ConditionsHold(const Transition& t, const Layer& layer) const {
    // Time counts passes since entry, so an exit time of 0.9 holds at 0.9 and still at 1.2 in a
    // looping state. Evaluate tests before advancing, so a mark crossed in this frame takes effect
    // in the next.
    if (t.hasExitTime && layer.normalizedTime < t.exitTime) return false;
    for (const Condition& c : t.conditions) {
        const Param& p = params[c.param];
        switch (c.mode) {
            case AnimatorConditionMode::If:
                if (!p.b) return false;
                break;
            case AnimatorConditionMode::IfNot:
                if (p.b) return false;
                break;
            case AnimatorConditionMode::Greater:
                if (!((p.type == AnimatorParameterType::Int ? static_cast<float>(p.i) : p.f) > c.threshold)) return false;
                break;
            case AnimatorConditionMode::Less:
                if (!((p.type == AnimatorParameterType::Int ? static_cast<float>(p.i) : p.f) < c.threshold)) return false;
                break;
            case AnimatorConditionMode::Equals:
                // Thresholds are floats, so integer comparisons round them first: 2.0 matches 2,
                // and 2.6 would match 3.
                if (p.i != static_cast<int>(std::lround(c.threshold))) return false;
                break;
            case AnimatorConditionMode::NotEqual:
                if (p.i == static_cast<int>(std::lround(c.threshold))) return false;
                break;
        }
    }
    // A transition with neither exit time nor conditions would fire every frame; it never fires.
    return t.hasExitTime || !t.conditions.empty();
}

// Sends the events in the span after `from` up to and including `to`. Leaving out the start keeps
// an event that fell exactly on the last frame's end from firing twice; a newly entered state
// includes it, so events at its start time are not lost.
void Animator::FireEvents(int layerIndex, float from, float to, bool inclusiveStart) {
    const State& s = layers[layerIndex].states[layers[layerIndex].current];
    const auto& events = s.data->events;
    if (events.empty() || to < from) return;
    // Taken before any handler runs. After SetController the references `s` and `events` are no
    // longer valid, so the check must come right after SendMessage, before either is used again.
    const uint64_t gen = generation;
    const int state = layers[layerIndex].current;
    int firstPass = static_cast<int>(std::floor(from));
    int lastPass = s.data->loop ? static_cast<int>(std::floor(to)) : 0;
    if (!s.data->loop && firstPass > 0) return;  // a finished one-shot fires nothing more
    // Going from 0 to 40 in one step covers passes 0 to 15. The events of later passes are
    // dropped, not sent next frame, because the layer's time has already moved on.
    lastPass = std::min(lastPass, firstPass + MaxPassesPerStep - 1);
    for (int pass = firstPass; pass <= lastPass; ++pass) {
        for (size_t e = 0; e < events.size(); ++e) {
            // Looping from 0.9 to 1.2 with events at 0.05 and 0.95 checks passes 0 and 1: it sends
            // 0.95, then 1.05, and skips 0.05 and 1.95.
            float at = static_cast<float>(pass) + events[e].normalizedTime;
            bool after = inclusiveStart ? at >= from : at > from;
            if (!after || at > to) continue;
            GetGameObject().SendMessage(events[e].function);
            // A handler changed the controller or jumped to another state: stop with this clip.
            if (gen != generation || layerIndex >= LayerCount() || layers[layerIndex].current != state) return;
        }
    }
}

void Animator::Evaluate(float deltaTime) {
    if (!controller) return;
    for (int li = 0; li < LayerCount(); ++li) {
        Layer& l = layers[li];
        auto tryTake = [&](const std::vector<Transition>& list, bool anyState) {
            for (const Transition& t : list) {
                // Without this, an any-state transition whose bool stays true would restart its
                // own state in every frame.
                if (anyState && t.destination == l.current && !t.toSelf) continue;
                if (!ConditionsHold(t, l)) continue;
                // Only the transition taken uses up its triggers. Parameters are shared by all
                // layers, so a trigger used by layer 0 is already clear when layer 1 is tested.
                for (const Condition& c : t.conditions)
                    if (params[c.param].type == AnimatorParameterType::Trigger) params[c.param].b = false;
                Enter(l, t.destination, 0.0f);
                return true;
            }
            return false;
        };
        // At most one transition per layer and step; the playing state's own list is tried only if
        // no any-state transition was taken.
        if (!tryTake(l.anyState, true)) tryTake(l.states[l.current].transitions, false);

        // Looked up after the transition, so a newly entered state already advances in this step.
        const State& s = l.states[l.current];
        float from = l.normalizedTime;
        // Measured in passes: 0.1 s at speed 2 on a 0.5 s clip adds 0.4. A length of 0 gives
        // infinity or NaN, which the next check turns into no movement.
        float step = deltaTime * EffectiveSpeed(s) / s.data->length;
        if (!std::isfinite(step) || step < 0.0f) step = 0.0f;  // no reverse playback
        float to = from + step;
        // Time and entry flag are stored before events go out. A handler that calls Play sets both
        // anew, and writing them afterwards would undo its jump.
        l.normalizedTime = to;
        bool inclusive = l.justEntered;
        l.justEntered = false;
        // Events are sent from layers that show: the base layer always, others while weighted.
        // A handler may replace the controller; the loop re-reads the layers afterwards.
        if (li == 0 || l.weight > 0.0f) FireEvents(li, from, to, inclusive);
        if (!controller) return;
    }
}

void Animator::OnEnable() {
    GetWorld().GetSystem<AnimatorSystem>().Add(this);
    registered = true;
}

void Animator::OnDisable() {
    // Lets OnDisable run without a matching OnEnable, or twice, with no second removal.
    if (!registered) return;
    // Uses FindSystem and tests the result, so a world without the system is tolerated here.
    if (auto* sys = GetWorld().FindSystem<AnimatorSystem>()) sys->Remove(this);
    registered = false;
}

}  // namespace Engine
