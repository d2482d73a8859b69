#pragma once

#include "engine/core/World.h"
#include "game/sea/weapon/PlayerWeapon.h"

namespace Content::Scripts {
class GameContent;
}
namespace Content::Scripts::Scopes {
struct SceneContext;
}
namespace Content::Scripts::SO::Weapons {
struct WeaponSO;
struct WeaponTemplateSO;
}  // namespace Content::Scripts::SO::Weapons

namespace Content::Scripts::Sea::Weapons {

// The harpoon gun's share of the diver template and of the sea: the gun in the diver's hand with
// one model per evolution level, its muzzle and its bonus glow; the rope harpoon of the exit; the
// pooled harpoon and muzzle puff.
class WeaponPrefab {
public:
    // The gun under `hand`, its barrel (+Y) along the hand's -Y, the way the forearm points.
    static PlayerWeapon BuildGun(Engine::GameObject& hand, const SO::Weapons::WeaponSO& weapon,
                                 const SO::Weapons::WeaponTemplateSO& look);
    // The rope, hidden, rising from `from` (a point of the diver) and the final harpoon on `diverRoot`.
    static void BuildFinalHarpoon(Engine::GameObject& diverRoot, const Engine::Vector3& from,
                                  const SO::Weapons::WeaponTemplateSO& look);
    // A harpoon, its model's forward (+Z) the way it flies.
    static Engine::Prefab Harpoon(const SO::Weapons::WeaponTemplateSO& look);
    // A puff of bubbles out of the muzzle; it hides itself when it has played out.
    static Engine::Prefab MuzzleEffect(const SO::Weapons::WeaponTemplateSO& look);

    // The sea's pools get the harpoon and the muzzle puff (after the pools are placed).
    static void Build(Scopes::SceneContext& scene);
};

// Registers the gun's sea content; call after the fish's, which places the pools.
void AddWeaponContent(GameContent& game);

}  // namespace Content::Scripts::Sea::Weapons
