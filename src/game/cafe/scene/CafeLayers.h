#pragma once

namespace Content::Scripts::Cafe {

// Physics layers of the cafe scene.
struct CafeLayers {
    static constexpr int Default = 0;
    // The player's character controller: what the areas' zones notice.
    static constexpr int Player = 8;
    // Hand-over spots the player's receiver search looks at.
    static constexpr int Receivers = 9;
    // Walls and furniture the character bumps into.
    static constexpr int Obstacles = 10;
    // Money piles the player's pickup search looks at.
    static constexpr int Currency = 11;
};

}  // namespace Content::Scripts::Cafe
