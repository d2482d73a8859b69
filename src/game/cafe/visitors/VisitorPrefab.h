#pragma once

#include "engine/core/World.h"

#include <memory>
#include <string>

namespace Content::Scripts::Config {
class AssetDatabase;
}

namespace Content::Scripts::Cafe::Visitors {

struct VisitorTemplateSO;

namespace VisitorPrefab {

// The visitor template: a person with four looks per gender made of switchable parts (hair, hat,
// outer wear, under wear), a navigation agent, the animator from its graph, the wish bubble (a world-space popup
// built from the tuning's layout, with a "Amount" text) and the emoji effect. `tuning` must
// outlive the copies' construction (configuration assets live for the whole run).
Engine::Prefab Build(const VisitorTemplateSO& tuning);
// The same, reading (and checking) its tuning from the asset the first time a visitor is built.
Engine::Prefab Lazy(Config::AssetDatabase& assets, std::string assetName);

}  // namespace VisitorPrefab
}  // namespace Content::Scripts::Cafe::Visitors
