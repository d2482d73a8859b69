/*
 * Builds timelines through a handle. Each builder call asks Timeline for the node, which gives
 * null when the sequence is gone or may no longer change, and then forwards to that node. The
 * handle is returned either way, so a chain carries on past a refused step.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"
#include "engine/tween/SequenceNode.h"

#include <cmath>

namespace Engine {
namespace {
// Negative, infinite and NaN intervals become 0, so an interval can only lengthen the timeline.
float ValidInterval(float seconds, const char* operation) {
    if (std::isfinite(seconds) && seconds >= 0.0f) return seconds;
    Log::Warning("Sequence {}: {} is not a valid interval; using 0", operation, seconds);
    return 0.0f;
}
}  // namespace

// The base handle refers to the same node, so every Tween operation works on the sequence.
Sequence::Sequence(const std::shared_ptr<TweenInternal::SequenceNode>& node)
    : Tween(std::weak_ptr<TweenInternal::TweenNode>(node)), sequence(node) {}

TweenInternal::SequenceNode* Sequence::Timeline(const char* operation) const {
    auto p = sequence.lock();
    if (!p || !p->CanChange(operation)) return nullptr;
    // The lock ends on return, so the pointer is for immediate use only and must not be stored.
    return p.get();
}

std::shared_ptr<TweenInternal::TweenNode> Sequence::NodeOf(const Tween& tween) { return tween.Shared(); }

Sequence& Sequence::Append(const Tween& tween) {
    if (auto* s = Timeline("Append")) s->Insert(s->End(), NodeOf(tween), "Append");
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    // After appending tweens of 2 s and 1 s, the last start is 2, so a joined tween also starts at
    // 2.
    if (auto* s = Timeline("Join")) s->Insert(s->LastStart(), NodeOf(tween), "Join");
    return *this;
}

Sequence& Sequence::Insert(float atTime, const Tween& tween) {
    if (auto* s = Timeline("Insert")) s->Insert(atTime, NodeOf(tween), "Insert");
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* s = Timeline("PrependInterval")) s->ShiftBy(ValidInterval(seconds, "PrependInterval"));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* s = Timeline("AppendInterval")) s->ExtendBy(ValidInterval(seconds, "AppendInterval"));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto* s = Timeline("AppendCallback")) s->InsertCallback(s->End(), std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> callback) {
    if (auto* s = Timeline("InsertCallback")) s->InsertCallback(atTime, std::move(callback));
    return *this;
}

}  // namespace Engine
