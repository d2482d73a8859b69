#pragma once

#include "engine/core/World.h"

#include <string>

namespace Content::Scripts::Config {
class ConfigReader;
}

namespace Content::Scripts::SO {

// Templates used to create characters, named in the file by their TemplateLibrary names.
// An entry left out has no template yet; a name nobody registered is an error.
struct AssetLibrary {
    Engine::Prefab PlayerSeaTemplate;
    Engine::Prefab PlayerCaffeTemplate;
    Engine::Prefab VisitorTemplate;

    void Read(Config::ConfigReader& reader);
};

// The game's top-level configuration: templates and the names of the two playable scenes.
// File: assets/config/GameDataSO.json.
class GameDataSO {
public:
    GameDataSO() = default;
    GameDataSO(std::string caffeSceneName, std::string seaSceneName)
        : caffeSceneName(std::move(caffeSceneName)), seaSceneName(std::move(seaSceneName)) {}

    AssetLibrary& GetAssetLibrary() { return assetLibrary; }
    const AssetLibrary& GetAssetLibrary() const { return assetLibrary; }
    const std::string& CaffeSceneName() const { return caffeSceneName; }
    const std::string& SeaSceneName() const { return seaSceneName; }

    // Both scene names are required, not empty and different from each other.
    void Read(Config::ConfigReader& reader);

private:
    AssetLibrary assetLibrary;
    std::string caffeSceneName;
    std::string seaSceneName;
};

}  // namespace Content::Scripts::SO
