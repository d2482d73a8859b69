#pragma once

#include "game/frame/fsm/StateAction.h"

namespace Content::Scripts::Sea::Fish {

class Fish;

// Base of the fish's behaviours.
class FishActionBase : public StateMachine::StateAction<Fish> {};

// The wandering both calm states share, after their own checks. First the point: a new one when
// none is set (it is taken only when the way there is free), and the point counts as reached
// within `nearDistance`, so the next frame draws another. Then the swim and turn toward it.
void WanderPoint(Fish& fish, bool& isPointChange, float nearDistance);
void WanderMove(Fish& fish);

}  // namespace Content::Scripts::Sea::Fish
