/*
 * Owns the tweens and advances them once per PostLateUpdate. Killing only marks a node dead;
 * erasing happens separately, after the update pass or at once when none is running. Tweens placed
 * in a sequence leave the list as well, since the sequence then owns and drives them. The updating
 * flag keeps the list from shrinking under the loop when a callback loads a scene or kills
 * everything.
 */
#include "engine/tween/TweenSystem.h"

#include "engine/core/Log.h"
#include "engine/tween/SequenceNode.h"

#include <algorithm>
#include <cmath>

namespace Engine {

TweenSystem::~TweenSystem() {
    // Sequences or callers may still share a node, so it is marked dead rather than just released;
    // no OnKill fires.
    for (auto& t : tweens) t->MarkDead();
}

Tween TweenSystem::Add(std::shared_ptr<TweenInternal::TweenNode> node, float duration) {
    if (!node) return {};
    if (!std::isfinite(duration) || duration < 0.0f) {
        Log::Warning("Tween: {} is not a valid duration; using 0", duration);
        duration = 0.0f;
    }
    node->duration = duration;
    // Without an active scene the handle is 0, which KillStale spares unless the tween is linked.
    node->sceneHandle = world.ActiveScene() ? world.ActiveScene()->Handle() : 0;
    tweens.push_back(node);
    return Tween(std::weak_ptr<TweenInternal::TweenNode>(node));
}

Tween TweenSystem::MissingAccessor() {
    Log::Error("Tween: a getter and a setter are needed; no tween was made");
    return {};
}

Tween TweenSystem::Float(float from, float to, float duration, std::function<void(float)> onUpdate) {
    auto setter = [f = std::move(onUpdate)](const float& v) {
        if (f) f(v);
    };
    return Add(std::make_shared<TweenInternal::ValueTweenNode<float>>(from, to, std::move(setter)), duration);
}

Sequence TweenSystem::CreateSequence() {
    auto node = std::make_shared<TweenInternal::SequenceNode>();
    // The duration starts at 0 and grows as entries are placed. The list keeps the node alive, as
    // the returned handle is weak.
    Add(node, 0.0f);
    return Sequence(node);
}

void TweenSystem::PostLateUpdate() {
    const TimeState& time = world.GetTime();
    const double scaled = time.deltaTime;
    const double unscaled = time.unscaledDeltaTime;
    // Index loop over the tweens present now: callbacks may create tweens (they start next frame).
    const size_t n = tweens.size();
    bool anyGone = false;
    updating = true;
    for (size_t i = 0; i < n && i < tweens.size(); ++i) {
        // A raw pointer is enough: new tweens may move the list's storage but not the nodes, and
        // nothing is erased while updating is set.
        TweenInternal::TweenNode* t = tweens[i].get();
        if (t->dead || t->parent) {
            anyGone = true;
            continue;
        }
        // Tested before the pause, so a paused tween whose object is gone is still dropped.
        if (!t->LinkAlive()) {
            t->Die(false);
            anyGone = true;
            continue;
        }
        if (t->paused) continue;
        t->Goto(t->position + (t->unscaledTime ? unscaled : scaled));
        // OnKill follows OnComplete here; a tween killed by its own callback is already dead and
        // is skipped.
        if (t->completed && !t->dead) t->Die(true);
        anyGone = anyGone || t->dead;
    }
    updating = false;
    // Erasing keeps the capacity: no allocation in steady play.
    (void)anyGone;
    std::erase_if(tweens, [](const auto& t) { return t->dead || t->parent; });
}

void TweenSystem::SceneLoaded(Scene& scene) { KillStale(scene.Handle()); }

void TweenSystem::KillStale(int keepSceneHandle) {
    for (auto& t : tweens) {
        if (t->dead || t->parent) continue;
        int handle = t->sceneHandle;
        // A linked tween follows its object's present scene, not the one it was created in; -1
        // marks an object that is gone.
        if (t->linked) handle = t->link ? t->link->SceneHandle() : -1;
        // Scene 0 is the application's own: objects kept across scenes.
        if (handle != 0 && handle != keepSceneHandle) t->MarkDead();
    }
    // During an update pass, the erase at the end of PostLateUpdate does this instead.
    if (!updating) std::erase_if(tweens, [](const auto& t) { return t->dead || t->parent; });
}

int TweenSystem::Kill(const GameObject* target, bool complete) { return Kill(target, TweenChannel::All, complete); }

int TweenSystem::Kill(const GameObject* target, TweenChannel channels, bool complete) {
    if (!target) return 0;
    int count = 0;
    const size_t n = tweens.size();
    // Tweens added by callbacks are not visited, and the size is read again because a callback may
    // empty the list.
    for (size_t i = 0; i < n && i < tweens.size(); ++i) {
        auto t = tweens[i];  // a completion callback may add tweens and move the list
        if (t->dead || t->parent || !t->linked || t->link.Get() != target) continue;
        if (!Includes(channels, t->channel)) continue;
        ++count;
        // Finish leaves the node alive, so Die must follow; it does nothing if a callback has
        // already killed the tween.
        if (complete) t->Finish();
        t->Die(true);
    }
    return count;
}

// Fires no callbacks, unlike the Kill overloads.
void TweenSystem::KillEverything() {
    for (auto& t : tweens) t->MarkDead();
    if (!updating) tweens.clear();
}

size_t TweenSystem::ActiveCount() const {
    // Paused and delayed tweens count. Dead or sequenced ones may still be in the list, so its
    // size would be too high.
    return static_cast<size_t>(
        std::count_if(tweens.begin(), tweens.end(), [](const auto& t) { return !t->dead && !t->parent; }));
}

}  // namespace Engine
