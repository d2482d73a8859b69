/*
 * Fills one CafeKinds set by handing its four registries to the register functions; the service
 * area models arrive through RegisterAreaModels, not from here.
 */
#include "game/cafe/kinds/CafeKinds.h"

namespace Content::Scripts::Cafe {

void RegisterCafeKinds(CafeKinds& kinds) {
    RegisterAreaKinds(kinds.areas);
    RegisterAreaModels(kinds.models);
    RegisterFixtureKinds(kinds.fixtures);
    RegisterSpotRoles(kinds.roles);
    RegisterStaffAreaKinds(kinds.areas);
    RegisterStaffAreaModels(kinds.models);
    RegisterUpgradeAreaKinds(kinds.areas);
    RegisterUpgradeAreaModels(kinds.models);
}

}  // namespace Content::Scripts::Cafe
