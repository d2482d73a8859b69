#pragma once

#include "game/cafe/upgrades/UiUpgradeCell.h"
#include "game/upgrades/EUpgradeType.h"

namespace Content::Scripts::UI::Upgrades {

// A cell that sells the steps of one stat's ladder in the current harpoon level: money for the
// next step, one step at a time, reported to analytics as "Upgrade purchased_<Name>_<new step>".
class UiUpgradeStatCell : public UiUpgradeCell {
public:
    SO::Upgrades::EUpgradeType Stat() const { return stat; }
    // "Damage", "FireRate", ... as analytics names it.
    const char* AnalyticsName() const { return analyticsName; }

    void UpdateInfo() override;
    void CalculateLevel() override;
    void ClearUpgrade() override;
    // Nothing happens on the last step of the level or without the money; a free step is bought
    // whatever the wallet holds.
    void OnBuyBtnClick() override;

protected:
    UiUpgradeStatCell(SO::Upgrades::EUpgradeType type, const char* name) : stat(type), analyticsName(name) {}

private:
    SO::Upgrades::EUpgradeType stat;
    const char* analyticsName;
};

class UiUpgradeDamage : public UiUpgradeStatCell {
public:
    UiUpgradeDamage() : UiUpgradeStatCell(SO::Upgrades::EUpgradeType::Damage, "Damage") {}
};

// Shows shots per second (1 / cooldown) with two decimals, the way a player compares them.
class UiUpgradeFireRate : public UiUpgradeStatCell {
public:
    UiUpgradeFireRate() : UiUpgradeStatCell(SO::Upgrades::EUpgradeType::FireRate, "FireRate") {}
    void UpdateValueText(float numNow, float numNext, bool isMax) override;
};

class UiUpgradeHealth : public UiUpgradeStatCell {
public:
    UiUpgradeHealth() : UiUpgradeStatCell(SO::Upgrades::EUpgradeType::Health, "Health") {}
};

class UiUpgradeMoveSpeed : public UiUpgradeStatCell {
public:
    UiUpgradeMoveSpeed() : UiUpgradeStatCell(SO::Upgrades::EUpgradeType::MoveSpeed, "MoveSpeed") {}
};

class UiUpgradeOxygen : public UiUpgradeStatCell {
public:
    UiUpgradeOxygen() : UiUpgradeStatCell(SO::Upgrades::EUpgradeType::Oxygen, "Oxygen") {}
};

}  // namespace Content::Scripts::UI::Upgrades
