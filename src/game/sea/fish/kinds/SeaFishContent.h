#pragma once

#include "engine/core/World.h"

namespace Content::Scripts {
class GameContent;
}
namespace Content::Scripts::Scopes {
struct SceneContext;
}

namespace Content::Scripts::Sea::Fish {

// The fish's share of the sea scene: the registry and the drop service on the scene's service
// object (bound by the sea installer), the blood effect in the pools, and the spawner that puts the
// chosen level's fish into the water.
class SeaFishContent {
public:
    static void Build(Scopes::SceneContext& scene);
    // A short red cloud where a harpoon hits; it hides itself when it has played out.
    static Engine::Prefab BloodEffect();
};

// Registers the fish's sea content; call before the game starts.
void AddSeaFish(GameContent& game);

}  // namespace Content::Scripts::Sea::Fish
