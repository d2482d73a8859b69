#pragma once

#include "game/sea/level/SeaLayers.h"

namespace Content::Scripts::Sea::Fish {

// Physics layers the fish use in the sea scene.
struct FishLayers {
    // The diver's body: what a ram's contact test looks for.
    static constexpr int Diver = SeaLayers::Player;
    // The fish's own bodies.
    static constexpr int Fish = 13;
    // Rocks, cave walls and gates: they block a fish's path and the line of fire.
    static constexpr int Obstacles = SeaLayers::Obstacles;
};

}  // namespace Content::Scripts::Sea::Fish
