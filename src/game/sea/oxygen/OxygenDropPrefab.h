#pragma once

#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace Content::Scripts::Sea::Oxygen {

// The oxygen bubble's template: a pale see-through sphere with a small highlight, carrying an OxygenDrop.
struct OxygenDropPrefab {
    static Engine::Prefab Make(float radius, const Engine::Color& color);
};

}  // namespace Content::Scripts::Sea::Oxygen
