/*
 * Fills the cafe settings from one required key; its absence fails the load.
 */
#include "game/config/CafeConfig.h"

namespace Content::Scripts::SO {

void CafeConfig::Read(Config::ConfigReader& r) { r.Read("VisitorsQueueConfig", VisitorsQueueConfig); }

}  // namespace Content::Scripts::SO
