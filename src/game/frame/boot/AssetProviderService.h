/*
 * Gives its users one shared game configuration by reference, so a change made through it is seen
 * by them all.
 */
#pragma once

#include "engine/core/Component.h"
#include "game/frame/boot/GameDataSO.h"

#include <memory>

namespace Content::Scripts::Services {

// Application-lifetime access to the game configuration (scene names, templates).
class AssetProviderService : public Engine::Component {
public:
    // Must not be null: both accessors dereference it unchecked.
    explicit AssetProviderService(std::shared_ptr<SO::GameDataSO> gameData) : gameData(std::move(gameData)) {}
    const SO::GameDataSO& GameData() const { return *gameData; }
    SO::GameDataSO& GameData() { return *gameData; }

private:
    std::shared_ptr<SO::GameDataSO> gameData;
};

}  // namespace Content::Scripts::Services
