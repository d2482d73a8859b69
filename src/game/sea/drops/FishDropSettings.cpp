/*
 * Reads one loot entry from config and rejects a reversed range.
 */
#include "game/sea/drops/FishDropSettings.h"

#include "game/config/AssetDatabase.h"
#include "game/config/ConfigError.h"

namespace Content::Scripts::Sea::Drops {

void FishDropSettings::Read(Config::ConfigReader& r) {
    Config::AssetRef<SO::SeaItemSO> item;
    r.Read("SeaItem", item);
    seaItem = item.asset;
    r.Read("Min", amount.Min, Config::Range<int>{0, 100000});
    r.Read("Max", amount.Max, Config::Range<int>{0, 100000});
    // Min 3 with Max 2 fails; 2 and 2 passes and gives a fixed amount.
    if (amount.Max < amount.Min) r.Fail("Max", "expected a Max not below Min");
}

}  // namespace Content::Scripts::Sea::Drops
