#pragma once

#include "engine/core/World.h"
#include "game/sea/player/DiverTemplateSO.h"

namespace Content::Scripts::Config {
class AssetDatabase;
}

namespace Content::Scripts::Player::Sea {

// The diver template: a diver in a dark suit with a yellow tank and fins, a harpoon gun in the
// right hand, floating upright and facing the camera at rest. Parts: "Model" (what leans), under
// it "Torso" (what the aim turns), the right arm "ShoulderR" > "ElbowR" > "HandR" holding "Gun"
// (what reaches for the aim), and "AimTarget", "BonusEffect" under the root. The root carries a
// gravity-free rigid body with a sphere collider, the animator and the DiverBody.
Engine::Prefab DiverPrefab(const SO::Sea::DiverTemplateSO& tuning);
// The same, reading its tuning ("PlayerSea") from `assets` when the first diver is built, so a
// setup can name the template before the data is loaded (the start checks the file beforehand).
Engine::Prefab DiverPrefab(Config::AssetDatabase& assets);

}  // namespace Content::Scripts::Player::Sea
