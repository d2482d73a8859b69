#pragma once

#include "engine/core/World.h"

namespace Content::Scripts::Sea::Fish {

struct FishKind;

// The template of one fish kind: a body on the fish layer that swims in the water, the model
// built from primitives (turned toward where the fish goes), the floating bar with its loot
// entries, and the peaceful or aggressive state machine with its states registered.
class FishPrefab {
public:
    static Engine::Prefab Make(const FishKind& kind);
};

}  // namespace Content::Scripts::Sea::Fish
