#pragma once

#include "engine/core/Math.h"

namespace Engine {
class World;
}
namespace Content::Scripts::SO {
class TransitionRampSO;
}

namespace Content::Scripts::Cafe::Transition {

class TransitionRamp;

// The walkway from the deck's sea edge (`at`, the middle of its opening) out to sea, its piers
// (open and locked looks, the spot to stand on with its fill), the three walk-through zones, the
// splash, the dive point and the railings that keep the player out of the water, including the
// deck's own sea edge on both sides of the opening. Its components get their collaborators from
// the scene's container like any other.
TransitionRamp* BuildTransitionRamp(Engine::World& world, const Engine::Vector3& at, const SO::TransitionRampSO& config);

}  // namespace Content::Scripts::Cafe::Transition
