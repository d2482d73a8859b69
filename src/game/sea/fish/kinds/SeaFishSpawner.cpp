/*
 * On Start, makes the diver known to the fish registry and then fills the chosen level with fish.
 * SetData and Construct only store pointers, and both have to run before Start, which otherwise
 * places nothing. The diver is registered before any fish is made, so the registry can already
 * name it while they are being set up.
 */
#include "game/sea/fish/kinds/SeaFishSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/frame/boot/AssetFactoryService.h"
#include "game/frame/boot/LevelSelectorService.h"
#include "game/sea/fish/DiverPrey.h"
#include "game/sea/fish/Fish.h"
#include "game/sea/fish/SeaFishService.h"
#include "game/sea/fish/kinds/SeaFishPlacement.h"
#include "game/sea/player/PlayerSea.h"

namespace Content::Scripts::Sea::Fish {

void SeaFishSpawner::SetData(const SeaFishKinds* fishKinds, const SeaFishPlacement* fishPlacement) {
    kinds = fishKinds;
    placement = fishPlacement;
}

void SeaFishSpawner::Construct(Services::AssetFactoryService& factory, Services::LevelSelectorService& selector) {
    assetFactory = &factory;
    levelSelector = &selector;
}

void SeaFishSpawner::Start() {
    Engine::World& world = GetWorld();
    // The diver is spawned while the sea is wired: by now it is there (or this dive has none).
    auto* registry = world.FindObjectOfType<Services::Sea::SeaFishService>();
    // A prey that is already registered and alive is kept.
    if (registry && !registry->Prey())
        if (auto* diver = world.FindObjectOfType<Player::PlayerSea>()) {
            DiverPrey* prey = diver->GetComponent<DiverPrey>();
            // Added only when the diver has none, so it never ends up with a second one from here.
            if (!prey) prey = diver->GetGameObject().AddComponent<DiverPrey>();
            prey->SetDiver(diver);
            // The same component is passed as the prey and as the object whose life is watched, so
            // Prey() gives none once it is gone.
            registry->SetPrey(prey, prey);
        }
    // Comes after the diver's registration, which therefore happens even when no fish can be
    // placed; the count then stays 0.
    if (!kinds || !placement || !assetFactory || !levelSelector) return;
    Engine::GameObject* root = world.CreateGameObject("Fish");
    // Each fish is created under the "Fish" object, and only copies that were really made are
    // counted.
    placed = SeaFishPlacement::Place(*kinds, *placement, levelSelector->LevelSelectIndex(),
                                     [&](const Engine::Prefab& prefab, const Engine::Vector3& at, const Engine::Quaternion& facing) {
                                         return assetFactory->InstantiateAndInject<Fish>(prefab, at, facing,
                                                                                         &root->GetTransform()) != nullptr;
                                     });
}

}  // namespace Content::Scripts::Sea::Fish
