/*
 * Normalises weights and picks an index by subtracting them from a scaled draw until it falls
 * inside one.
 */
#include "game/frame/utils/Weight.h"

#include "engine/core/Random.h"

namespace Content::Scripts::Utils {

void Weight::RecalculateWeights(std::span<float> weights) {
    double sum = 0.0;
    for (float w : weights) sum += w;
    // Written as a negation so that a NaN sum returns here too.
    if (!(sum > 0.0)) return;
    for (float& w : weights) w = static_cast<float>(w / sum);
}

int Weight::ChooseRandomIndexFromWeights(std::span<const float> probs) {
    return ChooseWithValue(probs, Engine::Random::Value());
}

int Weight::ChooseWithValue(std::span<const float> probs, double value) {
    double sum = 0.0;
    for (float p : probs) sum += p;
    // Weights {1, 3} with value 0.5 give r = 2; after the first weight r is 1, which is below 3,
    // so index 1.
    double r = sum * value;
    for (size_t i = 0; i < probs.size(); ++i) {
        if (r >= 0.0 && r < probs[i]) return static_cast<int>(i);
        r -= probs[i];
    }
    return static_cast<int>(probs.size()) - 1;
}

}  // namespace Content::Scripts::Utils
