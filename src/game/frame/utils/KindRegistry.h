#pragma once

#include "game/config/ConfigError.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Content::Scripts::Utils {

// What the game can build for each name its data files use (area kinds, models, fixtures, roles):
// adding a kind is one Register next to its builder, and a name nobody registered is a
// configuration error at load, naming the file, the key and the known names.
//
//     KindRegistry<AreaKind> kinds("area kind");
//     kinds.Register("Kitchen", &BuildKitchen);
//     const AreaKind& build = kinds.Require(area.Kind, "scenes/Cafe.json", "Areas[0].Kind");
template <class Builder>
class KindRegistry {
public:
    explicit KindRegistry(std::string what) : what(std::move(what)) {}

    // A second registration under the same name replaces the first.
    void Register(const std::string& name, Builder builder) {
        auto [it, added] = builders.insert_or_assign(name, std::move(builder));
        if (added) order.push_back(name);
    }

    // Null for a name nobody registered.
    const Builder* Find(std::string_view name) const {
        auto it = builders.find(std::string(name));
        return it == builders.end() ? nullptr : &it->second;
    }

    // The builder for a name read from a data file; throws Config::ConfigError for an unknown one.
    const Builder& Require(const std::string& name, const std::string& file, const std::string& keyPath) const {
        if (const Builder* found = Find(name)) return *found;
        throw Config::ConfigError(file, keyPath, "unknown " + what + " \"" + name + "\", expected one of " + KnownNames());
    }

    // Registration order.
    const std::vector<std::string>& Names() const { return order; }
    std::string KnownNames() const {
        if (order.empty()) return "(none registered)";
        std::string text;
        for (const std::string& name : order) text += (text.empty() ? "" : ", ") + name;
        return text;
    }
    const std::string& What() const { return what; }

private:
    std::string what;
    std::map<std::string, Builder, std::less<>> builders;
    std::vector<std::string> order;
};

}  // namespace Content::Scripts::Utils
