#pragma once

#include "game/config/ConfigReader.h"

namespace Content::Scripts::SO {

// What visitors order and pay while the player is at one level.
struct VisitorData {
    int minFood = 0;
    int maxFood = 0;
    int money = 0;
    int receptionReward = 0;

    void Read(Config::ConfigReader& r);
};

}  // namespace Content::Scripts::SO
