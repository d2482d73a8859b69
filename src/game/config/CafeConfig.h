#pragma once

#include "game/config/ConfigReader.h"
#include "game/config/VisitorQueueConfig.h"

namespace Content::Scripts::SO {

// Settings of the cafe scene handed to the visitor service at start.
class CafeConfig {
public:
    VisitorQueueConfig VisitorsQueueConfig;

    void Read(Config::ConfigReader& r);
};

}  // namespace Content::Scripts::SO
