#pragma once

#include "engine/core/Math.h"
#include "engine/core/World.h"

#include <memory>

namespace Content::Scripts::SO {
class ResourceItemSO;
class CurrencyAnimationSO;
}  // namespace Content::Scripts::SO
namespace Content::Scripts::Config {
class CharacterPrefabAsset;
}

namespace Content::Scripts::Cafe {

// Tuning of the cafe player template.
struct CafePlayerTuning {
    float speed = 4.5f;          // units per second at full deflection
    float rotationSpeed = 12.0f; // turning factor per second
    int capacity = 5;
    float stackGap = 0.0f;       // metres of air between two carried items
    const SO::CurrencyAnimationSO* receiveAnimation = nullptr;  // piles flying into the player
};

namespace CafePrefabs {

// The cafe player template: character controller, carried stack on the arms, both outfits, the
// guide arrow, the trail, the hand-over inventory and the money pickup. Copied through the scene's
// container like every template, so its parts get their collaborators. The capsule and the
// animator graph come from `body` (assets/config/CafePlayer.json); the template keeps its own copy.
//
//   PlayerPrefab(tuning, assets.Load<Config::CharacterPrefabAsset>("CafePlayer"), cookedFish)
Engine::Prefab PlayerPrefab(const CafePlayerTuning& tuning, const Config::CharacterPrefabAsset& body,
                            const SO::ResourceItemSO* carriedKind);

}  // namespace CafePrefabs
}  // namespace Content::Scripts::Cafe
