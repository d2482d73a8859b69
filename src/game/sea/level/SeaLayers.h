#pragma once

namespace Content::Scripts::Sea {

// Physics layers of the sea scene (the same numbers as the cafe's, for the same roles).
struct SeaLayers {
    static constexpr int Default = 0;
    // The diver's body: what the level's triggers notice.
    static constexpr int Player = 8;
    // Rock walls, the sea floor and the boss gate: the diver bumps into them.
    static constexpr int Obstacles = 10;
    // The boss's body: the diver bumps into it; its own projectiles pass out of it.
    static constexpr int Boss = 14;
    // The boss's projectiles.
    static constexpr int BossProjectile = 15;
};

}  // namespace Content::Scripts::Sea
