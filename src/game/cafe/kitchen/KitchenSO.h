#pragma once

#include "game/cafe/items/ResourceItemSO.h"

#include <memory>

namespace Content::Scripts::SO {

// A kitchen's kinds, stack sizes and cooking time.
class KitchenSO {
public:
    std::shared_ptr<const ResourceItemSO> InputResource;   // the raw kind
    int InputCapacity = 10;
    std::shared_ptr<const ResourceItemSO> OutputResource;  // the cooked kind
    int OutputCapacity = 10;
    float ProcessingTime = 2.0f;  // seconds per item
};

}  // namespace Content::Scripts::SO
