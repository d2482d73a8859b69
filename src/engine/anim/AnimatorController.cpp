/*
 * Loads an animator controller from JSON text and checks that its parameters, layers, states and
 * transitions agree with one another. FromJson fills a new controller from the top down, then
 * hands it to Validate, and either step stops at the first problem. The JSON helpers report by
 * throwing std::runtime_error, which FromJson catches, while the checks return a message, empty
 * for success. A `where` text is extended on the way down so that a message names its spot.
 */
#include "engine/anim/AnimatorController.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace Engine {

namespace {

using Json = nlohmann::json;

const char* TypeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Float: return "float";
        case AnimatorParameterType::Int: return "int";
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Trigger: return "trigger";
    }
    return "?";
}

// Decides which tests make sense for a parameter type. If accepts a trigger but IfNot does not,
// and the two equality modes take Int alone, so Equals on a Float parameter is rejected while
// Greater on it passes.
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
    switch (mode) {
        case AnimatorConditionMode::If: return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
        case AnimatorConditionMode::IfNot: return type == AnimatorParameterType::Bool;
        case AnimatorConditionMode::Greater:
        case AnimatorConditionMode::Less: return type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
        case AnimatorConditionMode::Equals:
        case AnimatorConditionMode::NotEqual: return type == AnimatorParameterType::Int;
    }
    return false;
}

// Returns the first problem found, or an empty string. The destination is looked up in the given
// layer only, so a transition can't lead into another layer.
std::string CheckTransition(const AnimatorController& c, const AnimatorLayer& layer, const AnimatorTransition& t,
                            const std::string& where) {
    bool found = false;
    for (const auto& s : layer.states) found = found || s.name == t.destination;
    if (!found) return fmt::format("{}: no state '{}' in layer '{}'", where, t.destination, layer.name);
    // Written as a negated range test because NaN fails every comparison and so lands in the
    // error; isfinite turns away infinity. Values above 1 pass, and the time is not checked at all
    // when hasExitTime is off.
    if (t.hasExitTime && !(t.exitTime >= 0.0f && std::isfinite(t.exitTime)))
        return fmt::format("{}: exit time must be 0 or more", where);
    for (const auto& cond : t.conditions) {
        const AnimatorParameterDef* p = c.FindParameter(cond.parameter);
        if (!p) return fmt::format("{}: no parameter '{}'", where, cond.parameter);
        if (!ModeFits(cond.mode, p->type))
            return fmt::format("{}: condition does not fit {} parameter '{}'", where, TypeName(p->type), p->name);
    }
    return {};
}

// The fallback covers an absent key only. A key that is present with an explicit null or another
// unsuitable value throws, so a typing mistake is not silently replaced by the default.
template <class T>
T Get(const Json& j, const char* key, T fallback, const std::string& where) {
    if (!j.contains(key)) return fallback;
    try {
        return j.at(key).get<T>();
    } catch (const Json::exception&) {
        throw std::runtime_error(fmt::format("{}: '{}' has the wrong type", where, key));
    }
}

// For strings without a sensible default. An empty string is accepted here; Validate later rejects
// empty state, parameter and handler names.
std::string Need(const Json& j, const char* key, const std::string& where) {
    if (!j.contains(key) || !j.at(key).is_string())
        throw std::runtime_error(fmt::format("{}: missing string '{}'", where, key));
    return j.at(key).get<std::string>();
}

// Returns a reference into `j`, so `j` must outlive the result. The empty array is static because
// an absent key also needs something to refer to after the return; callers then loop zero times.
const Json& Array(const Json& j, const char* key, const std::string& where) {
    static const Json empty = Json::array();
    if (!j.contains(key)) return empty;
    if (!j.at(key).is_array()) throw std::runtime_error(fmt::format("{}: '{}' must be an array", where, key));
    return j.at(key);
}

AnimatorConditionMode ParseMode(const std::string& s, const std::string& where) {
    if (s == "if") return AnimatorConditionMode::If;
    if (s == "ifNot") return AnimatorConditionMode::IfNot;
    if (s == "greater") return AnimatorConditionMode::Greater;
    if (s == "less") return AnimatorConditionMode::Less;
    if (s == "equals") return AnimatorConditionMode::Equals;
    if (s == "notEqual") return AnimatorConditionMode::NotEqual;
    throw std::runtime_error(
        fmt::format("{}: mode '{}' is not one of if, ifNot, greater, less, equals, notEqual", where, s));
}

AnimatorTransition ParseTransition(const Json& j, const std::string& where) {
    if (!j.is_object()) throw std::runtime_error(where + ": must be an object");
    AnimatorTransition t;
    t.destination = Need(j, "to", where);
    t.hasExitTime = Get<bool>(j, "hasExitTime", false, where);
    t.exitTime = Get<float>(j, "exitTime", 1.0f, where);
    t.canTransitionToSelf = Get<bool>(j, "canTransitionToSelf", false, where);
    int i = 0;
    for (const Json& cj : Array(j, "conditions", where)) {
        // The position is part of the text, counted from 0, giving for example "layer 0 state 1
        // transition 0 condition 2".
        std::string cw = fmt::format("{} condition {}", where, i++);
        if (!cj.is_object()) throw std::runtime_error(cw + ": must be an object");
        AnimatorCondition c;
        c.parameter = Need(cj, "parameter", cw);
        // A condition without a mode becomes If, which fits bool and trigger parameters. On a
        // float or int parameter the omission therefore surfaces in Validate as a condition that
        // does not fit.
        c.mode = ParseMode(Get<std::string>(cj, "mode", "if", cw), cw);
        c.threshold = Get<float>(cj, "threshold", 0.0f, cw);
        t.conditions.push_back(std::move(c));
    }
    return t;
}

}  // namespace

// Linear search by exact name, null when absent. The pointer refers into `parameters`, so adding
// or removing parameters can invalidate it.
const AnimatorParameterDef* AnimatorController::FindParameter(std::string_view parameterName) const {
    for (const auto& p : parameters)
        if (p.name == parameterName) return &p;
    return nullptr;
}

// Checks parameters before layers, so that by the time a condition or speed parameter is looked up
// each name is known to be unique and not empty.
std::string AnimatorController::Validate() const {
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name.empty()) return fmt::format("parameter {} has no name", i);
        // Comparing with the earlier entries alone is enough: a duplicate pair is caught when the
        // loop reaches its second member.
        for (size_t k = 0; k < i; ++k)
            if (parameters[k].name == parameters[i].name)
                return fmt::format("parameter '{}' is declared twice", parameters[i].name);
    }
    if (layers.empty()) return "no layers";
    for (const auto& layer : layers) {
        if (layer.states.empty()) return fmt::format("layer '{}' has no states", layer.name);
        if (!(layer.defaultWeight >= 0.0f && layer.defaultWeight <= 1.0f))
            return fmt::format("layer '{}': weight must be within 0..1", layer.name);
        // An empty default state counts as found, since it stands for the first state, and the
        // check above has made sure there is one.
        bool defaultFound = layer.defaultState.empty();
        for (size_t i = 0; i < layer.states.size(); ++i) {
            const AnimatorState& s = layer.states[i];
            std::string where = fmt::format("layer '{}' state '{}'", layer.name, s.name);
            // Reported by index, as `where` would show only an empty pair of quotes for this
            // state.
            if (s.name.empty()) return fmt::format("layer '{}': state {} has no name", layer.name, i);
            for (size_t k = 0; k < i; ++k)
                if (layer.states[k].name == s.name) return where + ": declared twice";
            defaultFound = defaultFound || s.name == layer.defaultState;
            // Zero, negative, NaN and infinite lengths all fail. Speed below is held only to being
            // finite, so 0 and negative speeds pass.
            if (!(s.length > 0.0f && std::isfinite(s.length))) return where + ": length must be above 0";
            if (!std::isfinite(s.speed)) return where + ": speed must be a number";
            if (!s.speedParameter.empty()) {
                const AnimatorParameterDef* p = FindParameter(s.speedParameter);
                if (!p || p->type != AnimatorParameterType::Float)
                    return fmt::format("{}: speed parameter '{}' is not a float parameter", where, s.speedParameter);
            }
            for (const auto& e : s.events) {
                // Both ends are allowed, so an event may sit exactly at the start (0) or the end
                // (1) of a pass.
                if (!(e.normalizedTime >= 0.0f && e.normalizedTime <= 1.0f))
                    return fmt::format("{}: event '{}' time must be within 0..1", where, e.function);
                if (e.function.empty()) return where + ": event without a handler name";
            }
            for (size_t k = 0; k < s.transitions.size(); ++k) {
                std::string err = CheckTransition(*this, layer, s.transitions[k], fmt::format("{} transition {}", where, k));
                if (!err.empty()) return err;
            }
        }
        // Can be judged only after the loop, because the default state may be any entry of the
        // list.
        if (!defaultFound) return fmt::format("layer '{}': default state '{}' does not exist", layer.name, layer.defaultState);
        for (size_t k = 0; k < layer.anyStateTransitions.size(); ++k) {
            std::string err = CheckTransition(*this, layer, layer.anyStateTransitions[k],
                                              fmt::format("layer '{}' any-state transition {}", layer.name, k));
            if (!err.empty()) return err;
        }
    }
    return {};
}

// `error` is written only on failure and may be null. The controller is handed out only once it
// has passed Validate, so callers never receive a half-filled one.
std::shared_ptr<AnimatorController> AnimatorController::FromJson(std::string_view text, std::string* error) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<AnimatorController> {
        if (error) *error = why;
        return nullptr;
    };
    // The last argument turns parse exceptions off; malformed text yields a discarded value
    // instead, tested on the next line.
    Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) return fail("not valid JSON");
    if (!root.is_object()) return fail("the controller must be a JSON object");
    auto c = std::make_shared<AnimatorController>();
    // The helpers throw from several levels of nested loops; catching here turns any of those
    // errors into the one null return.
    try {
        c->name = Get<std::string>(root, "name", "", "controller");
        int i = 0;
        for (const Json& pj : Array(root, "parameters", "controller")) {
            std::string where = fmt::format("parameter {}", i++);
            if (!pj.is_object()) throw std::runtime_error(where + ": must be an object");
            AnimatorParameterDef p;
            p.name = Need(pj, "name", where);
            std::string type = Get<std::string>(pj, "type", "float", where);
            // The type decides how "default" is read, so "default": true is fine for a bool but
            // "default": "1" is an error for an int. A trigger has no default and the key is
            // ignored.
            if (type == "float") {
                p.type = AnimatorParameterType::Float;
                p.defaultFloat = Get<float>(pj, "default", 0.0f, where);
            } else if (type == "int") {
                p.type = AnimatorParameterType::Int;
                p.defaultInt = Get<int>(pj, "default", 0, where);
            } else if (type == "bool") {
                p.type = AnimatorParameterType::Bool;
                p.defaultBool = Get<bool>(pj, "default", false, where);
            } else if (type == "trigger") {
                p.type = AnimatorParameterType::Trigger;
            } else {
                throw std::runtime_error(fmt::format("{}: type '{}' is not one of float, int, bool, trigger", where, type));
            }
            c->parameters.push_back(std::move(p));
        }
        i = 0;
        for (const Json& lj : Array(root, "layers", "controller")) {
            std::string where = fmt::format("layer {}", i++);
            if (!lj.is_object()) throw std::runtime_error(where + ": must be an object");
            AnimatorLayer layer;
            layer.name = Get<std::string>(lj, "name", "", where);
            layer.defaultWeight = Get<float>(lj, "weight", 1.0f, where);
            layer.defaultState = Get<std::string>(lj, "defaultState", "", where);
            int k = 0;
            for (const Json& sj : Array(lj, "states", where)) {
                std::string sw = fmt::format("{} state {}", where, k++);
                if (!sj.is_object()) throw std::runtime_error(sw + ": must be an object");
                AnimatorState s;
                s.name = Need(sj, "name", sw);
                s.length = Get<float>(sj, "length", 1.0f, sw);
                s.speed = Get<float>(sj, "speed", 1.0f, sw);
                s.speedParameter = Get<std::string>(sj, "speedParameter", "", sw);
                s.loop = Get<bool>(sj, "loop", true, sw);
                for (const Json& ej : Array(sj, "events", sw)) {
                    if (!ej.is_object()) throw std::runtime_error(sw + ": event must be an object");
                    // Braced initialisers are evaluated left to right, so a bad time is reported
                    // ahead of a missing function.
                    s.events.push_back({Get<float>(ej, "time", 0.0f, sw), Need(ej, "function", sw + " event")});
                }
                int t = 0;
                for (const Json& tj : Array(sj, "transitions", sw))
                    s.transitions.push_back(ParseTransition(tj, fmt::format("{} transition {}", sw, t++)));
                layer.states.push_back(std::move(s));
            }
            k = 0;
            for (const Json& tj : Array(lj, "anyStateTransitions", where))
                layer.anyStateTransitions.push_back(ParseTransition(tj, fmt::format("{} any-state transition {}", where, k++)));
            c->layers.push_back(std::move(layer));
        }
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    // Names are checked only after everything is loaded, because a transition may point to a state
    // that appears later in the text.
    std::string invalid = c->Validate();
    if (!invalid.empty()) return fail(invalid);
    return c;
}

}  // namespace Engine
