#pragma once

#include "engine/core/World.h"
#include "game/sea/bonus/SeaBonusSpots.h"

namespace Content::Scripts::Sea::Bonus {

// A bonus spot as a template: a trigger sphere the diver swims into, and under "Mesh" one look per
// kind the spot can roll (an oxygen bubble cluster, a red cross, a green arrow, a golden star), of
// which the roll shows one.
struct SeaBonusPrefab {
    static Engine::Prefab Make(const BonusSpot& spot, const BonusLook& look);
};

}  // namespace Content::Scripts::Sea::Bonus
