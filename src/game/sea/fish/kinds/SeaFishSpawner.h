#pragma once

#include "engine/di/Injectable.h"

namespace Content::Scripts::Services {
class AssetFactoryService;
class LevelSelectorService;
}  // namespace Content::Scripts::Services

namespace Content::Scripts::Sea::Fish {

class SeaFishKinds;
class SeaFishPlacement;

// Puts the chosen level's fish into the sea before the dive's first frame, each copy wired through
// the scene's factory, and shows the fish the diver once it has been spawned.
class SeaFishSpawner : public Engine::Injectable<SeaFishSpawner> {
public:
    void SetData(const SeaFishKinds* kinds, const SeaFishPlacement* placement);
    void Construct(Services::AssetFactoryService& factory, Services::LevelSelectorService& levelSelector);

    void Start() override;

    int PlacedCount() const { return placed; }

private:
    const SeaFishKinds* kinds = nullptr;
    const SeaFishPlacement* placement = nullptr;
    Services::AssetFactoryService* assetFactory = nullptr;
    Services::LevelSelectorService* levelSelector = nullptr;
    int placed = 0;
};

}  // namespace Content::Scripts::Sea::Fish
