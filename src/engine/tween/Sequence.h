#pragma once

#include "engine/tween/Tween.h"

#include <functional>
#include <memory>

namespace Engine {

namespace TweenInternal {
class SequenceNode;
}

// A handle to a sequence: a timeline of tweens and callbacks that it plays as one tween.
// Build it in the frame it is created, before it starts playing:
//
//   Sequence s = Tweens::CreateSequence();
//   s.Append(Tweens::Jump(coin, end, 2.0f, 1, 0.5f));
//   s.Join(Tweens::Scale(coin, 1.0f, 0.2f));
//   s.OnComplete([&] { pool.Release(coin); });
//
// Tweens placed in a sequence are driven by it: their own OnUpdate and OnComplete still fire.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const std::shared_ptr<TweenInternal::SequenceNode>& node);

    // After everything placed so far.
    Sequence& Append(const Tween& tween);
    // At the same time as the entry placed last.
    Sequence& Join(const Tween& tween);
    // At `atTime` seconds from the start of the sequence.
    Sequence& Insert(float atTime, const Tween& tween);
    // Pushes everything placed so far later by `seconds`.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atTime, std::function<void()> callback);

private:
    TweenInternal::SequenceNode* Timeline(const char* operation) const;
    static std::shared_ptr<TweenInternal::TweenNode> NodeOf(const Tween& tween);

    std::weak_ptr<TweenInternal::SequenceNode> sequence;
};

}  // namespace Engine
