/*
 * Keeps prefabs by name and resolves the template names found in configuration. Scenes must
 * register their templates before files naming them are read, since ReadTemplate looks each name
 * up at once and copies the prefab out.
 */
#include "game/config/TemplateLibrary.h"

#include "game/config/AssetDatabase.h"

namespace Content::Scripts::SO {

void TemplateLibrary::Register(const std::string& name, Engine::Prefab prefab) {
    // A prefab that already has its own name keeps it, even when registered under another.
    if (prefab.name.empty()) prefab.name = name;
    templates[name] = std::move(prefab);
}

void TemplateLibrary::Unregister(const std::string& name) { templates.erase(name); }

const Engine::Prefab* TemplateLibrary::Find(const std::string& name) const {
    auto it = templates.find(name);
    // The pointer lasts until that name is unregistered; registering it again changes the prefab
    // behind it.
    return it == templates.end() ? nullptr : &it->second;
}

std::vector<std::string> TemplateLibrary::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, prefab] : templates) names.push_back(name);
    return names;
}

void ReadTemplate(Config::ConfigReader& reader, std::string_view key, Engine::Prefab& out) {
    // Reset first, so a missing key also clears an earlier template.
    out = Engine::Prefab{};
    if (!reader.Has(key)) return;
    std::string name;
    reader.Read(key, name);
    if (name.empty()) reader.Fail(key, "expected the name of a template, found an empty name");
    // Without an asset database or registries, any name given is reported as unknown.
    Config::Registries* lists = reader.Assets() ? reader.Assets()->GetRegistries() : nullptr;
    const Engine::Prefab* found = lists ? lists->Get<TemplateLibrary>().Find(name) : nullptr;
    if (!found) reader.Fail(key, "unknown template \"" + name + "\"");
    out = *found;
}

}  // namespace Content::Scripts::SO
