#pragma once

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ValueTweenNode.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace Engine {

// Owns and plays the tweens of a world. Tweens advance once per frame after LateUpdate, by the
// scaled frame time (or the real one for tweens set to unscaled time); a tween created during a
// frame already advances in that frame. A tween bound to an object dies with it, and every tween
// of a scene (bound to one of its objects, or unbound and created while it was loaded) dies when
// the scene is switched. Tweens created by tween callbacks start advancing in the next frame.
class TweenSystem final : public WorldSystem {
public:
    explicit TweenSystem(World& world) : world(world) {}
    ~TweenSystem() override;

    int Order() const override { return -100; }
    void PostLateUpdate() override;
    void SceneLoaded(Scene& scene) override;

    // A value through a getter and a setter, from what the getter returns when the tween starts
    // playing to `end`: float, Vector3, Quaternion (shortest way) or Color.
    template <class Get, class Set, class T>
    Tween To(Get&& getter, Set&& setter, const T& end, float duration) {
        static_assert(std::is_same_v<T, float> || std::is_same_v<T, Vector3> || std::is_same_v<T, Quaternion> ||
                          std::is_same_v<T, Color>,
                      "tweens animate float, Vector3, Quaternion or Color values");
        std::function<T()> get(std::forward<Get>(getter));
        std::function<void(const T&)> set(std::forward<Set>(setter));
        if (!get || !set) return MissingAccessor();
        return Add(std::make_shared<TweenInternal::ValueTweenNode<T>>(std::move(get), std::move(set), end), duration);
    }
    // A driven value from `from` to `to`, handed to `onUpdate` at every step.
    Tween Float(float from, float to, float duration, std::function<void(float)> onUpdate);
    Sequence CreateSequence();

    // Takes a tween made by a shortcut; a negative or invalid duration is logged and becomes 0.
    Tween Add(std::shared_ptr<TweenInternal::TweenNode> node, float duration);

    // Kills (or completes) every tween bound to the object; returns how many.
    int Kill(const GameObject* target, bool complete = false);
    // Only those of its tweens that drive one of `channels`; the others play on.
    int Kill(const GameObject* target, TweenChannel channels, bool complete = false);
    // Kills every tween without callbacks.
    void KillEverything();
    // Tweens that are alive, sequences counted once with what they hold.
    size_t ActiveCount() const;

private:
    static Tween MissingAccessor();
    void KillStale(int keepSceneHandle);

    World& world;
    bool updating = false;
    std::vector<std::shared_ptr<TweenInternal::TweenNode>> tweens;
};

}  // namespace Engine
