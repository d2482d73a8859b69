#include "game/config/VisitorQueueConfig.h"

namespace Content::Scripts::SO {

void VisitorQueueConfig::Read(Config::ConfigReader& r) {
    r.Read("queueOffset", queueOffset, Config::Range<float>{0.0f, 100.0f});
    r.Read("minVisitorsInQueue", minVisitorsInQueue, Config::Range<int>{0, 1000});
    r.Read("maxVisitorsInQueue", maxVisitorsInQueue, Config::Range<int>{0, 1000});
    // With the line refilled only up to max, a min of max or more would start a new batch every second.
    if (maxVisitorsInQueue <= minVisitorsInQueue)
        r.Fail("maxVisitorsInQueue", "expected more than minVisitorsInQueue (" + std::to_string(minVisitorsInQueue) + ")");
}

}  // namespace Content::Scripts::SO
