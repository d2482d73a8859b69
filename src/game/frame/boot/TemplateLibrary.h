#pragma once

#include "engine/core/World.h"

#include <map>
#include <string>
#include <vector>

namespace Content::Scripts::SO {

// The object templates the game's code can build, by the name configuration files use for them.
// Character code registers its factories here before the game data is read.
class TemplateLibrary {
public:
    // Replaces a template registered under the same name.
    static void Register(const std::string& name, Engine::Prefab prefab);
    static void Unregister(const std::string& name);
    // Null for a name nobody registered.
    static const Engine::Prefab* Find(const std::string& name);
    static std::vector<std::string> Names();

private:
    static std::map<std::string, Engine::Prefab>& Templates();
};

}  // namespace Content::Scripts::SO
