/*
 * Turns calls on a weak handle into changes of the node behind it. Each call first resolves the
 * node, and an expired or dead one makes it a no-op. Setters write fields that the node reads when
 * it next plays, while Pause, Play, Kill and Complete go through Controllable, which refuses
 * tweens held by a sequence. Kill and Complete also keep the node alive while its callbacks run.
 */
#include "engine/tween/Tween.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <cmath>

namespace Engine {

TweenInternal::TweenNode* Tween::Node() const {
    auto p = node.lock();
    // A dead node may stay in the system's list until the next cleanup, so a successful lock is
    // not enough.
    return p && !p->dead ? p.get() : nullptr;
}

TweenInternal::TweenNode* Tween::Controllable(const char* operation) const {
    TweenInternal::TweenNode* n = Node();
    if (n && n->parent) {
        Log::Error("Tween {}: the tween belongs to a sequence; control the sequence instead", operation);
        return nullptr;
    }
    return n;
}

bool Tween::IsActive() const { return Node() != nullptr; }

bool Tween::IsPlaying() const {
    auto* n = Node();
    return n && !n->paused;
}

bool Tween::IsInSequence() const {
    auto* n = Node();
    return n && n->parent;
}

float Tween::Duration(bool includeLoopsAndDelay) const {
    auto* n = Node();
    if (!n) return 0.0f;
    // An endless tween reports infinity here.
    return includeLoopsAndDelay ? static_cast<float>(n->FullDuration()) : n->duration;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto* n = Node()) n->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    auto* n = Node();
    if (!n) return *this;
    // During the delay started is still false, but time has already been counted against it, so
    // the position is tested as well.
    if (n->started || n->position > 0.0) {
        Log::Warning("Tween SetDelay: the tween is already playing; the delay is left as it was");
        return *this;
    }
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        Log::Warning("Tween SetDelay: {} is not a valid delay; using 0", seconds);
        seconds = 0.0f;
    }
    n->delay = seconds;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    auto* n = Node();
    if (!n) return *this;
    if (loops == 0 || loops < -1) {
        Log::Warning("Tween SetLoops: {} is not a loop count (-1 is forever); playing once", loops);
        loops = 1;
    }
    // Same rule as on insertion, for a loop count set after the tween was placed. Finite counts
    // are accepted, and the sequence measures them again when it starts.
    if (loops < 0 && n->parent) {
        Log::Warning("Tween SetLoops: a tween inside a sequence cannot loop forever; playing once");
        loops = 1;
    }
    if (type != LoopType::Restart && n->IsSequence()) {
        Log::Warning("Tween SetLoops: a sequence loops by restarting only");
        type = LoopType::Restart;
    }
    n->loops = loops;
    n->loopType = type;
    return *this;
}

Tween& Tween::SetRelative(bool isRelative) {
    auto* n = Node();
    if (!n) return *this;
    // Unlike SetDelay, this is still allowed during the delay, because the start values are not
    // captured until it is over.
    if (n->started) {
        Log::Warning("Tween SetRelative: the tween is already playing; its end value is left as it was");
        return *this;
    }
    n->relative = isRelative;
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    if (auto* n = Node()) n->unscaledTime = unscaledTime;
    return *this;
}

Tween& Tween::SetLink(GameObject* target) {
    auto* n = Node();
    if (!n) return *this;
    if (!target) {
        Log::Error("Tween SetLink: no object to bind the tween to; the binding is left as it was");
        return *this;
    }
    n->link = Ref<GameObject>(target);
    // A separate flag, because an empty link alone could not tell a destroyed object from a tween
    // that was never bound.
    n->linked = true;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (auto* n = Node()) n->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto* n = Node()) n->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto* n = Node()) n->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (auto* n = Node()) n->onKill = std::move(callback);
    return *this;
}

void Tween::Pause() {
    if (auto* n = Controllable("Pause")) n->paused = true;
}

void Tween::Play() {
    if (auto* n = Controllable("Play")) n->paused = false;
}

void Tween::Kill(bool complete) {
    if (complete) {
        // Complete makes its own check, so a tween in a sequence logs one error, not two.
        Complete();
        return;
    }
    if (!Controllable("Kill")) return;
    // OnKill may lead to the system dropping its reference; this one keeps the node valid until
    // Die returns.
    auto keep = Shared();
    keep->Die(true);
}

void Tween::Complete() {
    if (!Controllable("Complete")) return;
    auto keep = Shared();
    // Asked again by one of its own callbacks while it is completing: the first call finishes it.
    if (keep->finishing) return;
    if (!keep->LinkAlive()) {
        // Its object is gone: nothing left to move to the end.
        keep->Die(false);
        return;
    }
    // Does nothing if the tween has already completed, so calling Complete from OnComplete does
    // not fire that callback twice; Die then fires OnKill.
    keep->Finish();
    keep->Die(true);
}

}  // namespace Engine
