#pragma once

#include "game/frame/scopes/SceneContext.h"

#include <string>
#include <vector>

namespace Engine {
class World;
}
namespace Content::Scripts {
class GameContent;
}
namespace Content::Scripts::Config {
class AssetDatabase;
}

namespace Content::Scripts::Sea::Scene {

// The sea in front of the cafe as the diver sees it: the underwater light and fog, the camera
// looking into the water, the on-screen stick and the depth bar, the sea's analytics, and the
// sea's service objects on the scene's installer object (the level service with the level
// templates of assets/scenes/Sea.json, each built from its own assets/scenes/<name>.json with the
// piece kinds registered in the setup's SeaKinds). Tuning: assets/scenes/Sea.json.
class SeaScene {
public:
    // A content builder for GameContent::AddSeaContent. A broken scene or level file stops the
    // build with Config::ConfigError naming the file and the key.
    static void Build(Scopes::SceneContext& scene);

    // The names of the sea's levels in level-index order, read (and checked) from Sea.json.
    static std::vector<std::string> LevelNames(Config::AssetDatabase& assets);

    // Dives into level `levelIndex` (0 is the first) the way a pier does: the application's level
    // selector takes the index and the sea scene replaces the current one at the end of the frame.
    // False, with an error line, when the game's application services are not there.
    static bool StartDive(Engine::World& world, int levelIndex);
};

// Registers the sea's kinds and content; call before the game starts.
void AddSeaScene(GameContent& game);

}  // namespace Content::Scripts::Sea::Scene
