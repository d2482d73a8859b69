#pragma once

#include "engine/di/Container.h"
#include "game/config/AssetDatabase.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Content::Scripts::Installers {

// A configuration asset listing configuration assets; each listed asset is bound, in list order,
// as the one instance of its own type and of the interfaces its kind was registered with. Plain
// services receive their configuration this way (a constructor taking `const XConfig&`).
// File: assets/config/ScriptablesInstaller.json
//   { "scriptables": [ { "kind": "ExperienceStorageSO", "asset": "ExperienceStorageConfig" } ] }
// "kind" is a name given to RegisterKind, "asset" the configuration file's name.
class ScriptablesInstaller {
public:
    struct Entry {
        std::string kind;
        std::string asset;
        void Read(Config::ConfigReader& reader);
    };

    // Makes a configuration type listable under `kind`.
    template <class T, class... Interfaces>
    static void RegisterKind(const std::string& kind) {
        Kinds()[kind] = Kind{
            [](Config::AssetDatabase& db, const std::string& asset) -> const void* { return &db.Load<T>(asset); },
            [](Engine::Container& container, const void* asset) {
                [[maybe_unused]] auto binding =
                    container.BindInstance<T>(*const_cast<T*>(static_cast<const T*>(asset)));
                (binding.template AlsoAs<Interfaces>(), ...);
            }};
    }
    static bool IsKindRegistered(const std::string& kind) { return Kinds().contains(kind); }

    // Reads the list; an unregistered kind is an error naming its key.
    void Read(Config::ConfigReader& reader);
    // Loads every listed asset (their own errors name their own files; a missing one names its
    // key here). Done at start so that no scene change meets a broken file.
    void LoadAssets(Config::AssetDatabase& assets, const std::string& ownName = "ScriptablesInstaller");

    // Binds the loaded assets in list order. Call after LoadAssets.
    void InstallBindings(Engine::Container& container) const;

    const std::vector<Entry>& Scriptables() const { return scriptables; }

private:
    struct Kind {
        std::function<const void*(Config::AssetDatabase&, const std::string&)> load;
        std::function<void(Engine::Container&, const void*)> bind;
    };
    static std::map<std::string, Kind>& Kinds();

    std::vector<Entry> scriptables;
    std::vector<const void*> loaded;
};

}  // namespace Content::Scripts::Installers
