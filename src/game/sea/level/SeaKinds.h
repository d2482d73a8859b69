#pragma once

#include "game/frame/utils/KindRegistry.h"
#include "game/sea/level/SeaLevelLayout.h"

#include <functional>

namespace Engine {
class GameObject;
}

namespace Content::Scripts::Sea::Level {

// Builds one piece of a level ("Rock", "Weed", "Wall", "Cave"...) on its own object, which already
// stands at the piece's position and rotation.
using SeaPieceKind = std::function<void(Engine::GameObject& piece, const SeaLevelLayout::Piece&)>;

// The sea's content kinds by the names the level files use; one set per game setup, in its
// Config::Registries.
struct SeaKinds {
    Utils::KindRegistry<SeaPieceKind> pieces{"sea piece kind"};
};

// The shipped kinds, each registered next to its builder (SeaPieces.cpp).
void RegisterSeaPieces(Utils::KindRegistry<SeaPieceKind>& pieces);

}  // namespace Content::Scripts::Sea::Level
