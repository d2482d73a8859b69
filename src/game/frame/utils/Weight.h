#pragma once

#include <random>
#include <span>
#include <vector>

namespace Content::Scripts::Utils {

// Weighted random choice over float weights (they need not sum to one).
class Weight {
public:
    // Every weight becomes weight / sum, in place. A list whose weights sum to zero (or less) is left
    // as it is: dividing by it would turn every weight into NaN.
    static void RecalculateWeights(std::span<float> weights);
    static void RecalculateWeights(std::vector<float>& weights) { RecalculateWeights(std::span<float>(weights)); }

    // An index drawn with probability weight / sum, using the engine's generator (a draw of exactly
    // 1 picks the last index). Zero weights are never chosen unless every weight is zero, which
    // gives the last index; an empty list gives -1.
    static int ChooseRandomIndexFromWeights(std::span<const float> probs);
    static int ChooseRandomIndexFromWeights(const std::vector<float>& probs) {
        return ChooseRandomIndexFromWeights(std::span<const float>(probs));
    }
    // The same with the caller's generator, drawing in [0, 1).
    template <class Generator>
    static int ChooseRandomIndexFromWeights(const std::vector<float>& probs, Generator& rnd) {
        return ChooseWithValue(probs, std::uniform_real_distribution<double>(0.0, 1.0)(rnd));
    }

    // The choice for a given draw in [0, 1].
    static int ChooseWithValue(std::span<const float> probs, double value);
};

}  // namespace Content::Scripts::Utils
