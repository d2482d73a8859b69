#pragma once

#include "game/config/ConfigReader.h"
#include "game/config/ResourceItemSO.h"

namespace Content::Scripts::SO {

// A kitchen's kinds, stack sizes and cooking time.
class KitchenSO {
public:
    KitchenSO() = default;
    KitchenSO(const ResourceItemSO* input, int inputCapacity, const ResourceItemSO* output, int outputCapacity,
              float processingTime)
        : InputResource(input), InputCapacity(inputCapacity), OutputResource(output), OutputCapacity(outputCapacity),
          ProcessingTime(processingTime) {}

    // Item kinds are configuration assets that outlive every scene.
    const ResourceItemSO* InputResource = nullptr;  // the raw kind
    int InputCapacity = 10;
    const ResourceItemSO* OutputResource = nullptr;  // the cooked kind
    int OutputCapacity = 10;
    float ProcessingTime = 2.0f;  // seconds per item

    void Read(Config::ConfigReader& r);
};

}  // namespace Content::Scripts::SO
