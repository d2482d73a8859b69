#pragma once

#include "engine/tween/TweenNode.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Engine::TweenInternal {

// A timeline of tweens and callbacks placed at times; it drives the tweens it holds.
class SequenceNode final : public TweenNode {
public:
    SequenceNode() { ease = Ease::Linear; }

    // Places a tween at `atTime` seconds. Refused with an error line (false) when the tween cannot
    // be taken: gone, already playing, already in a sequence, or this sequence itself.
    bool Insert(double atTime, const std::shared_ptr<TweenNode>& tween, std::string_view operation);
    bool InsertCallback(double atTime, std::function<void()> callback);
    // End of the timeline so far, and where the last placed entry starts (Join places there).
    double End() const { return duration; }
    double LastStart() const { return lastStart; }
    void ExtendBy(double seconds) { duration = static_cast<float>(duration + seconds); }
    void ShiftBy(double seconds);
    // Entries cannot be added once the sequence has started playing.
    bool CanChange(std::string_view operation) const;

    bool IsSequence() const override { return true; }
    void Rewind() override;
    void MarkDead() override;

protected:
    void Capture() override;
    void ApplyLoop(int loop, double timeInLoop) override;

private:
    struct Entry {
        double start = 0.0;
        std::shared_ptr<TweenNode> tween;
        std::function<void()> callback;
        bool fired = false;
    };

    void PlayTo(double time);
    void RewindEntries();

    std::vector<Entry> entries;
    double lastStart = 0.0;
    int playedLoop = 0;
};

}  // namespace Engine::TweenInternal
