#pragma once

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>

namespace Engine {

class GameObject;

// How a looping tween starts its next loop: from the start again, back and forth, or onward from
// where the last loop ended (each loop adds the full change once more).
enum class LoopType { Restart, Yoyo, Incremental };

// What a tween drives, so that some tweens of an object can be stopped and the others left to
// run: an item handed to another stack mid-pop gets a new move but keeps growing to its size.
// Transform shortcuts set it (moves and jumps: Position; rotations and LookAt: Rotation; Scale and
// PunchScale: Scale); value tweens and sequences are Other. Combine with |.
enum class TweenChannel : uint8_t { Position = 1, Rotation = 2, Scale = 4, Other = 8, All = 15 };

constexpr TweenChannel operator|(TweenChannel a, TweenChannel b) {
    return static_cast<TweenChannel>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
// True when `channels` includes `channel`.
constexpr bool Includes(TweenChannel channels, TweenChannel channel) {
    return (static_cast<uint8_t>(channels) & static_cast<uint8_t>(channel)) != 0;
}

namespace TweenInternal {

class SequenceNode;

// A tween as the tween system holds it. Game code never sees this: it keeps a Tween handle,
// which stays safe to use after the tween is gone.
class TweenNode {
public:
    TweenNode() = default;
    virtual ~TweenNode() = default;
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;

    // Settings.
    float duration = 0.0f;
    float delay = 0.0f;
    int loops = 1;  // -1 loops forever
    LoopType loopType = LoopType::Restart;
    Ease ease = DefaultEase;
    bool unscaledTime = false;
    bool relative = false;  // the end value is an offset from the start value
    bool linked = false;
    TweenChannel channel = TweenChannel::Other;
    Ref<GameObject> link;
    int sceneHandle = 0;  // scene that was active when it was created
    std::function<void()> onStart, onUpdate, onComplete, onKill;

    // State.
    double position = 0.0;  // seconds played, delay included (its sequence's clock when inside one)
    int loopIndex = 0;
    bool started = false;    // start values captured
    bool completed = false;  // OnComplete fired
    bool dead = false;
    bool paused = false;
    bool atStart = false;    // rewound to its start values by its sequence
    bool finishing = false;  // inside Finish(): a callback asking again is ignored
    SequenceNode* parent = nullptr;

    // Delay plus every loop; infinity for a tween that loops forever.
    double FullDuration() const;
    bool LinkAlive() const;

    // Plays to `newPosition` seconds: captures the start values once the delay is over, applies
    // the value, fires OnUpdate, and OnComplete when the end is reached.
    void Goto(double newPosition);
    // Jumps to the end (the end of the current loop for an endless tween) and fires OnComplete once.
    void Finish();
    // Back to the start values, ready to play again (a looping sequence replays its tweens).
    virtual void Rewind();
    // Gone: no more updates or callbacks. The system drops it at its next update.
    virtual void MarkDead() { dead = true; }
    virtual bool IsSequence() const { return false; }
    // Leaves the system, firing OnKill when asked.
    void Die(bool fireOnKill);

protected:
    // Reads the start values; runs once, when the tween starts playing after its delay.
    virtual void Capture() {}
    // Applies the state `timeInLoop` seconds into loop `loop`.
    virtual void ApplyLoop(int loop, double timeInLoop);
    // Value tweens: `eased` progress 0..1 (beyond for the Back curves), the un-eased `linear` one,
    // and the number of loops an incremental tween already added.
    virtual void Evaluate(float /*eased*/, float /*linear*/, int /*increments*/) {}

private:
    bool Begin();
    void FinishAt(int loop);
};

}  // namespace TweenInternal
}  // namespace Engine
