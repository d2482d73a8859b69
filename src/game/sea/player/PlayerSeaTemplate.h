#pragma once

namespace Engine {
class GameObject;
}

namespace Content::Scripts::Sea::Player {

// Puts the diver's aggregate on a diver template's root, beside its body: the state machine with
// its three states (start: swimming freely) and the PlayerSea that drives them; the root goes on the
// diver's layer. A root without a body gets nothing (logged).
void AddPlayerSea(Engine::GameObject& diverRoot);

}  // namespace Content::Scripts::Sea::Player
