#pragma once

#include "game/frame/scopes/SceneContext.h"

namespace Content::Scripts {
class GameContent;
}

namespace Content::Scripts::Cafe::Scene {

// The seaside cafe as the player sees it: the boardwalk and sand inside a low railing, the sea and
// the pier beyond, the lighting, the follow cameras, the on-screen stick and a small counter of
// money, fish and level; the cafe's service objects on the scene's installer object, and the
// areas, markers, kitchens and fixtures of assets/scenes/Cafe.json, built by the kinds registered
// in the setup's CafeKinds. Tuning: assets/config/CafeScene.json.
class CafeScene {
public:
    // The cafe player's template in the template library.
    static constexpr const char* PlayerTemplateName = "PlayerCaffe";

    // A content builder for GameContent::AddCafeContent. A broken layout or tuning file stops the
    // build with Engine::ContainerError naming the file and the key.
    static void Build(Scopes::SceneContext& scene);
};

// Registers the cafe's kinds, the cafe player template and the cafe's content; call before
// the game starts.
void AddCafeScene(GameContent& game);

}  // namespace Content::Scripts::Cafe::Scene
