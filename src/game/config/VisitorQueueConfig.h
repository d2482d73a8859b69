#pragma once

#include "game/config/ConfigReader.h"

namespace Content::Scripts::SO {

// How the visitors line up at the reception.
struct VisitorQueueConfig {
    float queueOffset = 1.0f;  // spacing of queue spots
    int minVisitorsInQueue = 1;
    int maxVisitorsInQueue = 4;

    void Read(Config::ConfigReader& r);
};

}  // namespace Content::Scripts::SO
