#pragma once

#include "game/config/ConfigReader.h"
#include "game/config/Registries.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>

namespace Content::Scripts::Config {

// Configuration assets of the game, read from <assets>/config/<name>.json on first use and kept.
// Names in "ui/" are the screens' layouts and read from <assets>/ui/<rest>.json instead
// ("ui/MarkerPanel" is assets/ui/MarkerPanel.json).
// An asset type is default-constructible and has `void Read(ConfigReader&)`.
class AssetDatabase {
public:
    explicit AssetDatabase(std::filesystem::path assetsRoot, Registries* registries = nullptr);

    const std::filesystem::path& Root() const { return root; }
    // Throws ConfigError for a missing or broken file, or a field that does not fit.
    template <class T>
    const T& Load(const std::string& name);
    bool Exists(const std::string& name) const;
    // The asset is being read right now (a reference to it from its own fields is a cycle).
    bool IsLoading(const std::string& name) const { return loading.contains(name); }
    std::string DisplayPath(const std::string& name) const;
    // The parsed document of a configuration file; throws ConfigError if missing or not JSON.
    nlohmann::json ReadDocument(const std::string& name) const;
    // The parsed document of any data file (scenes/Cafe.json...); a missing file, a folder in its
    // place, an unreadable or broken one throws ConfigError naming the file.
    static nlohmann::json ReadJsonFile(const std::filesystem::path& file);
    // What names in the files may refer to (templates, content kinds); none outside a game setup.
    Registries* GetRegistries() const { return registries; }

    // Names with this prefix live in <assets>/ui/.
    static constexpr std::string_view UiPrefix = "ui/";

private:
    std::filesystem::path FileOf(const std::string& name) const;

    struct Entry {
        std::type_index type;
        std::shared_ptr<void> asset;
    };
    std::filesystem::path root;
    Registries* registries = nullptr;
    std::map<std::string, Entry> cache;
    std::set<std::string> loading;
};

template <class T>
const T& AssetDatabase::Load(const std::string& name) {
    auto it = cache.find(name);
    if (it != cache.end()) {
        if (it->second.type != std::type_index(typeid(T)))
            throw ConfigError(DisplayPath(name), "", "asset is used as two different kinds of asset");
        return *static_cast<const T*>(it->second.asset.get());
    }
    if (loading.contains(name)) throw ConfigError(DisplayPath(name), "", "asset refers to itself through its references");
    loading.insert(name);
    struct Guard {
        std::set<std::string>& set;
        std::string key;
        ~Guard() { set.erase(key); }
    } guard{loading, name};
    nlohmann::json doc = ReadDocument(name);
    auto asset = std::make_shared<T>();
    ConfigReader reader(doc, DisplayPath(name), "", this);
    try {
        asset->Read(reader);
    } catch (const nlohmann::json::exception& e) {
        // A value the library itself refuses: the same one line as any other broken field.
        throw ConfigError(DisplayPath(name), "", std::string("cannot be read (") + e.what() + ")");
    }
    reader.Finish();
    const T& ref = *asset;
    cache.emplace(name, Entry{std::type_index(typeid(T)), std::move(asset)});
    return ref;
}

template <class T>
const T* ResolveAsset(AssetDatabase* assets, const std::string& name, const std::string& file, const std::string& at) {
    if (!assets) throw ConfigError(file, at, "asset references cannot be read here");
    if (!assets->Exists(name)) throw ConfigError(file, at, "unknown asset \"" + name + "\"");
    if (assets->IsLoading(name))
        throw ConfigError(file, at, "expected another asset, \"" + name + "\" is being read and cannot refer to itself");
    return &assets->Load<T>(name);
}

}  // namespace Content::Scripts::Config
