/*
 * Turns the chosen level's bonus spots into scene objects, once, when the sea starts. Construct
 * must have supplied the factory and the level selector, and SetData the spot table, before Start
 * runs; otherwise nothing is placed. Each spot gets its own prefab, instantiated under one shared
 * root object.
 */
#include "game/sea/bonus/SeaBonusSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/frame/boot/AssetFactoryService.h"
#include "game/frame/boot/LevelSelectorService.h"
#include "game/sea/bonus/SeaBonus.h"
#include "game/sea/bonus/SeaBonusPrefab.h"
#include "game/sea/bonus/SeaBonusSpots.h"

namespace Content::Scripts::Sea::Bonus {

void SeaBonusSpawner::Construct(Services::AssetFactoryService& factory, Services::LevelSelectorService& selector) {
    assetFactory = &factory;
    levelSelector = &selector;
}

void SeaBonusSpawner::Start() {
    if (!bonusSpots || !assetFactory || !levelSelector) return;
    const int level = levelSelector->LevelSelectIndex();
    // With three levels in the data, indices 0 to 2 pass; 3 or a negative index logs the warning
    // and leaves before the root object is created.
    if (level < 0 || level >= static_cast<int>(bonusSpots->Levels.size())) {
        Engine::Log::Warning("No bonus spots for sea level {}: the level has none", level);
        return;
    }
    Engine::GameObject* root = GetWorld().CreateGameObject("Bonuses");
    for (const BonusSpot& spot : bonusSpots->Levels[static_cast<size_t>(level)].Spots)
        if (assetFactory->InstantiateAndInject<SeaBonus>(SeaBonusPrefab::Make(spot, bonusSpots->Look), spot.Position,
                                                          Engine::Math::Identity, &root->GetTransform()))
            ++placed;
}

}  // namespace Content::Scripts::Sea::Bonus
