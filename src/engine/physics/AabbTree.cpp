#include "engine/physics/AabbTree.h"

#include <algorithm>

namespace Engine::PhysicsInternal {

void AabbTree::Build(const std::vector<Aabb>& items) {
    boxes = items;
    nodes.clear();
    order.resize(items.size());
    leafOf.assign(items.size(), -1);
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<uint32_t>(i);
    leafBoxes.clear();
    placeOf.assign(items.size(), 0);
    if (!items.empty()) {
        nodes.reserve(2 * (items.size() / static_cast<size_t>(LeafSize)) + 2);
        nodes.push_back(Node{});
        Split(0, 0, static_cast<int32_t>(items.size()), 1);
    }
    leafBoxes.reserve(items.size());
    for (size_t i = 0; i < order.size(); ++i) {
        leafBoxes.push_back(boxes[order[i]]);
        placeOf[order[i]] = static_cast<uint32_t>(i);
    }
    boxes.clear();
}

void AabbTree::Split(int32_t node, int32_t begin, int32_t end, int depth) {
    Aabb bounds = boxes[order[static_cast<size_t>(begin)]];
    Aabb centres{bounds.min + bounds.max, bounds.min + bounds.max};
    for (int32_t i = begin + 1; i < end; ++i) {
        const Aabb& b = boxes[order[static_cast<size_t>(i)]];
        bounds = bounds.Union(b);
        Vector3 c = b.min + b.max;
        centres = centres.Union({c, c});
    }
    nodes[static_cast<size_t>(node)].box = bounds;
    // The depth guard only matters for pathological input; a long leaf is still correct.
    if (end - begin <= LeafSize || depth >= MaxDepth - 2) {
        nodes[static_cast<size_t>(node)].first = begin;
        nodes[static_cast<size_t>(node)].count = end - begin;
        for (int32_t i = begin; i < end; ++i) leafOf[order[static_cast<size_t>(i)]] = node;
        return;
    }
    Vector3 extent = centres.max - centres.min;
    int axis = extent.x >= extent.y && extent.x >= extent.z ? 0 : (extent.y >= extent.z ? 1 : 2);
    int32_t mid = begin + (end - begin) / 2;
    // Ties go by item index, so the split does not depend on the sort's internals.
    std::nth_element(order.begin() + begin, order.begin() + mid, order.begin() + end, [&](uint32_t a, uint32_t b) {
        float ca = boxes[a].min[axis] + boxes[a].max[axis];
        float cb = boxes[b].min[axis] + boxes[b].max[axis];
        return ca != cb ? ca < cb : a < b;
    });
    auto left = static_cast<int32_t>(nodes.size());
    nodes.push_back(Node{});
    nodes.push_back(Node{});
    nodes[static_cast<size_t>(node)].first = left;
    nodes[static_cast<size_t>(node)].count = 0;
    nodes[static_cast<size_t>(left)].parent = node;
    nodes[static_cast<size_t>(left + 1)].parent = node;
    Split(left, begin, mid, depth + 1);
    Split(left + 1, mid, end, depth + 1);
}

Aabb AabbTree::LeafBox(const Node& n) const {
    Aabb b = leafBoxes[static_cast<size_t>(n.first)];
    for (int32_t i = n.first + 1; i < n.first + n.count; ++i) b = b.Union(leafBoxes[static_cast<size_t>(i)]);
    return b;
}

void AabbTree::Update(uint32_t item, const Aabb& box) {
    if (item >= placeOf.size()) return;
    leafBoxes[placeOf[item]] = box;
    int32_t n = leafOf[item];
    Aabb b = LeafBox(nodes[static_cast<size_t>(n)]);
    while (n >= 0) {
        Node& node = nodes[static_cast<size_t>(n)];
        if (node.count == 0) b = nodes[static_cast<size_t>(node.first)].box.Union(nodes[static_cast<size_t>(node.first + 1)].box);
        // Nothing above changes once a node keeps its box.
        if (node.box == b) break;
        node.box = b;
        n = node.parent;
    }
}

}  // namespace Engine::PhysicsInternal
