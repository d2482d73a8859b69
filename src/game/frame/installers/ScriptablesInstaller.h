#pragma once

#include "engine/di/Container.h"
#include "game/config/AssetDatabase.h"
#include "game/frame/utils/KindRegistry.h"

#include <functional>
#include <string>
#include <vector>

namespace Content::Scripts::Installers {

// How a kind of configuration asset is loaded and bound.
struct ConfigKind {
    std::function<const void*(Config::AssetDatabase&, const std::string&)> load;
    std::function<void(Engine::Container&, const void*)> bind;
};

// The kinds ScriptablesInstaller.json may list, one set per game setup (Config::Registries).
class ConfigKinds : public Utils::KindRegistry<ConfigKind> {
public:
    ConfigKinds() : KindRegistry("kind of configuration asset") {}

    // Makes a configuration type listable under `kind`, bound as itself and as `Interfaces`.
    template <class T, class... Interfaces>
    void Register(const std::string& kind) {
        KindRegistry::Register(
            kind, ConfigKind{[](Config::AssetDatabase& db, const std::string& asset) -> const void* {
                                 return &db.Load<T>(asset);
                             },
                             [](Engine::Container& container, const void* asset) {
                                 [[maybe_unused]] auto binding =
                                     container.BindInstance<T>(*const_cast<T*>(static_cast<const T*>(asset)));
                                 (binding.template AlsoAs<Interfaces>(), ...);
                             }});
    }
};

// A configuration asset listing configuration assets; each listed asset is bound, in list order,
// as the one instance of its own type and of the interfaces its kind was registered with. Plain
// services receive their configuration this way (a constructor taking `const XConfig&`).
// File: assets/config/ScriptablesInstaller.json
//   { "scriptables": [ { "kind": "ExperienceStorageSO", "asset": "ExperienceStorageConfig" } ] }
// "kind" is a name registered in the setup's ConfigKinds, "asset" the configuration file's name.
class ScriptablesInstaller {
public:
    struct Entry {
        std::string kind;
        std::string asset;
        const ConfigKind* found = nullptr;
        void Read(Config::ConfigReader& reader);
    };

    // Reads the list; an unregistered kind is an error naming its key and the known kinds.
    void Read(Config::ConfigReader& reader);
    // Loads every listed asset (their own errors name their own files; a missing one names its
    // key here). Done at start so that no scene change meets a broken file.
    void LoadAssets(Config::AssetDatabase& assets, const std::string& ownName = "ScriptablesInstaller");

    // Binds the loaded assets in list order. Call after LoadAssets.
    void InstallBindings(Engine::Container& container) const;

    const std::vector<Entry>& Scriptables() const { return scriptables; }

private:
    std::vector<Entry> scriptables;
    std::vector<const void*> loaded;
};

}  // namespace Content::Scripts::Installers
