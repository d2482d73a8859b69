#pragma once

#include "game/config/ConfigReader.h"

namespace Content::Scripts::SO {

// How a money pile shows its money and how it buzzes when collected. The game's values are in
// assets/config/CurrencyStorageConfig.json; an asset made in code starts neutral (one money per
// coin, no buzz).
class CurrencyStorageConfig {
public:
    int VisualsAmountModifier = 1;  // money represented by one item
    int HapticsAmount = 0;          // most pulses when a pile is collected
    float HapticDelay = 0.0f;       // seconds between those pulses

    void Read(Config::ConfigReader& r);
};

}  // namespace Content::Scripts::SO
