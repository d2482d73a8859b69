#pragma once

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/routine/Routine.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <utility>
#include <vector>

namespace Content::Scripts {

// Random picks over sequences, a delayed action and a plane projection.
class HelperMethods {
public:
    // A uniformly random permutation: each element gets a fresh random key from the engine
    // generator and the elements are ordered by it.
    template <class T>
    static std::vector<T> Shuffle(std::span<const T> sequence) {
        std::vector<std::pair<uint32_t, size_t>> keys;
        keys.reserve(sequence.size());
        for (size_t i = 0; i < sequence.size(); ++i) keys.emplace_back(Engine::Random::Next(), i);
        std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<T> out;
        out.reserve(sequence.size());
        for (const auto& k : keys) out.push_back(sequence[k.second]);
        return out;
    }
    template <class T>
    static std::vector<T> Shuffle(const std::vector<T>& sequence) { return Shuffle(std::span<const T>(sequence)); }

    // The first `count` elements of a shuffle (all of them when there are fewer).
    template <class T>
    static std::vector<T> PickRandom(const std::vector<T>& sequence, int count) {
        std::vector<T> out = Shuffle(sequence);
        if (count < 0) count = 0;
        if (out.size() > static_cast<size_t>(count)) out.resize(static_cast<size_t>(count));
        return out;
    }

    // One random element. An empty sequence is a caller error: it is logged and gives T{}.
    template <class T>
    static T PickRandom(const std::vector<T>& sequence) {
        if (sequence.empty()) {
            Engine::Log::Error("PickRandom was asked for an element of an empty sequence");
            return T{};
        }
        return PickRandom(sequence, 1).front();
    }

    static Engine::Vector3 ProjectOnXZ(Engine::Vector3 vector, float planeHeight) {
        vector.y = planeHeight;
        return vector;
    }

    // Waits `time` seconds of scaled game time, then calls `action` if it is set.
    static Engine::Routine WaitAndDo(float time, std::function<void()> action);
};

}  // namespace Content::Scripts
