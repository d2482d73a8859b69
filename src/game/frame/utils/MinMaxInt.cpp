/*
 * Draws an integer from the range with the engine's random generator.
 */
#include "game/frame/utils/MinMaxInt.h"

#include "engine/core/Random.h"

namespace Content::Scripts::Utils {

int MinMaxInt::Random() const { return Engine::Random::Range(Min, Max); }

}  // namespace Content::Scripts::Utils
