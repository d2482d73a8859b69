#pragma once

#include "engine/core/World.h"

#include <string>

namespace Content::Scripts::SO {

// Templates used to create characters.
struct AssetLibrary {
    Engine::Prefab PlayerSeaTemplate;
    Engine::Prefab PlayerCaffeTemplate;
    Engine::Prefab VisitorTemplate;
};

// The game's top-level configuration: templates and the names of the two playable scenes.
class GameDataSO {
public:
    GameDataSO() = default;
    GameDataSO(std::string caffeSceneName, std::string seaSceneName)
        : caffeSceneName(std::move(caffeSceneName)), seaSceneName(std::move(seaSceneName)) {}

    AssetLibrary& GetAssetLibrary() { return assetLibrary; }
    const AssetLibrary& GetAssetLibrary() const { return assetLibrary; }
    const std::string& CaffeSceneName() const { return caffeSceneName; }
    const std::string& SeaSceneName() const { return seaSceneName; }

private:
    AssetLibrary assetLibrary;
    std::string caffeSceneName;
    std::string seaSceneName;
};

}  // namespace Content::Scripts::SO
