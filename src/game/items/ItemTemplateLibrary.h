#pragma once

#include "engine/core/World.h"

#include <map>
#include <string>
#include <string_view>

namespace Content::Scripts::Cafe::Items {

// The item templates of a scene by the names the item kinds give (a raw fish, a cooked dish, a
// banknote). The scene assembly registers them; stacks copy them when they spawn items.
class ItemTemplateLibrary {
public:
    void Register(std::string name, Engine::Prefab itemTemplate) { templates[std::move(name)] = std::move(itemTemplate); }
    // None for an unknown name.
    const Engine::Prefab* Find(std::string_view name) const {
        auto it = templates.find(std::string(name));
        return it == templates.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, Engine::Prefab> templates;
};

}  // namespace Content::Scripts::Cafe::Items
