#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <vector>

namespace Content::Scripts::Cafe::Visitors {

// One look of a visitor: the model parts it may switch on (one of each non-empty kind, drawn at
// random) and the parts it hides while worn. Every entry is a part of the visitor's own model.
struct SkinData {
    std::vector<Engine::Ref<Engine::GameObject>> hairs;
    std::vector<Engine::Ref<Engine::GameObject>> hats;
    std::vector<Engine::Ref<Engine::GameObject>> outwear;
    std::vector<Engine::Ref<Engine::GameObject>> underwear;
    std::vector<Engine::Ref<Engine::GameObject>> objectsToDisable;
};

}  // namespace Content::Scripts::Cafe::Visitors
