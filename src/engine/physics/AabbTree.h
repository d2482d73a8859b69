#pragma once

#include "engine/core/Math.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Engine::PhysicsInternal {

struct Aabb {
    Vector3 min{0.0f};
    Vector3 max{0.0f};

    bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y && min.z <= o.max.z &&
               o.min.z <= max.z;
    }
    Aabb Union(const Aabb& o) const { return {glm::min(min, o.min), glm::max(max, o.max)}; }
    bool operator==(const Aabb&) const = default;
};

// A bounding-volume tree over a list of boxes, kept in flat arrays so that a query walks memory
// in order instead of chasing nodes around the heap. Built top-down by splitting at the median
// along the widest axis, so its shape depends only on the boxes and their order. Item boxes may
// change after the build (Update refits the nodes above them); queries report item indices.
class AabbTree {
public:
    void Build(const std::vector<Aabb>& boxes);
    void Update(uint32_t item, const Aabb& box);
    size_t Size() const { return leafOf.size(); }

    // Calls visit(item) for every item whose box overlaps `box`.
    template <class Visit>
    void Query(const Aabb& box, Visit&& visit) const {
        if (nodes.empty()) return;
        int32_t stack[MaxDepth];
        int top = 0;
        stack[top++] = 0;
        while (top > 0) {
            const Node& n = nodes[static_cast<size_t>(stack[--top])];
            if (!n.box.Overlaps(box)) continue;
            if (n.count == 0) {
                stack[top++] = n.first;
                stack[top++] = n.first + 1;
                continue;
            }
            for (int32_t i = n.first; i < n.first + n.count; ++i)
                if (leafBoxes[static_cast<size_t>(i)].Overlaps(box)) visit(order[static_cast<size_t>(i)]);
        }
    }

    // Calls visit(item) for every item whose box the segment from `origin` along the unit
    // `direction` over `length` touches.
    template <class Visit>
    void QuerySegment(const Vector3& origin, const Vector3& direction, float length, Visit&& visit) const {
        if (nodes.empty()) return;
        // A huge finite inverse instead of infinity keeps 0 × inverse out of the slab test.
        auto inverse = [](float d) { return d != 0.0f ? 1.0f / d : 1.0e20f; };
        const Vector3 inv{inverse(direction.x), inverse(direction.y), inverse(direction.z)};
        const Vector3 scaled = origin * inv;
        // Per axis, which face the segment enters through.
        const bool flip[3] = {inv.x < 0.0f, inv.y < 0.0f, inv.z < 0.0f};
        auto hits = [&](const Aabb& b) {
            float nx = (flip[0] ? b.max.x : b.min.x) * inv.x - scaled.x;
            float fx = (flip[0] ? b.min.x : b.max.x) * inv.x - scaled.x;
            float ny = (flip[1] ? b.max.y : b.min.y) * inv.y - scaled.y;
            float fy = (flip[1] ? b.min.y : b.max.y) * inv.y - scaled.y;
            float nz = (flip[2] ? b.max.z : b.min.z) * inv.z - scaled.z;
            float fz = (flip[2] ? b.min.z : b.max.z) * inv.z - scaled.z;
            float t0 = std::max(std::max(nx, ny), std::max(nz, 0.0f));
            float t1 = std::min(std::min(fx, fy), std::min(fz, length));
            return t0 <= t1;
        };
        int32_t stack[MaxDepth];
        int top = 0;
        stack[top++] = 0;
        while (top > 0) {
            const Node& n = nodes[static_cast<size_t>(stack[--top])];
            if (!hits(n.box)) continue;
            if (n.count == 0) {
                stack[top++] = n.first;
                stack[top++] = n.first + 1;
                continue;
            }
            for (int32_t i = n.first; i < n.first + n.count; ++i)
                if (hits(leafBoxes[static_cast<size_t>(i)])) visit(order[static_cast<size_t>(i)]);
        }
    }

private:
    // Median splits keep the depth near log2(items / LeafSize); this is far beyond any scene.
    static constexpr int MaxDepth = 64;
    static constexpr int32_t LeafSize = 4;

    struct Node {
        Aabb box;
        int32_t parent = -1;
        // Inner nodes (count 0): children at first and first + 1. Leaves: items order[first, first + count).
        int32_t first = 0;
        int32_t count = 0;
    };
    void Split(int32_t node, int32_t begin, int32_t end, int depth);
    Aabb LeafBox(const Node& n) const;

    std::vector<Node> nodes;
    // Items and their boxes in leaf order, so a leaf's boxes sit side by side.
    std::vector<uint32_t> order;
    std::vector<Aabb> leafBoxes;
    // Per item: its leaf and its place in leaf order.
    std::vector<int32_t> leafOf;
    std::vector<uint32_t> placeOf;
    // Only during a build.
    std::vector<Aabb> boxes;
};

}  // namespace Engine::PhysicsInternal
