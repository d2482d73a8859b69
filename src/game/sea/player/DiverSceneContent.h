#pragma once

#include "game/frame/scopes/SceneContext.h"

namespace Content::Scripts {
class GameContent;
}
namespace Content::Scripts::Config {
class AssetDatabase;
class Registries;
}  // namespace Content::Scripts::Config

namespace Content::Scripts::Sea::Player {

// The diver's side of the sea scene: the stick, the diver's follow camera on the rendering camera's brain, the camera's follow
// point, the spawn point, and the three services the sea's installer binds (joystick, camera,
// player). The sea camera sits on +Z looking toward -Z, so the diver's mirrored local x steers
// the way the stick points. Tuning: assets/config/PlayerSea.json.
void AddDiverContent(GameContent& game);

// Names the diver template "PlayerSea" in the setup's library; its tuning is read when the first
// diver is built.
void RegisterDiverTemplate(Config::Registries& registries, Config::AssetDatabase& assets);

// The scene half alone, for a sea scene a test builds.
void BuildDiverScene(Scopes::SceneContext& scene);

}  // namespace Content::Scripts::Sea::Player
