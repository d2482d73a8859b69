#pragma once

#include "engine/physics/AabbTree.h"
#include "engine/physics/ColliderProxy.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace Engine::PhysicsInternal {

// The broad phase: which colliders' bounds meet a box or a segment. Colliders that stand still
// (the reef, the cafe), colliders of dynamic bodies (swimmers) and other colliders that move
// (kinematic bodies, anything moved lately) are kept in separate trees: the still one is rebuilt
// only when its members change, the others are refitted to their members every sync and rebuilt
// only once refitting has left them loose. A body's sweep passes through swimmers, so it may
// leave their tree out. Candidates come oldest first, so every query and trigger sees colliders in
// creation order.
class ColliderTrees {
public:
    // `proxies`: the enabled colliders, in any order, gathered from when a tree gains members.
    explicit ColliderTrees(const std::vector<std::unique_ptr<ColliderProxy>>& proxies) : proxies(proxies) {}

    // A proxy starts taking part (after its first sync), or stops.
    void Join(ColliderProxy& p, uint64_t step);
    void Leave(ColliderProxy& p);
    // The proxy gained a rigid body: it will move, so it leaves the still tree from now on.
    void StartsMoving(ColliderProxy& p);
    // Whether the proxy is carried by a dynamic body the system steps.
    void SetSwimmer(ColliderProxy& p, bool swimmer);
    // The proxy's bounds changed: it moved, or only its shape changed (a resize in place).
    void BoundsChanged(ColliderProxy& p, bool moved, uint64_t step);
    // Colliders without a body that have not moved for a while go back to the still tree.
    void Settle(uint64_t step);

    // Colliders whose bounds meet `box` and pass `accept`, oldest first; with `passSwimmers`,
    // only for a caller whose `accept` refuses every swimmer anyway, swimmers are not looked at.
    // The list is reused by the next query.
    template <class Accept>
    std::vector<ColliderProxy*>& Candidates(const Aabb& box, Accept&& accept, bool passSwimmers = false) {
        Prepare();
        candidates.clear();
        auto visit = [&](const QuerySet& set) {
            set.tree.Query(box, [&](uint32_t i) {
                ColliderProxy* p = set.members[i];
                if (p && accept(*p)) candidates.push_back(p);
            });
        };
        visit(still);
        visit(moving);
        if (!passSwimmers) visit(swimming);
        SortBySerial(candidates);
        return candidates;
    }

    // Colliders whose bounds the segment from `origin` along the unit `direction` over `length`
    // touches and that pass `accept`, oldest first.
    template <class Accept>
    std::vector<ColliderProxy*>& SegmentCandidates(const Vector3& origin, const Vector3& direction, float length,
                                                   Accept&& accept) {
        Prepare();
        candidates.clear();
        auto visit = [&](const QuerySet& set) {
            set.tree.QuerySegment(origin, direction, length, [&](uint32_t i) {
                ColliderProxy* p = set.members[i];
                if (p && accept(*p)) candidates.push_back(p);
            });
        };
        visit(still);
        visit(moving);
        visit(swimming);
        SortBySerial(candidates);
        return candidates;
    }

    // Counts the changes to the still tree: who is in it, their bounds, its build. What a box met
    // in it stays right while this count holds.
    uint64_t StillVersion() {
        Prepare();
        return still.version;
    }
    // Still colliders whose bounds meet `box`, unfiltered, in no particular order.
    template <class Visit>
    void StillOverlaps(const Aabb& box, Visit&& visit) {
        Prepare();
        still.tree.Query(box, [&](uint32_t i) {
            if (ColliderProxy* p = still.members[i]) visit(p);
        });
    }
    // Moving colliders whose bounds meet `box` and that pass `accept`, appended to `out` unsorted.
    template <class Accept>
    void MovingCandidates(const Aabb& box, Accept&& accept, std::vector<ColliderProxy*>& out) {
        Prepare();
        for (const QuerySet* set : {&moving, &swimming})
            set->tree.Query(box, [&](uint32_t i) {
                ColliderProxy* p = set->members[i];
                if (p && accept(*p)) out.push_back(p);
            });
    }
    static void SortBySerial(std::vector<ColliderProxy*>& list) {
        std::sort(list.begin(), list.end(), [](const ColliderProxy* a, const ColliderProxy* b) { return a->serial < b->serial; });
    }

private:
    struct QuerySet {
        AabbTree tree;
        std::vector<ColliderProxy*> members;  // by slot; null once removed
        std::vector<Aabb> boxes;
        size_t removed = 0;
        bool stale = true;
        // New members arrived: the next rebuild gathers them from all colliders.
        bool grown = true;
        // Bumped by every rebuild, leaving member and refitted box.
        uint64_t version = 0;
    };

    // Summed node surface, relative to the fresh build, past which a refitted tree is rebuilt.
    static constexpr float MaxLooseness = 1.5f;

    // Brings both trees up to date with their members; every query starts here.
    void Prepare() {
        if (still.stale) Rebuild(still);
        if (moving.stale) Rebuild(moving);
        if (swimming.stale) Rebuild(swimming);
    }
    void Rebuild(QuerySet& set);
    QuerySet& SetOf(const ColliderProxy& p) { return !p.moving ? still : p.swimmer ? swimming : moving; }
    static void Grow(QuerySet& set) { set.stale = set.grown = true; }

    const std::vector<std::unique_ptr<ColliderProxy>>& proxies;
    QuerySet still;
    QuerySet moving;
    QuerySet swimming;
    std::vector<ColliderProxy*> candidates;
};

}  // namespace Engine::PhysicsInternal
