#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace Content::Scripts::Config {

// The lists of what this game can build, by the names its data uses: the templates, the kinds of
// configuration asset, each scene's content kinds. One set per game setup (so per world): filled
// by the scenes' registrations before the start, read while scenes are built. A list is any
// default-constructible type, made on first use:
//
//     registries.Get<SO::TemplateLibrary>().Register("PlayerCaffe", playerTemplate);
class Registries {
public:
    template <class T>
    T& Get() {
        auto it = lists.find(std::type_index(typeid(T)));
        if (it == lists.end()) it = lists.emplace(std::type_index(typeid(T)), std::make_shared<T>()).first;
        return *static_cast<T*>(it->second.get());
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> lists;
};

}  // namespace Content::Scripts::Config
