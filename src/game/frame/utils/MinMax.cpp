/*
 * Draws a float from the range with the engine's random generator.
 */
#include "game/frame/utils/MinMax.h"

#include "engine/core/Random.h"

namespace Content::Scripts::Utils {

float MinMax::Random() const { return Engine::Random::Range(Min, Max); }

}  // namespace Content::Scripts::Utils
