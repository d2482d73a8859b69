#pragma once

#include "game/config/ConfigReader.h"

namespace Content::Scripts::SO {

// How a money pile shows its money and how it buzzes when collected.
class CurrencyStorageConfig {
public:
    int VisualsAmountModifier = 1;  // money represented by one item
    int HapticsAmount = 5;          // most pulses when a pile is collected
    float HapticDelay = 0.1f;       // seconds between those pulses

    void Read(Config::ConfigReader& r);
};

}  // namespace Content::Scripts::SO
