#pragma once

#include "engine/core/Math.h"
#include "engine/tween/TweenNode.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace Engine::TweenInternal {

// Tweens one value (float, vector, colour or rotation) from its start to an end value through a
// getter and a setter. Rotations take the shortest way.
template <class T>
class ValueTweenNode final : public TweenNode {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    // Starts from whatever the getter returns when the tween starts playing.
    ValueTweenNode(Getter getter, Setter setter, const T& end)
        : getter(std::move(getter)), setter(std::move(setter)), from(end), to(end) {}
    // Starts from a fixed value (a driven value).
    ValueTweenNode(const T& start, const T& end, Setter setter)
        : setter(std::move(setter)), from(start), to(end) {}

protected:
    void Capture() override {
        if (getter) from = getter();
        if (relative) {
            if constexpr (std::is_same_v<T, Quaternion>)
                to = from * to;
            else
                to = from + to;
        }
    }

    void Evaluate(float eased, float /*linear*/, int increments) override {
        if (!setter) return;
        if constexpr (std::is_same_v<T, Quaternion>) {
            Quaternion q = eased >= 1.0f ? to : eased <= 0.0f ? from : Math::SlerpUnclamped(from, to, eased);
            if (increments > 0) q = Power(to * glm::inverse(from), increments) * q;
            setter(q);
        } else {
            // Written so that progress 0 and 1 give the start and end values exactly.
            T v = from * (1.0f - eased) + to * eased;
            if (increments > 0) v += (to - from) * static_cast<float>(increments);
            setter(v);
        }
    }

private:
    static Quaternion Power(const Quaternion& q, int n) {
        float angle = glm::angle(q);
        if (angle < 1e-6f) return Math::Identity;
        return glm::angleAxis(angle * static_cast<float>(n), glm::axis(q));
    }

    Getter getter;
    Setter setter;
    T from;
    T to;
};

}  // namespace Engine::TweenInternal
