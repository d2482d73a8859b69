#pragma once

#include "game/config/ConfigReader.h"

#include <string>
#include <vector>

namespace Content::Scripts::SO {

// One purchasable cafe area's marker: its save key, price and what it waits for.
class MarkerSO {
public:
    std::string Name;
    std::string SaveID;
    int Cost = 0;  // 0 or less: the area is free
    std::string Icon;
    std::string UIIcon;
    float BaseCompleteTime = 0.0f;  // seconds to pay the whole price
    int RequiredLevel = 0;          // as shown to the player, from 1; 0 and 1 are always met
    std::vector<Config::AssetRef<MarkerSO>> RequiredMarkers;
    // The buzz while paying: pulses spread over the whole price (0: none), and at least this many
    // seconds between two. A file may leave them out.
    int HapticsAmount = 5;
    float HapticDelay = 0.15f;

    void Read(Config::ConfigReader& r);
};

}  // namespace Content::Scripts::SO
