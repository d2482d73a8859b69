/*
 * Names each upgrade stat; PlayerSeaUpgradeSO adds "Index" to these names in its warnings, and a
 * value outside the enum gives "Unknown".
 */
#include "game/upgrades/EUpgradeType.h"

namespace Content::Scripts::SO::Upgrades {

const char* UpgradeTypeName(EUpgradeType type) {
    switch (type) {
        case EUpgradeType::Damage: return "Damage";
        case EUpgradeType::Oxygen: return "Oxygen";
        case EUpgradeType::MoveSpeed: return "MoveSpeed";
        case EUpgradeType::FireRate: return "FireRate";
        case EUpgradeType::Health: return "Health";
    }
    return "Unknown";
}

}  // namespace Content::Scripts::SO::Upgrades
