#pragma once

#include "engine/di/Injectable.h"

namespace Content::Scripts::Services {
class AssetFactoryService;
class LevelSelectorService;
}  // namespace Content::Scripts::Services

namespace Content::Scripts::Sea::Bonus {

struct SeaBonusSpots;

// Places the chosen level's bonus spots when the sea starts, each a copy wired through the scene's
// factory (so it rolls its kind as it is made). A level the data has no spots for has none.
class SeaBonusSpawner : public Engine::Injectable<SeaBonusSpawner> {
public:
    void SetData(const SeaBonusSpots* spots) { bonusSpots = spots; }
    void Construct(Services::AssetFactoryService& assetFactory, Services::LevelSelectorService& levelSelector);
    void Start() override;

    // How many spots were made (before the None rolls took theirs away).
    int Placed() const { return placed; }

private:
    const SeaBonusSpots* bonusSpots = nullptr;
    Services::AssetFactoryService* assetFactory = nullptr;
    Services::LevelSelectorService* levelSelector = nullptr;
    int placed = 0;
};

}  // namespace Content::Scripts::Sea::Bonus
