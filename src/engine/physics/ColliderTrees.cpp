#include "engine/physics/ColliderTrees.h"

namespace Engine::PhysicsInternal {

void ColliderTrees::Rebuild(QuerySet& set) {
    if (set.grown) {
        set.members.clear();
        for (auto& up : proxies)
            if (&SetOf(*up) == &set) set.members.push_back(up.get());
    } else {
        std::erase(set.members, nullptr);
    }
    set.boxes.clear();
    for (ColliderProxy* p : set.members) {
        p->slot = static_cast<uint32_t>(set.boxes.size());
        set.boxes.push_back(p->box);
    }
    set.tree.Build(set.boxes);
    ++set.version;
    set.removed = 0;
    set.stale = false;
    set.grown = false;
}

void ColliderTrees::Join(ColliderProxy& p, uint64_t step) {
    // While the still set waits for a rebuild anyway (a scene being built), newcomers without
    // a body join it at once; later ones start in the moving set and settle when they stay put.
    p.moving = p.body != nullptr || !still.stale;
    p.changedStep = step;
    Grow(SetOf(p));
}

void ColliderTrees::Leave(ColliderProxy& p) {
    QuerySet& set = SetOf(p);
    if (p.slot >= set.members.size() || set.members[p.slot] != &p) return;
    set.members[p.slot] = nullptr;
    ++set.version;
    // Removed members only cost a skipped candidate; rebuild once they pile up.
    if (++set.removed > set.members.size() / 4 + 8) set.stale = true;
}

void ColliderTrees::StartsMoving(ColliderProxy& p) {
    if (p.moving) return;
    Leave(p);
    p.moving = true;
    Grow(SetOf(p));
}

void ColliderTrees::SetSwimmer(ColliderProxy& p, bool swimmer) {
    if (p.swimmer == swimmer) return;
    // Only moving colliders are split by it.
    if (p.moving) Leave(p);
    p.swimmer = swimmer;
    if (p.moving) Grow(SetOf(p));
}

void ColliderTrees::BoundsChanged(ColliderProxy& p, bool moved, uint64_t step) {
    if (moved) p.changedStep = step;
    if (moved && !p.moving) {
        Leave(p);
        p.moving = true;
        Grow(SetOf(p));
        return;
    }
    QuerySet& set = SetOf(p);
    if (set.stale || p.slot >= set.members.size() || set.members[p.slot] != &p) return;
    set.tree.Update(p.slot, p.box);
    ++set.version;
    // Refitting keeps the tree as it was built, and its boxes grow loose as members wander apart:
    // start afresh once queries would open noticeably more nodes than after a build. Members that
    // only move about their places (fish in a school, a walking player) refit for good.
    if (set.tree.Looseness() > MaxLooseness) set.stale = true;
}

void ColliderTrees::Settle(uint64_t step) {
    constexpr uint64_t QuietSteps = 50;
    // Which set a collider sits in changes no answer, only the cost of finding it: a look now and
    // then is enough, and spares a walk over every moving collider each step.
    constexpr uint64_t LookEvery = 16;
    if (step % LookEvery != 0) return;
    bool any = false;
    for (ColliderProxy* p : moving.members)
        if (p && !p->body && step - p->changedStep > QuietSteps) {
            p->moving = false;
            any = true;
        }
    if (any) {
        Grow(still);
        // Settled ones leave the moving set.
        for (ColliderProxy*& p : moving.members)
            if (p && !p->moving) p = nullptr;
        moving.stale = true;
    }
}

}  // namespace Engine::PhysicsInternal
