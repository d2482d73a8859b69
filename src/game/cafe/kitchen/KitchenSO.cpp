#include "game/cafe/kitchen/KitchenSO.h"

#include "game/config/AssetDatabase.h"

namespace Content::Scripts::SO {

void KitchenSO::Read(Config::ConfigReader& r) {
    Config::AssetRef<ResourceItemSO> input, output;
    r.Read("InputResource", input);
    r.Read("InputCapacity", InputCapacity, Config::Range<int>{1, 1000});
    r.Read("OutputResource", output);
    r.Read("OutputCapacity", OutputCapacity, Config::Range<int>{1, 1000});
    // A zero cycle would cook a whole stack in one frame.
    r.Read("ProcessingTime", ProcessingTime, Config::Range<float>{0.05f, 600.0f});
    InputResource = input.asset;
    OutputResource = output.asset;
}

}  // namespace Content::Scripts::SO
