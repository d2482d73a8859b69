#pragma once

#include "game/config/ConfigReader.h"
#include "game/config/SeaItemSO.h"
#include "game/frame/utils/MinMaxInt.h"

namespace Content::Scripts::Sea::Drops {

// One loot entry of a creature: the kind, the range its amount is rolled from, and the amount
// rolled for this creature (at its set-up).
class FishDropSettings {
public:
    FishDropSettings() = default;
    FishDropSettings(const SO::SeaItemSO* item, Utils::MinMaxInt amount) : seaItem(item), amount(amount) {}

    const SO::SeaItemSO* SeaItem() const { return seaItem; }
    SO::ESeaResourceType ResourceType() const { return seaItem ? seaItem->ResourceType() : SO::ESeaResourceType::RawFish; }
    const Utils::MinMaxInt& Amount() const { return amount; }
    int AmountDrop() const { return amountDrop; }
    void SetAmountDrop(int value) { amountDrop = value; }

    // {"SeaItem": "SeaPearl", "Min": 1, "Max": 3}: Max is never rolled, unless it equals Min.
    void Read(Config::ConfigReader& r);

private:
    const SO::SeaItemSO* seaItem = nullptr;
    Utils::MinMaxInt amount;
    int amountDrop = 0;
};

}  // namespace Content::Scripts::Sea::Drops
