/*
 * Builds a four-wide tree of boxes and refits it as items move. Split reorders `order` by median
 * cuts into a temporary binary tree, and Collapse folds two of its levels at a time into one node,
 * recording for each item the leaf that holds it. The entries follow the same order, so a leaf is
 * just a range in them. Update changes one entry and climbs the parent links; it leaves the tree's
 * shape alone, so wandering items can loosen the boxes until the next Build.
 */
#include "engine/physics/AabbTree.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::PhysicsInternal {

namespace {
constexpr float Big = std::numeric_limits<float>::max();
}

void AabbTree::Build(const std::vector<Aabb>& items) {
    boxes = items;
    nodes.clear();
    links.clear();
    leaves.clear();
    entries.clear();
    order.resize(items.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<uint32_t>(i);
    leafOf.assign(items.size(), -1);
    placeOf.assign(items.size(), 0);
    if (!items.empty()) {
        centres.resize(items.size());
        for (size_t i = 0; i < items.size(); ++i) {
            // This is twice the centre, which serves as well since centres are only compared with
            // each other. A NaN among them would break the strict ordering nth_element relies on.
            centres[i] = items[i].min + items[i].max;
            // A box gone non-finite (a broken transform) still needs a place in the split order;
            // it overlaps nothing anyway.
            if (!std::isfinite(centres[i].x + centres[i].y + centres[i].z)) centres[i] = Vector3{0.0f};
        }
        tree.clear();
        tree.reserve(2 * items.size() / static_cast<size_t>(LeafSize) + 2);
        tree.push_back(Binary{});
        Split(tree, centres, 0, 0, static_cast<int32_t>(items.size()), 1);
        entries.reserve(items.size());
        // Split must have finished permuting `order` by now. placeOf is its inverse: order {2, 0,
        // 1} gives placeOf {1, 2, 0}.
        for (size_t i = 0; i < order.size(); ++i) {
            entries.push_back({boxes[order[i]], order[i]});
            placeOf[order[i]] = static_cast<uint32_t>(i);
        }
        // Collapse makes at most one node per inner binary node, or a single one for a lone leaf.
        // Seven binary nodes have three inner ones, so room for four is enough.
        nodes.reserve(tree.size() / 2 + 1);
        links.reserve(tree.size() / 2 + 1);
        Collapse(tree, 0, -1, 0);
    }
    boxes.clear();
    area = 0.0f;
    // Only lanes holding leaves count, matching what Update adjusts, so that Looseness compares
    // like with like.
    for (const Node& n : nodes)
        for (int k = 0; k < 4; ++k)
            if (n.child[k] < 0 && n.child[k] != EmptyLane) area += HalfArea(LaneBox(n, k));
    builtArea = area;
}

void AabbTree::Split(std::vector<Binary>& tree, std::vector<Vector3>& centres, int32_t node, int32_t begin, int32_t end,
                     int depth) {
    Aabb bounds = boxes[order[static_cast<size_t>(begin)]];
    Vector3 cmin = centres[order[static_cast<size_t>(begin)]], cmax = cmin;
    for (int32_t i = begin + 1; i < end; ++i) {
        uint32_t item = order[static_cast<size_t>(i)];
        bounds = bounds.Union(boxes[item]);
        cmin = glm::min(cmin, centres[item]);
        cmax = glm::max(cmax, centres[item]);
    }
    tree[static_cast<size_t>(node)].box = bounds;
    // The depth guard only matters for pathological input; a long leaf is still correct.
    if (end - begin <= LeafSize || depth >= MaxDepth - 2) {
        tree[static_cast<size_t>(node)].first = begin;
        tree[static_cast<size_t>(node)].count = end - begin;
        return;
    }
    // The axis is chosen by the spread of the centres, not of the boxes, so one huge box does not
    // decide it.
    Vector3 extent = cmax - cmin;
    int axis = extent.x >= extent.y && extent.x >= extent.z ? 0 : (extent.y >= extent.z ? 1 : 2);
    // The cut halves the count, not the space, so even identical centres get divided and neither
    // side is empty: 9 items become 4 and 5, and the 5 become 2 and 3.
    int32_t mid = begin + (end - begin) / 2;
    // Ties go by item index, so the split does not depend on the sort's internals.
    std::nth_element(order.begin() + begin, order.begin() + mid, order.begin() + end, [&](uint32_t a, uint32_t b) {
        float ca = centres[a][axis], cb = centres[b][axis];
        return ca != cb ? ca < cb : a < b;
    });
    // Both children are added before either recursion, so they sit side by side and one index
    // finds the pair. The pushes may move the array, hence indices instead of references.
    auto left = static_cast<int32_t>(tree.size());
    tree.push_back(Binary{});
    tree.push_back(Binary{});
    tree[static_cast<size_t>(node)].first = left;
    tree[static_cast<size_t>(node)].count = 0;
    Split(tree, centres, left, begin, mid, depth + 1);
    Split(tree, centres, left + 1, mid, end, depth + 1);
}

void AabbTree::SetLane(Node& n, int k, const Aabb& b) {
    for (int a = 0; a < 3; ++a) {
        n.lo[a][k] = b.min[a];
        n.hi[a][k] = b.max[a];
    }
}

int32_t AabbTree::Collapse(const std::vector<Binary>& tree, int32_t binary, int32_t parent, int32_t lane) {
    // Up to four grandchildren of a binary node become the lanes of one node.
    int32_t lanes[4];
    int count = 0;
    const Binary& top = tree[static_cast<size_t>(binary)];
    // Happens only at the root, when all items fit one leaf; the recursion below enters inner
    // nodes alone.
    if (top.count > 0) {
        lanes[count++] = binary;
    } else {
        for (int32_t c : {top.first, top.first + 1}) {
            const Binary& b = tree[static_cast<size_t>(c)];
            if (b.count > 0) {
                lanes[count++] = c;
            } else {
                lanes[count++] = b.first;
                lanes[count++] = b.first + 1;
            }
        }
    }
    auto index = static_cast<int32_t>(nodes.size());
    nodes.push_back(Node{});
    links.push_back({parent, lane});
    {
        Node& n = nodes.back();
        for (int k = 0; k < 4; ++k) {
            // The inverted box also leaves the minimum and maximum in NodeBox untouched, so empty
            // lanes need no special case there.
            SetLane(n, k, {Vector3{Big}, Vector3{-Big}});
            n.child[k] = EmptyLane;
            n.count[k] = 0;
        }
    }
    for (int k = 0; k < count; ++k) {
        const Binary& b = tree[static_cast<size_t>(lanes[k])];
        SetLane(nodes[static_cast<size_t>(index)], k, b.box);
        if (b.count > 0) {
            auto leaf = static_cast<int32_t>(leaves.size());
            leaves.push_back({b.first, b.count, index, k});
            for (int32_t i = b.first; i < b.first + b.count; ++i) leafOf[order[static_cast<size_t>(i)]] = leaf;
            // The complement keeps even a start of 0 negative: 0 becomes -1 and 8 becomes -9, and
            // Walk undoes it with another ~.
            nodes[static_cast<size_t>(index)].child[k] = ~b.first;
            nodes[static_cast<size_t>(index)].count[k] = b.count;
        } else {
            // The recursion appends to `nodes`, so the parent is looked up again by index
            // afterwards.
            int32_t child = Collapse(tree, lanes[k], index, k);
            nodes[static_cast<size_t>(index)].child[k] = child;
        }
    }
    return index;
}

Aabb AabbTree::LaneBox(const Node& n, int k) {
    return {{n.lo[0][k], n.lo[1][k], n.lo[2][k]}, {n.hi[0][k], n.hi[1][k], n.hi[2][k]}};
}

// Joins all the entries afresh, so a leaf can shrink as well as grow.
Aabb AabbTree::LeafBox(const Leaf& l) const {
    Aabb b = entries[static_cast<size_t>(l.first)].box;
    for (int32_t i = l.first + 1; i < l.first + l.count; ++i) b = b.Union(entries[static_cast<size_t>(i)].box);
    return b;
}

Aabb AabbTree::NodeBox(const Node& n) const {
    Aabb b{Vector3{Big}, Vector3{-Big}};
    for (int k = 0; k < 4; ++k)
        for (int a = 0; a < 3; ++a) {
            b.min[a] = std::min(b.min[a], n.lo[a][k]);
            b.max[a] = std::max(b.max[a], n.hi[a][k]);
        }
    return b;
}

void AabbTree::Update(uint32_t item, const Aabb& box) {
    // An item the last Build did not know is ignored.
    if (item >= placeOf.size()) return;
    entries[placeOf[item]].box = box;
    const Leaf& leaf = leaves[static_cast<size_t>(leafOf[item])];
    Aabb b = LeafBox(leaf);
    int32_t n = leaf.node;
    int lane = leaf.lane;
    while (n >= 0) {
        Node& node = nodes[static_cast<size_t>(n)];
        Aabb old = LaneBox(node, lane);
        // Nothing above changes once a lane keeps its box.
        if (old == b) break;
        // `area` sums leaf lanes only, so just the first step of the climb changes it.
        if (n == leaf.node) area += HalfArea(b) - HalfArea(old);
        SetLane(node, lane, b);
        // The node's joined box becomes the new box of the lane it hangs from in its parent; the
        // root's parent of -1 ends the climb.
        b = NodeBox(node);
        lane = links[static_cast<size_t>(n)].lane;
        n = links[static_cast<size_t>(n)].parent;
    }
}

}  // namespace Engine::PhysicsInternal
