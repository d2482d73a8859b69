#pragma once

namespace Content::Scripts::Sea::Fish {

// Physics layers the fish use in the sea scene.
struct FishLayers {
    // The diver's body: what a ram's contact test looks for.
    static constexpr int Diver = 12;
    // The fish's own bodies.
    static constexpr int Fish = 13;
    // Rocks, cave walls and gates: they block a fish's path and the line of fire.
    static constexpr int Obstacles = 14;
};

}  // namespace Content::Scripts::Sea::Fish
