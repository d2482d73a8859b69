/*
 * Reads a sea drop's kind, using the names from ResourceEnumNames.h.
 */
#include "game/config/SeaItemSO.h"

#include "game/config/ResourceEnumNames.h"

namespace Content::Scripts::SO {

void SeaItemSO::Read(Config::ConfigReader& r) { r.Read("ResourceType", resourceType); }

}  // namespace Content::Scripts::SO
