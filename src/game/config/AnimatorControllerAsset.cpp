/*
 * Turns an animator graph from a configuration file into an engine controller. The reading goes in
 * three steps: the Data structs take in the raw values, GraphCheck tests the names they use to
 * refer to each other, and AnimatorControllerAsset::Read copies them into engine types. The names
 * can only be checked once the whole graph is in memory, because a transition may point to a state
 * that comes later in the file. MissingDrivenParameter works on a finished graph and tells its
 * caller which parameter is lacking.
 */
#include "game/config/AnimatorControllerAsset.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace Content::Scripts::Config {

namespace {

using Engine::AnimatorConditionMode;
using Engine::AnimatorParameterType;

// The lower bound keeps a state's length above zero.
constexpr Range<float> Seconds{0.001f, 600.0f};  // one pass of a clip
constexpr Range<float> Speed{0.0f, 100.0f};      // times the clip's own rate; 0 holds the pose

// The file's shapes; checked against each other once the whole graph is read.
struct ParameterData {
    Engine::AnimatorParameterDef value;
    void Read(ConfigReader& r) {
        r.Read("name", value.name);
        r.Read("type", value.type);
        // The type has to be read first, because it decides what kind of value "default" must be
        // and which field takes it: for an Int, a default of 3 goes to defaultInt and the other
        // defaults stay untouched.
        switch (value.type) {
            case AnimatorParameterType::Float: r.ReadOr("default", value.defaultFloat, 0.0f); break;
            case AnimatorParameterType::Int: r.ReadOr("default", value.defaultInt, 0); break;
            case AnimatorParameterType::Bool: r.ReadOr("default", value.defaultBool, false); break;
            case AnimatorParameterType::Trigger: break;  // a trigger starts unset
        }
    }
};

struct ConditionData {
    Engine::AnimatorCondition value;
    // Whether the parameter exists and the mode suits its type is not known here, as a condition
    // cannot see the parameter list; GraphCheck tests both later. A missing threshold counts as 0.
    void Read(ConfigReader& r) {
        r.Read("parameter", value.parameter);
        r.Read("mode", value.mode);
        r.ReadOr("threshold", value.threshold, 0.0f);
    }
};

// One arrow of the graph, used both for a state's own transitions and for a layer's any-state
// transitions. The destination is kept as a plain name until GraphCheck has looked it up.
struct TransitionData {
    std::string to;
    std::vector<ConditionData> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    bool canTransitionToSelf = false;
    void Read(ConfigReader& r) {
        r.Read("to", to);
        r.ReadOr("conditions", conditions, std::vector<ConditionData>{});
        r.ReadOr("hasExitTime", hasExitTime, false);
        r.ReadOr("exitTime", exitTime, 1.0f, Range<float>{0.0f, 100.0f});
        r.ReadOr("canTransitionToSelf", canTransitionToSelf, false);
    }
    // Copies the fields without checking them, so it should run only after GraphCheck has accepted
    // the destination and the conditions.
    Engine::AnimatorTransition Build() const {
        Engine::AnimatorTransition t;
        t.destination = to;
        for (const ConditionData& c : conditions) t.conditions.push_back(c.value);
        t.hasExitTime = hasExitTime;
        t.exitTime = exitTime;
        t.canTransitionToSelf = canTransitionToSelf;
        return t;
    }
};

struct EventData {
    Engine::AnimationEvent value;
    void Read(ConfigReader& r) {
        // The time is a normalized position from 0 to 1, not a number of seconds.
        r.Read("time", value.normalizedTime, Range<float>{0.0f, 1.0f});
        r.Read("function", value.function);
        // Only an empty name is refused here; whether a handler of that name exists is not tested.
        if (value.function.empty()) r.Fail("function", "expected the name of the handler, found an empty string");
    }
};

// Only "name" is required. A state that gives nothing else lasts 1 second at speed 1, loops, and
// has no events and no transitions.
struct StateData {
    std::string name;
    float length = 1.0f;
    float speed = 1.0f;
    std::string speedParameter;
    bool loop = true;
    std::vector<EventData> events;
    std::vector<TransitionData> transitions;
    void Read(ConfigReader& r) {
        r.Read("name", name);
        r.ReadOr("length", length, 1.0f, Seconds);
        r.ReadOr("speed", speed, 1.0f, Speed);
        // Empty means that no parameter drives the speed; GraphCheck looks up the name only when
        // there is one.
        r.ReadOr("speedParameter", speedParameter, std::string());
        r.ReadOr("loop", loop, true);
        r.ReadOr("events", events, std::vector<EventData>{});
        r.ReadOr("transitions", transitions, std::vector<TransitionData>{});
    }
};

struct LayerData {
    std::string name;
    float weight = 1.0f;
    std::string defaultState;
    std::vector<StateData> states;
    std::vector<TransitionData> anyStateTransitions;
    void Read(ConfigReader& r) {
        r.Read("name", name);
        r.ReadOr("weight", weight, 1.0f, Range<float>{0.0f, 1.0f});
        // May be left out: the empty name passes GraphCheck and is handed on to the engine layer
        // as it is.
        r.ReadOr("defaultState", defaultState, std::string());
        r.Read("states", states);
        if (states.empty()) r.Fail("states", "expected at least one state");
        r.ReadOr("anyStateTransitions", anyStateTransitions, std::vector<TransitionData>{});
    }
};

// Looks the name up in the EnumNames table, so messages use the table's spelling; a value that is
// not in the table gives "?".
const char* TypeName(AnimatorParameterType type) {
    for (const auto& [name, value] : EnumNames<AnimatorParameterType>::values)
        if (value == type) return name;
    return "?";
}

// The single rule for which comparison suits which parameter type, shared by the check and by the
// text of its message. A Trigger takes only If, a Bool takes If and IfNot, a Float takes Greater
// and Less, and an Int takes Greater, Less, Equals and NotEqual.
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
    using M = AnimatorConditionMode;
    using T = AnimatorParameterType;
    switch (mode) {
        case M::If: return type == T::Bool || type == T::Trigger;
        case M::IfNot: return type == T::Bool;
        case M::Greater:
        case M::Less: return type == T::Float || type == T::Int;
        case M::Equals:
        case M::NotEqual: return type == T::Int;
    }
    // Reached only by a value outside the listed modes, which then fits no type.
    return false;
}

// Filters the mode names through ModeFits, so a change to the rule shows up in the message too.
// For a Bool it lists the names of If and IfNot, in the table's order.
std::string ModesFor(AnimatorParameterType type) {
    std::string names;
    for (const auto& [name, mode] : EnumNames<AnimatorConditionMode>::values)
        if (ModeFits(mode, type)) names += (names.empty() ? "" : ", ") + std::string(name);
    return names;
}

// Joins what `name` returns for each item, so states "Idle" and "Walk" give "Idle, Walk"; an empty
// list gives an empty string.
template <class T, class Name>
std::string NameList(const std::vector<T>& items, Name name) {
    std::string names;
    for (const T& item : items) names += (names.empty() ? "" : ", ") + name(item);
    return names;
}

// Checks what the graph's parts refer to, failing at the key that names the missing part.
class GraphCheck {
public:
    // The file and the path are copied from the reader, so failures can be reported with full key
    // paths after the values have been read.
    GraphCheck(const ConfigReader& r, const std::vector<ParameterData>& parameters)
        : file(r.File()), root(r.Path()), parameters(parameters) {}

    void Parameters() const {
        for (size_t i = 0; i < parameters.size(); ++i) {
            const std::string& name = parameters[i].value.name;
            const std::string at = Key(fmt::format("parameters[{}].name", i));
            if (name.empty()) Fail(at, "expected a parameter name, found an empty string");
            // Compares with the earlier entries only, so the failure names the repeat and not the
            // first use: for A, B, A it is parameters[2].name.
            for (size_t k = 0; k < i; ++k)
                if (parameters[k].value.name == name) Fail(at, "parameter \"" + name + "\" is declared twice");
        }
    }

    // Checks one layer on its own: the states its transitions and its default may name are those
    // of this layer only. `at` is the layer's path, such as "layers[0]", and grows with each level
    // down to the failing key.
    void Layer(const LayerData& layer, const std::string& at) const {
        // Built once for the whole layer, as the messages about unknown states all list the same
        // names.
        const std::string states = NameList(layer.states, [](const StateData& s) { return s.name; });
        for (size_t i = 0; i < layer.states.size(); ++i) {
            const StateData& s = layer.states[i];
            const std::string stateAt = fmt::format("{}.states[{}]", at, i);
            if (s.name.empty()) Fail(Key(stateAt + ".name"), "expected a state name, found an empty string");
            for (size_t k = 0; k < i; ++k)
                if (layer.states[k].name == s.name) Fail(Key(stateAt + ".name"), "state \"" + s.name + "\" is declared twice");
            if (!s.speedParameter.empty()) {
                const Engine::AnimatorParameterDef* p = Find(s.speedParameter);
                if (!p || p->type != AnimatorParameterType::Float)
                    Fail(Key(stateAt + ".speedParameter"),
                         "expected the name of a Float parameter, found \"" + s.speedParameter + "\"");
            }
            // Transitions are checked while later states are still to come; this works because
            // HasState searches the layer's full list, not just the states already visited.
            for (size_t k = 0; k < s.transitions.size(); ++k)
                Transition(layer, states, s.transitions[k], fmt::format("{}.transitions[{}]", stateAt, k));
        }
        if (!layer.defaultState.empty() && !HasState(layer, layer.defaultState))
            Fail(Key(at + ".defaultState"),
                 "expected one of the layer's states (" + states + "), found \"" + layer.defaultState + "\"");
        for (size_t k = 0; k < layer.anyStateTransitions.size(); ++k)
            Transition(layer, states, layer.anyStateTransitions[k], fmt::format("{}.anyStateTransitions[{}]", at, k));
    }

    // Always throws. The checks rely on this: Transition uses the found parameter right after a
    // failing lookup without a branch of its own.
    [[noreturn]] void Fail(const std::string& keyPath, const std::string& problem) const {
        throw ConfigError(file, keyPath, problem);
    }
    // Puts the reader's own position in front: with root "Animator", "layers[0].name" becomes
    // "Animator.layers[0].name". At the top of a file the root is empty and no dot is added.
    std::string Key(const std::string& relative) const { return root.empty() ? relative : root + "." + relative; }

private:
    void Transition(const LayerData& layer, const std::string& states, const TransitionData& t,
                    const std::string& at) const {
        if (!HasState(layer, t.to))
            Fail(Key(at + ".to"), "expected one of the layer's states (" + states + "), found \"" + t.to + "\"");
        for (size_t c = 0; c < t.conditions.size(); ++c) {
            const Engine::AnimatorCondition& cond = t.conditions[c].value;
            const std::string condAt = fmt::format("{}.conditions[{}]", at, c);
            const Engine::AnimatorParameterDef* p = Find(cond.parameter);
            // The parameter's existence is settled first, because the mode check below reads its
            // type. A graph without parameters shows "none" in the message instead of empty
            // brackets.
            if (!p) {
                const std::string known =
                    NameList(parameters, [](const ParameterData& d) { return d.value.name; });
                Fail(Key(condAt + ".parameter"), "expected one of the parameters (" + (known.empty() ? "none" : known) +
                                                     "), found \"" + cond.parameter + "\"");
            }
            // For example, Greater on a Bool parameter fails here, and the message lists the modes
            // a Bool does accept.
            if (!ModeFits(cond.mode, p->type))
                Fail(Key(condAt + ".mode"), fmt::format("expected a mode for the {} parameter \"{}\" ({})",
                                                        TypeName(p->type), p->name, ModesFor(p->type)));
        }
    }
    // An exact, case-sensitive match, so "walk" does not find "Walk".
    static bool HasState(const LayerData& layer, const std::string& name) {
        for (const StateData& s : layer.states)
            if (s.name == name) return true;
        return false;
    }
    // Returns a pointer into the parameter list, or null when the name is unknown; it is valid
    // only as long as that list is unchanged.
    const Engine::AnimatorParameterDef* Find(const std::string& name) const {
        for (const ParameterData& p : parameters)
            if (p.value.name == name) return &p.value;
        return nullptr;
    }

    std::string file;
    std::string root;
    // A reference, not a copy: the list must outlive the check and must not change while it is in
    // use.
    const std::vector<ParameterData>& parameters;
};

}  // namespace

// Builds the graph in a local controller and stores it only at the end, so a failed check throws
// before Controller is touched and the asset keeps what it had.
void AnimatorControllerAsset::Read(ConfigReader& r) {
    auto controller = std::make_shared<Engine::AnimatorController>();
    r.ReadOr("name", controller->name, std::string());
    std::vector<ParameterData> parameters;
    r.ReadOr("parameters", parameters, std::vector<ParameterData>{});
    std::vector<LayerData> layers;
    r.Read("layers", layers);
    if (layers.empty()) r.Fail("layers", "expected at least one layer");

    const GraphCheck check(r, parameters);
    // Runs before the layers, so that by the time they look parameters up, each name is known to
    // stand for exactly one.
    check.Parameters();
    for (size_t i = 0; i < layers.size(); ++i) check.Layer(layers[i], fmt::format("layers[{}]", i));

    // From here on the names are known to match, so the data is copied over in file order without
    // further tests.
    for (const ParameterData& p : parameters) controller->parameters.push_back(p.value);
    for (const LayerData& l : layers) {
        Engine::AnimatorLayer layer;
        layer.name = l.name;
        layer.defaultWeight = l.weight;
        layer.defaultState = l.defaultState;
        for (const StateData& s : l.states) {
            Engine::AnimatorState state;
            state.name = s.name;
            state.length = s.length;
            state.speed = s.speed;
            state.speedParameter = s.speedParameter;
            state.loop = s.loop;
            for (const EventData& e : s.events) state.events.push_back(e.value);
            for (const TransitionData& t : s.transitions) state.transitions.push_back(t.Build());
            layer.states.push_back(std::move(state));
        }
        for (const TransitionData& t : l.anyStateTransitions) layer.anyStateTransitions.push_back(t.Build());
        controller->layers.push_back(std::move(layer));
    }
    // The animator's own rules, should they ever ask more than the checks above.
    const std::string invalid = controller->Validate();
    // The message from Validate covers the graph as a whole, so the failure is reported at the
    // asset's own path and not at a single key.
    if (!invalid.empty()) check.Fail(r.Path(), "the animator refuses this graph: " + invalid);
    // Moves the shared pointer, so `controller` must not be used after this line.
    Controller = std::move(controller);
}

// Returns a ready message about the first parameter in `needed` that the graph lacks, or an empty
// string when all are there. It does not throw, so the caller chooses the key to report it under.
// `whoSetsIt` ends up in brackets as the reason the parameter is needed.
std::string MissingDrivenParameter(const Engine::AnimatorController& graph, std::span<const DrivenParameter> needed,
                                   std::string_view whoSetsIt) {
    for (const DrivenParameter& n : needed) {
        const Engine::AnimatorParameterDef* found = graph.FindParameter(n.name);
        // The right name with the wrong type counts as missing: a "Velocity" declared as Int still
        // yields the request for a Float.
        if (found && found->type == n.type) continue;
        std::string type;
        for (const auto& [name, value] : EnumNames<Engine::AnimatorParameterType>::values)
            if (value == n.type) type = name;
        return "expected a " + type + " parameter \"" + n.name + "\" (" + std::string(whoSetsIt) + ")";
    }
    return {};
}

}  // namespace Content::Scripts::Config
