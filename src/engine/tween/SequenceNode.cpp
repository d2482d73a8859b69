/*
 * Holds a timeline and plays it by moving each held tween to its own local time. Building fills
 * the entries and grows the duration; the first step past the delay runs Capture, which fixes the
 * end and the order. From then on ApplyLoop drives PlayTo, with RewindEntries between loops.
 * Callbacks can kill the sequence at many points, so dead is checked again after each one.
 */
#include "engine/tween/SequenceNode.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace Engine::TweenInternal {
namespace {
constexpr double TimeEpsilon = 1e-6;
}

bool SequenceNode::CanChange(std::string_view operation) const {
    if (dead) {
        Log::Error("Sequence {}: the sequence is no longer active", operation);
        return false;
    }
    // The position covers the sequence's own delay, when time already runs but started is still
    // false.
    if (started || position > 0.0) {
        Log::Error("Sequence {}: the sequence is already playing; build it before it starts", operation);
        return false;
    }
    return true;
}

bool SequenceNode::Insert(double atTime, const std::shared_ptr<TweenNode>& tween, std::string_view operation) {
    if (!CanChange(operation)) return false;
    if (!tween || tween->dead) {
        Log::Error("Sequence {}: the tween is no longer active", operation);
        return false;
    }
    // Walking up the parents also refuses an outer sequence that holds this one, which would make
    // the nesting circular.
    for (const TweenNode* p = this; p; p = p->parent) {
        if (p == tween.get()) {
            Log::Error("Sequence {}: a sequence cannot contain itself", operation);
            return false;
        }
    }
    if (tween->parent) {
        Log::Error("Sequence {}: the tween already belongs to a sequence", operation);
        return false;
    }
    if (tween->started || tween->position > 0.0) {
        Log::Error("Sequence {}: the tween is already playing", operation);
        return false;
    }
    // An endless tween has an infinite full duration, so the timeline would have no end.
    if (tween->loops < 0) {
        Log::Warning("Sequence {}: a tween inside a sequence cannot loop forever; it plays once", operation);
        tween->loops = 1;
    }
    if (!std::isfinite(atTime) || atTime < 0.0) {
        Log::Warning("Sequence {}: time {} is not a valid place; using 0", operation, atTime);
        atTime = 0.0;
    }
    // The parent pointer hands the tween over: the system stops driving it and drops it from its
    // list, and the entry's shared pointer keeps it alive. A pause is cleared because Play is
    // refused for held tweens.
    tween->parent = this;
    tween->paused = false;
    entries.push_back({atTime, tween, {}, false});
    lastStart = atTime;
    // The end never moves back: a 1 s tween placed at 1 in a 3 s timeline leaves it at 3.
    duration = static_cast<float>(std::max<double>(duration, atTime + tween->FullDuration()));
    return true;
}

bool SequenceNode::InsertCallback(double atTime, std::function<void()> callback) {
    if (!CanChange("callback")) return false;
    if (!std::isfinite(atTime) || atTime < 0.0) atTime = 0.0;
    entries.push_back({atTime, nullptr, std::move(callback), false});
    lastStart = atTime;
    duration = static_cast<float>(std::max<double>(duration, atTime));
    return true;
}

// Entries, last start and end move together, so a tween at 0 to 2 shifted by 1 plays from 1 to 3
// and a later Join still lines up with it.
void SequenceNode::ShiftBy(double seconds) {
    for (auto& e : entries) e.start += seconds;
    lastStart += seconds;
    ExtendBy(seconds);
}

void SequenceNode::Capture() {
    // Settings of the held tweens may have changed after they were placed.
    double end = duration;
    for (auto& e : entries)
        if (e.tween) end = std::max(end, e.start + e.tween->FullDuration());
    duration = static_cast<float>(end);
    // The sort is stable, so entries with equal start times play in the order they were placed.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.start < b.start; });
    if (loops < 0 && duration <= 0.0f) {
        Log::Warning("An empty sequence cannot loop forever; it plays once");
        loops = 1;
    }
}

void SequenceNode::ApplyLoop(int loop, double timeInLoop) {
    // A long frame may cross several loops. Each is played to its end and rewound, so going from
    // loop 0 to loop 2 fires the callbacks of both finished passes.
    while (playedLoop < loop) {
        PlayTo(duration);
        if (dead) return;
        RewindEntries();
        ++playedLoop;
    }
    double time = timeInLoop;
    // The ease bends the clock of the whole timeline; the clamp keeps overshooting curves within
    // it.
    if (duration > 0.0f) time = std::clamp<double>(EvaluateEase(ease, static_cast<float>(timeInLoop / duration)), 0.0, 1.0) * duration;
    if (timeInLoop >= duration) time = duration;
    PlayTo(time);
}

void SequenceNode::PlayTo(double time) {
    for (size_t i = 0; i < entries.size(); ++i) {
        Entry& e = entries[i];
        if (time + TimeEpsilon < e.start) continue;
        if (e.callback) {
            if (!e.fired) {
                // Set before the call, so a callback that completes the sequence does not fire
                // itself again.
                e.fired = true;
                e.callback();
                if (dead) return;
            }
            continue;
        }
        TweenNode& t = *e.tween;
        if (t.dead || t.completed) continue;
        if (!t.LinkAlive()) {
            // Its object is gone: the rest of the timeline plays on without it.
            t.MarkDead();
            continue;
        }
        t.Goto(time - e.start);
        if (dead) return;
    }
}

void SequenceNode::RewindEntries() {
    // Backwards, so that when several tweens drive one value, the earliest writes its start value
    // last. For moves 0 to 5 and 5 to 9, this restores 5 and then 0.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (it->callback)
            it->fired = false;
        else if (!it->tween->dead)
            it->tween->Rewind();
    }
}

void SequenceNode::Rewind() {
    if (started) RewindEntries();
    playedLoop = 0;
    completed = false;
    loopIndex = 0;
    position = 0.0;
}

// Held tweens die too, nested sequences included, without their OnKill.
void SequenceNode::MarkDead() {
    dead = true;
    for (auto& e : entries)
        if (e.tween) e.tween->MarkDead();
}

}  // namespace Engine::TweenInternal
