/*
 * Carries one tween through its life: Goto turns a position into a loop and a time within it,
 * ApplyLoop turns those into eased progress, and Evaluate applies it. Begin captures the start
 * values on the first step past the delay. User callbacks may kill or complete the node, so its
 * state is tested again after them.
 */
#include "engine/tween/TweenNode.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::TweenInternal {
namespace {
// Absorbs float noise of frame deltas that add up to a duration (60 x 1/60 s is one second).
constexpr double TimeEpsilon = 1e-6;
// Bounds the loop index before its conversion to int, which is undefined for values out of range.
constexpr double MaxLoopIndex = 1e9;
}  // namespace

double TweenNode::FullDuration() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    // The delay counts once: delay 1, duration 2 and 3 loops make 7.
    return static_cast<double>(delay) + static_cast<double>(duration) * loops;
}

bool TweenNode::LinkAlive() const { return !linked || static_cast<bool>(link); }

bool TweenNode::Begin() {
    if (started) return true;
    // Set before Capture and OnStart, so a callback that re-enters does not capture again.
    started = true;
    Capture();
    if (dead) return false;
    if (onStart) onStart();
    return !dead;
}

void TweenNode::Goto(double newPosition) {
    position = newPosition;
    if (dead || !LinkAlive()) return;
    if (newPosition + TimeEpsilon < delay) return;
    if (!Begin()) return;
    atStart = false;
    const double local = std::max(0.0, newPosition - delay);
    const double d = duration;
    // A finite tween of zero duration passes this test at once and finishes on its first step.
    if (loops >= 0 && local + TimeEpsilon >= d * loops) {
        FinishAt(loops - 1);
        return;
    }
    int loop = 0;
    double inLoop = local;
    if (d > 0.0) {
        // With a duration of 0.5, local time 1.2 is loop 2 at 0.2 s.
        loop = static_cast<int>(std::min(std::floor((local + TimeEpsilon) / d), MaxLoopIndex));
        inLoop = std::clamp(local - loop * d, 0.0, d);
    }
    loopIndex = loop;
    ApplyLoop(loop, inLoop);
    if (dead) return;
    if (onUpdate) onUpdate();
}

void TweenNode::FinishAt(int loop) {
    loopIndex = loop;
    ApplyLoop(loop, duration);
    if (dead) return;
    if (onUpdate) onUpdate();
    // OnUpdate may itself have completed the tween, and OnComplete must not fire twice.
    if (dead || completed) return;
    completed = true;
    if (onComplete) onComplete();
}

void TweenNode::Finish() {
    if (dead || completed || finishing || !LinkAlive()) return;
    finishing = true;
    if (Begin()) {
        atStart = false;
        const int loop = loops >= 0 ? loops - 1 : loopIndex;
        position = static_cast<double>(delay) + static_cast<double>(duration) * (loop + 1);
        FinishAt(loop);
    }
    finishing = false;
}

void TweenNode::Rewind() {
    if (started && !atStart && LinkAlive()) {
        ApplyLoop(0, 0.0);
        atStart = true;
    }
    // The delay will run again, but started stays set, so the original start values are kept.
    completed = false;
    loopIndex = 0;
    position = 0.0;
}

void TweenNode::Die(bool fireOnKill) {
    if (dead) return;
    // Marked first, so an OnKill that kills the tween again returns early.
    MarkDead();
    if (fireOnKill && onKill) onKill();
}

void TweenNode::ApplyLoop(int loop, double timeInLoop) {
    float t = duration > 0.0f ? static_cast<float>(timeInLoop / duration) : 1.0f;
    int increments = 0;
    // Odd loops run backwards: a quarter into loop 1 gives t = 0.75, which is then eased.
    if (loopType == LoopType::Yoyo && loop % 2 == 1)
        t = 1.0f - t;
    else if (loopType == LoopType::Incremental)
        increments = loop;
    Evaluate(EvaluateEase(ease, t), t, increments);
}

}  // namespace Engine::TweenInternal
