#pragma once

#include "engine/core/World.h"
#include "game/sea/player/DiverTemplateSO.h"
#include "game/sea/weapon/WeaponSO.h"
#include "game/sea/weapon/WeaponTemplateSO.h"

namespace Content::Scripts::Config {
class AssetDatabase;
}

namespace Content::Scripts::Sea::Player {

// The diver template: a diver in a dark suit with a yellow tank and fins, a harpoon gun in the
// right hand, floating upright and facing the camera at rest. Parts: "Model" (what leans), under
// it "Torso" (what the aim turns), the right arm "ShoulderR" > "ElbowR" > "HandR" holding "Gun"
// (what reaches for the aim; the gun has one model per evolution level and turns toward the
// target), the legs "LegL" and "LegR" with a fin on each "Ankle" (kicked by the Model's DiverPose
// while it swims), and "AimTarget", "BonusEffect" and the exit's hidden "FinalHarpoonRope" under the root.
// The root carries a gravity-free rigid body with a sphere collider, the animator and the DiverBody.
Engine::Prefab DiverPrefab(const SO::Sea::DiverTemplateSO& tuning, const SO::Weapons::WeaponSO& weapon,
                           const SO::Weapons::WeaponTemplateSO& gun);
// The same, reading its tuning ("PlayerSea", "WeaponSO", "WeaponTemplate") from `assets` when the first diver is built, so a
// setup can name the template before the data is loaded (the start checks the file beforehand).
Engine::Prefab DiverPrefab(Config::AssetDatabase& assets);

}  // namespace Content::Scripts::Sea::Player
