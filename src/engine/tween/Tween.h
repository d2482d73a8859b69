#pragma once

#include "engine/tween/TweenNode.h"

#include <functional>
#include <memory>

namespace Engine {

class GameObject;

// A handle to a tween. The tween system owns the tween; the handle only refers to it, so keeping
// one after the tween finished or was killed is safe: IsActive() is then false and every call is
// a no-op. Setters return the handle for chaining:
//
//   Tweens::Scale(item, 1.0f, 0.25f).SetEase(Ease::OutBack).OnComplete([&] { ... });
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenInternal::TweenNode> node) : node(std::move(node)) {}

    // Not yet completed, killed or dropped with its object.
    bool IsActive() const;
    // Active and not paused (also true while it waits for its delay).
    bool IsPlaying() const;
    // Driven by a sequence (the sequence decides when it plays, completes or dies).
    bool IsInSequence() const;
    explicit operator bool() const { return IsActive(); }

    // Seconds of one loop, or of every loop and the delay too.
    float Duration(bool includeLoopsAndDelay = false) const;

    Tween& SetEase(Ease ease);
    // Seconds before it starts playing; only before it started.
    Tween& SetDelay(float seconds);
    // Number of plays, -1 for forever. Sequences loop by restarting only.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value is an offset from the start value (a rotation: turned further by it); only
    // before it started.
    Tween& SetRelative(bool isRelative = true);
    // Real time: plays on at its pace whatever the time scale.
    Tween& SetUpdate(bool unscaledTime);
    // Binds the tween to an object: it dies, without callbacks, when the object is destroyed, and
    // it lives as long as the object's scene.
    Tween& SetLink(GameObject* target);
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    // After completion or Kill(); not when it dies with its object.
    Tween& OnKill(std::function<void()> callback);

    void Pause();
    void Play();
    // Stops it where it is (complete = true: as Complete()).
    void Kill(bool complete = false);
    // Jumps to the end value, fires OnComplete exactly once, and the tween is gone.
    void Complete();

    friend bool operator==(const Tween& a, const Tween& b) { return a.Node() == b.Node(); }

protected:
    friend class Sequence;
    TweenInternal::TweenNode* Node() const;
    // The node when the handle may still act on it; an error line for a tween inside a sequence.
    TweenInternal::TweenNode* Controllable(const char* operation) const;
    std::shared_ptr<TweenInternal::TweenNode> Shared() const { return node.lock(); }

private:
    std::weak_ptr<TweenInternal::TweenNode> node;
};

}  // namespace Engine
