#pragma once

#include "engine/core/World.h"

#include <string>

namespace Content::Scripts::Config {
class AssetDatabase;
}

namespace Content::Scripts::Cafe::Assistants {

struct AssistantTemplateSO;

namespace AssistantPrefab {

// An assistant template: a person in the tuning's look, a navigation agent, the animator from its
// graph, a knife for cooking, the carried stack in its hands and, for a waiter, the inventory that
// takes food from counters and hands it to tables. `tuning` must outlive the copies' construction.
Engine::Prefab Build(const AssistantTemplateSO& tuning);
// The same, reading (and checking) its tuning the first time an assistant is built.
Engine::Prefab Lazy(Config::AssetDatabase& assets, std::string assetName);

}  // namespace AssistantPrefab
}  // namespace Content::Scripts::Cafe::Assistants
