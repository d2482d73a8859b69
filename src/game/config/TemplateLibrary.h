#pragma once

#include "engine/core/World.h"

#include <string_view>

#include <map>
#include <string>
#include <vector>

namespace Content::Scripts::SO {

// The object templates the game's code can build, by the name configuration files use for them.
// One per game setup (see Registries); each scene registers its templates before the start.
class TemplateLibrary {
public:
    // Replaces a template registered under the same name.
    void Register(const std::string& name, Engine::Prefab prefab);
    void Unregister(const std::string& name);
    // Null for a name nobody registered.
    const Engine::Prefab* Find(const std::string& name) const;
    std::vector<std::string> Names() const;

private:
    std::map<std::string, Engine::Prefab> templates;
};

}  // namespace Content::Scripts::SO

namespace Content::Scripts::Config {
class ConfigReader;
}

namespace Content::Scripts::SO {

// Reads an optional template field written as its template name ("PlayerCaffe"): left out, the
// template stays unset; a name the setup's library does not have fails the load.
void ReadTemplate(Config::ConfigReader& reader, std::string_view key, Engine::Prefab& out);

}  // namespace Content::Scripts::SO
