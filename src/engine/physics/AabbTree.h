#pragma once

#include "engine/core/Math.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
// in order instead of chasing nodes around the heap. Each node holds four child boxes side by
// side, tested together. Built top-down by splitting at the median along the widest axis, so its
// shape depends only on the boxes and their order. Item boxes may change after the build (Update
// refits the nodes above them); queries report item indices.
class AabbTree {
public:
    void Build(const std::vector<Aabb>& boxes);
    void Update(uint32_t item, const Aabb& box);
    size_t Size() const { return leafOf.size(); }
    // How much looser the refitted leaf boxes are than right after the build (1 = as built), by
    // their summed surface: what a query pays for in leaves it opens for nothing. The leaves
    // loosen first and most as items wander; the boxes above follow them.
    float Looseness() const { return builtArea > 0.0f ? area / builtArea : 1.0f; }

    // Calls visit(item) for every item whose box overlaps `box`.
    template <class Visit>
    void Query(const Aabb& box, Visit&& visit) const {
#if defined(__SSE2__)
        const __m128 qlo[3] = {_mm_set1_ps(box.min.x), _mm_set1_ps(box.min.y), _mm_set1_ps(box.min.z)};
        const __m128 qhi[3] = {_mm_set1_ps(box.max.x), _mm_set1_ps(box.max.y), _mm_set1_ps(box.max.z)};
        auto testNode = [&](const Node& n) {
            __m128 in = _mm_and_ps(_mm_cmple_ps(_mm_load_ps(n.lo[0]), qhi[0]), _mm_cmpge_ps(_mm_load_ps(n.hi[0]), qlo[0]));
            in = _mm_and_ps(in, _mm_and_ps(_mm_cmple_ps(_mm_load_ps(n.lo[1]), qhi[1]), _mm_cmpge_ps(_mm_load_ps(n.hi[1]), qlo[1])));
            in = _mm_and_ps(in, _mm_and_ps(_mm_cmple_ps(_mm_load_ps(n.lo[2]), qhi[2]), _mm_cmpge_ps(_mm_load_ps(n.hi[2]), qlo[2])));
            return static_cast<unsigned>(_mm_movemask_ps(in));
        };
#else
        auto testNode = [&](const Node& n) {
            unsigned mask = 0;
            for (int k = 0; k < 4; ++k) {
                bool in = n.lo[0][k] <= box.max.x && n.hi[0][k] >= box.min.x && n.lo[1][k] <= box.max.y &&
                          n.hi[1][k] >= box.min.y && n.lo[2][k] <= box.max.z && n.hi[2][k] >= box.min.z;
                mask |= static_cast<unsigned>(in) << k;
            }
            return mask;
        };
#endif
        Walk(testNode,
            [&](const Aabb& b) { return b.Overlaps(box); }, visit);
    }

    // Calls visit(item) for every item whose box the segment from `origin` along the unit
    // `direction` over `length` touches.
    template <class Visit>
    void QuerySegment(const Vector3& origin, const Vector3& direction, float length, Visit&& visit) const {
        // A huge finite inverse instead of infinity keeps 0 × inverse out of the slab test.
        auto inverse = [](float d) { return d != 0.0f ? 1.0f / d : 1.0e20f; };
        const float inv[3] = {inverse(direction.x), inverse(direction.y), inverse(direction.z)};
        const float scaled[3] = {origin.x * inv[0], origin.y * inv[1], origin.z * inv[2]};
        // Per axis, which face the segment enters through.
        const bool flip[3] = {inv[0] < 0.0f, inv[1] < 0.0f, inv[2] < 0.0f};
#if defined(__SSE2__)
        const __m128 vinv[3] = {_mm_set1_ps(inv[0]), _mm_set1_ps(inv[1]), _mm_set1_ps(inv[2])};
        const __m128 vscaled[3] = {_mm_set1_ps(scaled[0]), _mm_set1_ps(scaled[1]), _mm_set1_ps(scaled[2])};
        const __m128 zero = _mm_setzero_ps(), vlength = _mm_set1_ps(length);
        auto testNode = [&](const Node& n) {
            __m128 t0 = zero, t1 = vlength;
            for (int a = 0; a < 3; ++a) {
                __m128 lo = _mm_sub_ps(_mm_mul_ps(_mm_load_ps(flip[a] ? n.hi[a] : n.lo[a]), vinv[a]), vscaled[a]);
                __m128 hi = _mm_sub_ps(_mm_mul_ps(_mm_load_ps(flip[a] ? n.lo[a] : n.hi[a]), vinv[a]), vscaled[a]);
                t0 = _mm_max_ps(t0, lo);
                t1 = _mm_min_ps(t1, hi);
            }
            return static_cast<unsigned>(_mm_movemask_ps(_mm_cmple_ps(t0, t1)));
        };
#else
        auto testNode = [&](const Node& n) {
            unsigned mask = 0;
            for (int k = 0; k < 4; ++k) {
                float t0 = 0.0f, t1 = length;
                for (int a = 0; a < 3; ++a) {
                    t0 = std::max(t0, (flip[a] ? n.hi[a][k] : n.lo[a][k]) * inv[a] - scaled[a]);
                    t1 = std::min(t1, (flip[a] ? n.lo[a][k] : n.hi[a][k]) * inv[a] - scaled[a]);
                }
                mask |= static_cast<unsigned>(t0 <= t1) << k;
            }
            return mask;
        };
#endif
        Walk(testNode,
            [&](const Aabb& b) {
                float t0 = 0.0f, t1 = length;
                for (int a = 0; a < 3; ++a) {
                    float lo = (flip[a] ? b.max[a] : b.min[a]) * inv[a] - scaled[a];
                    float hi = (flip[a] ? b.min[a] : b.max[a]) * inv[a] - scaled[a];
                    t0 = std::max(t0, lo);
                    t1 = std::min(t1, hi);
                }
                return t0 <= t1;
            },
            visit);
    }

private:
    // Median splits keep the depth near log4(items / LeafSize); this is far beyond any scene.
    static constexpr int MaxDepth = 64;
    static constexpr int32_t LeafSize = 4;
    static constexpr int32_t EmptyLane = INT32_MIN;

    // Four child boxes by axis and lane. A child >= 0 is a node; < 0 is a leaf whose entries start
    // at ~child in leaf order, `count` of them, so a walk goes from the node straight to the
    // boxes. Empty lanes have inverted boxes that nothing meets. Two cache lines exactly; where a
    // node hangs in the tree is kept aside (`links`), as only refits climb it.
    struct alignas(64) Node {
        float lo[3][4];
        float hi[3][4];
        int32_t child[4];
        int32_t count[4];
    };
    static_assert(sizeof(Node) == 128);
    struct Link {
        int32_t parent;
        int32_t lane;
    };
    // An item's box with the item beside it, so a leaf's test and its report share lines.
    struct Entry {
        Aabb box;
        uint32_t item;
    };
    struct Leaf {
        int32_t first;
        int32_t count;
        int32_t node;
        int32_t lane;
    };
    // The binary tree the four-wide one is made from.
    struct Binary {
        Aabb box;
        int32_t first = 0;  // inner (count 0): children first, first + 1; leaf: order[first, first + count)
        int32_t count = 0;
    };

    template <class TestNode, class TestBox, class Visit>
    void Walk(TestNode&& testNode, TestBox&& testBox, Visit&& visit) const {
        if (nodes.empty()) return;
        int32_t stack[MaxDepth * 4];
        int top = 0;
        stack[top++] = 0;
        while (top > 0) {
            const Node& n = nodes[static_cast<size_t>(stack[--top])];
            unsigned mask = testNode(n);
            for (int k = 0; k < 4; ++k) {
                if (!(mask & (1u << k))) continue;
                int32_t c = n.child[k];
                // An empty lane only passes for a query box without bounds; it holds nothing.
                if (c == EmptyLane) continue;
                if (c >= 0) {
                    stack[top++] = c;
                    continue;
                }
                const Entry* e = entries.data() + ~c;
                for (const Entry* end = e + n.count[k]; e != end; ++e)
                    if (testBox(e->box)) visit(e->item);
            }
        }
    }

    void Split(std::vector<Binary>& tree, std::vector<Vector3>& centres, int32_t node, int32_t begin, int32_t end, int depth);
    int32_t Collapse(const std::vector<Binary>& tree, int32_t binary, int32_t parent, int32_t lane);
    void SetLane(Node& n, int k, const Aabb& b);
    Aabb NodeBox(const Node& n) const;
    static Aabb LaneBox(const Node& n, int k);
    Aabb LeafBox(const Leaf& l) const;

    static float HalfArea(const Aabb& b) {
        Vector3 e = glm::max(b.max - b.min, Vector3{0.0f});
        return e.x * e.y + e.y * e.z + e.z * e.x;
    }

    std::vector<Node> nodes;
    std::vector<Link> links;
    std::vector<Leaf> leaves;
    // Summed HalfArea of the lanes that hold leaves, now and as built.
    float area = 0.0f;
    float builtArea = 0.0f;
    // Items in leaf order, and their boxes with them, so a leaf's entries sit side by side.
    std::vector<uint32_t> order;
    std::vector<Entry> entries;
    // Per item: its leaf and its place in leaf order.
    std::vector<int32_t> leafOf;
    std::vector<uint32_t> placeOf;
    // Scratch of a build, kept so that rebuilding a tree of the same size allocates nothing.
    std::vector<Aabb> boxes;
    std::vector<Vector3> centres;
    std::vector<Binary> tree;
};

}  // namespace Engine::PhysicsInternal
