#include "game/frame/installers/ScriptablesInstaller.h"

#include "game/config/ConfigError.h"

namespace Content::Scripts::Installers {

std::map<std::string, ScriptablesInstaller::Kind>& ScriptablesInstaller::Kinds() {
    static std::map<std::string, Kind> kinds;
    return kinds;
}

void ScriptablesInstaller::Entry::Read(Config::ConfigReader& reader) {
    reader.Read("kind", kind);
    reader.Read("asset", asset);
    if (!IsKindRegistered(kind)) reader.Fail("kind", "unknown kind of configuration asset \"" + kind + "\"");
    if (asset.empty()) reader.Fail("asset", "expected the name of an asset, found an empty name");
}

void ScriptablesInstaller::Read(Config::ConfigReader& reader) {
    reader.Read("scriptables", scriptables);
    loaded.clear();
}

void ScriptablesInstaller::LoadAssets(Config::AssetDatabase& assets, const std::string& ownName) {
    loaded.clear();
    for (size_t i = 0; i < scriptables.size(); ++i) {
        const Entry& entry = scriptables[i];
        if (!assets.Exists(entry.asset)) {
            throw Config::ConfigError(assets.DisplayPath(ownName), "scriptables[" + std::to_string(i) + "].asset",
                                      "unknown asset \"" + entry.asset + "\"");
        }
        loaded.push_back(Kinds().at(entry.kind).load(assets, entry.asset));
    }
}

void ScriptablesInstaller::InstallBindings(Engine::Container& container) const {
    for (size_t i = 0; i < loaded.size(); ++i) Kinds().at(scriptables[i].kind).bind(container, loaded[i]);
}

}  // namespace Content::Scripts::Installers
