#pragma once

namespace Engine {
class GameObject;
}

namespace Content::Scripts::Sea::Weapons {
class PlayerWeapon;
}

namespace Content::Scripts::Sea::Player {

// Puts the diver's aggregate on a diver template's root, beside its body: the state machine with
// its three states (start: swimming freely) and the PlayerSea that drives them, holding `weapon` and
// the root's final harpoon; the root goes on the diver's layer. A root without a body gets nothing
// (logged).
void AddPlayerSea(Engine::GameObject& diverRoot, const Weapons::PlayerWeapon& weapon);

}  // namespace Content::Scripts::Sea::Player
