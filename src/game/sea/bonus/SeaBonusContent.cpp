/*
 * Puts the oxygen service and the bonus spawner on the scene's root object, and gives the pools
 * their oxygen drop template. That template needs the pool service to be on the root already, so
 * this builder must run after the one that adds it; without pools the step is skipped. The
 * SeaBonusSpots asset supplies both the bubbles' look and the spawner's data.
 */
#include "game/sea/bonus/SeaBonusContent.h"

#include "engine/core/GameObject.h"
#include "game/config/AssetDatabase.h"
#include "game/frame/boot/GameContent.h"
#include "game/frame/scopes/SceneContext.h"
#include "game/sea/bonus/BonusOxygenSO.h"
#include "game/sea/bonus/SeaBonusSpawner.h"
#include "game/sea/bonus/SeaBonusSpots.h"
#include "game/sea/oxygen/OxygenDropPrefab.h"
#include "game/sea/oxygen/SeaOxygenService.h"
#include "game/sea/pools/SeaPoolService.h"

namespace Content::Scripts::Sea::Bonus {

void SeaBonusContent::Build(Scopes::SceneContext& scene) {
    const auto& spots = scene.Assets.Load<SeaBonusSpots>("SeaBonusSpots");
    Oxygen::SeaOxygenService::Parts oxygen;
    oxygen.bonusOxygenSO = scene.Assets.Load<SO::Sea::BonusOxygenSO>("BonusOxygen");
    scene.Root.AddComponent<Oxygen::SeaOxygenService>()->SetData(std::move(oxygen));
    // The oxygen loot's bubbles, from the sea's pools.
    if (auto* pools = scene.Root.GetComponent<Services::Sea::SeaPoolService>())
        pools->EditTemplates().oxygenDrop = Oxygen::OxygenDropPrefab::Make(spots.Look.BubbleSize, spots.Look.BubbleColor);
    scene.Root.AddComponent<SeaBonusSpawner>()->SetData(&spots);
}

void AddSeaBonuses(GameContent& game) { game.AddSeaContent(&SeaBonusContent::Build); }

}  // namespace Content::Scripts::Sea::Bonus
