/*
 * Keeps one map of templates for the whole process, shared by the static methods and sorted by
 * name.
 */
#include "game/frame/boot/TemplateLibrary.h"

namespace Content::Scripts::SO {

std::map<std::string, Engine::Prefab>& TemplateLibrary::Templates() {
    // Built on first use, so registering during static initialisation works in any order.
    static std::map<std::string, Engine::Prefab> templates;
    return templates;
}

void TemplateLibrary::Register(const std::string& name, Engine::Prefab prefab) {
    if (prefab.name.empty()) prefab.name = name;
    Templates()[name] = std::move(prefab);
}

void TemplateLibrary::Unregister(const std::string& name) { Templates().erase(name); }

// The pointer leads into the map and dangles once that name is unregistered.
const Engine::Prefab* TemplateLibrary::Find(const std::string& name) {
    auto it = Templates().find(name);
    return it == Templates().end() ? nullptr : &it->second;
}

std::vector<std::string> TemplateLibrary::Names() {
    std::vector<std::string> names;
    for (auto& [name, prefab] : Templates()) names.push_back(name);
    return names;
}

}  // namespace Content::Scripts::SO
