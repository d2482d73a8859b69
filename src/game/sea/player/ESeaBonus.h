#pragma once

namespace Content::Scripts::Sea {

// What a bonus pick-up in the water gives the diver.
enum class ESeaBonus { None = 0, Oxygen = 1, Health = 2, MoveSpeed = 3, AttackSpeed = 4 };

}  // namespace Content::Scripts::Sea
