/*
 * Holds the kind of a sea drop, set by a constructor or by Read and otherwise unchangeable from
 * outside.
 */
#pragma once

#include "game/config/ConfigReader.h"
#include "game/config/ESeaResourceType.h"

namespace Content::Scripts::SO {

// The kind of one sea drop.
class SeaItemSO {
public:
    SeaItemSO() = default;
    explicit SeaItemSO(ESeaResourceType type) : resourceType(type) {}

    ESeaResourceType ResourceType() const { return resourceType; }

    void Read(Config::ConfigReader& r);

private:
    // A default-made item counts as raw fish until Read replaces this.
    ESeaResourceType resourceType = ESeaResourceType::RawFish;
};

}  // namespace Content::Scripts::SO
