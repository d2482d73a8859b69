/*
 * Turns listed kind and asset names into bindings in three steps: Read finds each kind, LoadAssets
 * loads the assets, InstallBindings binds them. Both lists run in parallel: loaded[i] belongs to
 * scriptables[i].
 */
#include "game/frame/installers/ScriptablesInstaller.h"

#include "game/config/ConfigError.h"

namespace Content::Scripts::Installers {

void ScriptablesInstaller::Entry::Read(Config::ConfigReader& reader) {
    reader.Read("kind", kind);
    reader.Read("asset", asset);
    Config::Registries* lists = reader.Assets() ? reader.Assets()->GetRegistries() : nullptr;
    if (!lists) reader.Fail("kind", "kinds of configuration asset cannot be read here");
    // Points into the registry, which must outlive this entry. A path "p" is reported as "p.kind".
    found = &lists->Get<ConfigKinds>().Require(kind, reader.File(), reader.Path().empty() ? "kind" : reader.Path() + ".kind");
    if (asset.empty()) reader.Fail("asset", "expected the name of an asset, found an empty name");
}

void ScriptablesInstaller::Read(Config::ConfigReader& reader) {
    reader.Read("scriptables", scriptables);
    // Assets of an earlier list would no longer match the new entries by index.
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
        loaded.push_back(entry.found->load(assets, entry.asset));
    }
}

void ScriptablesInstaller::InstallBindings(Engine::Container& container) const {
    // Counts loaded, not scriptables, so nothing is bound before LoadAssets.
    for (size_t i = 0; i < loaded.size(); ++i) scriptables[i].found->bind(container, loaded[i]);
}

}  // namespace Content::Scripts::Installers
