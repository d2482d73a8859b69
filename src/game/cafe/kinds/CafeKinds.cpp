#include "game/cafe/kinds/CafeKinds.h"

namespace Content::Scripts::Cafe {

void RegisterCafeKinds(CafeKinds& kinds) {
    RegisterAreaKinds(kinds.areas);
    RegisterAreaModels(kinds.models);
    RegisterFixtureKinds(kinds.fixtures);
    RegisterSpotRoles(kinds.roles);
}

}  // namespace Content::Scripts::Cafe
