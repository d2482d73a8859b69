#pragma once

#include "game/frame/scopes/SceneContext.h"

namespace Content::Scripts {
class GameContent;
}

namespace Content::Scripts::Sea::Scene {

// The sea in front of the cafe as the diver sees it: for now the water itself (the underwater
// light and fog, and the camera looking into it); the level, the diver, the fish and the boss
// are built here as the dive arrives, from their kinds registered in the setup.
class SeaScene {
public:
    // A content builder for GameContent::AddSeaContent.
    static void Build(Scopes::SceneContext& scene);
};

// Registers the sea's content; call before the game starts.
void AddSeaScene(GameContent& game);

}  // namespace Content::Scripts::Sea::Scene
