#pragma once

#include "game/config/EResourceType.h"

#include <map>
#include <utility>
#include <vector>

namespace Content::Scripts::Storage {

// Per-scene conversions between resource amounts by kind and lists of (kind, amount) pairs.
class StorageSaver {
public:
    using EResourceType = SO::EResourceType;
    using ResourcePair = std::pair<EResourceType, int>;

    // One pair per entry, in the map's order.
    static std::vector<ResourcePair> CollectResourcesData(const std::map<EResourceType, int>& resources);
    // One entry per pair. A kind listed twice is an error: it is logged and the first amount kept.
    static std::map<EResourceType, int> CollectResourcesData(const std::vector<ResourcePair>& resources);
};

}  // namespace Content::Scripts::Storage
