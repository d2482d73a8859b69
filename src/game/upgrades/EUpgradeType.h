#pragma once

namespace Content::Scripts::SO::Upgrades {

// The five stats a diver upgrade raises, in the order the upgrade panel shows them.
enum class EUpgradeType { Damage = 0, Oxygen = 1, MoveSpeed = 2, FireRate = 3, Health = 4 };

inline constexpr EUpgradeType AllUpgradeTypes[] = {EUpgradeType::Damage, EUpgradeType::Oxygen,
                                                   EUpgradeType::MoveSpeed, EUpgradeType::FireRate,
                                                   EUpgradeType::Health};

// "Damage", "Oxygen", ... as the tables' keys and the log lines name them.
const char* UpgradeTypeName(EUpgradeType type);

}  // namespace Content::Scripts::SO::Upgrades
