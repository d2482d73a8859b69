/*
 * Checks the box tree against a plain scan over the same boxes, for box and segment queries. Each
 * size goes through three states, freshly built, refitted after items moved and rebuilt, and the
 * same comparison runs after each. The random boxes come from a fixed seed, so a failing query
 * comes back on the next run.
 */
#include "engine/physics/AabbTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

using Engine::Vector3;
using Engine::PhysicsInternal::Aabb;
using Engine::PhysicsInternal::AabbTree;

namespace {

struct Scatter {
    std::mt19937 rng{77};
    float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }
    Aabb Box(float half) {
        // Braces evaluate their values from left to right, so the draws come in a fixed order.
        Vector3 c{Uniform(-half, half), Uniform(-half, half), Uniform(-half, half)};
        // Half extents of at least 0.1 keep min below max on every axis.
        Vector3 e{Uniform(0.1f, 2.0f), Uniform(0.1f, 2.0f), Uniform(0.1f, 2.0f)};
        return {c - e, c + e};
    }
};

// What the tree must report: every item once, whatever order it walks in.
std::vector<uint32_t> Sorted(std::vector<uint32_t> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// Clips the segment against the box one axis at a time; what is left between t0 and t1 is the part
// inside. With o = 0 and d = 0.5 along x, a box from 2 to 4 gives t from 4 to 8.
bool SegmentMeets(const Aabb& b, const Vector3& o, const Vector3& d, float length) {
    double t0 = 0.0, t1 = length;
    for (int a = 0; a < 3; ++a) {
        double lo = (static_cast<double>(b.min[a]) - o[a]) / d[a];
        double hi = (static_cast<double>(b.max[a]) - o[a]) / d[a];
        // A negative direction reaches the max face first.
        if (lo > hi) std::swap(lo, hi);
        t0 = std::max(t0, lo);
        t1 = std::min(t1, hi);
    }
    return t0 <= t1;
}

// The generator is passed by reference and runs on, so each call probes with new boxes and
// segments.
void ExpectMatchesBruteForce(const AabbTree& tree, const std::vector<Aabb>& boxes, Scatter& s, float half) {
    for (int q = 0; q < 60; ++q) {
        Aabb probe = s.Box(half);
        std::vector<uint32_t> got, want;
        tree.Query(probe, [&](uint32_t i) { got.push_back(i); });
        for (uint32_t i = 0; i < boxes.size(); ++i)
            if (boxes[i].Overlaps(probe)) want.push_back(i);
        // The scan fills want in ascending order, so only got needs sorting; an item reported
        // twice makes it too long and fails.
        ASSERT_EQ(Sorted(got), want) << "box query " << q;

        Vector3 origin{s.Uniform(-half, half), s.Uniform(-half, half), s.Uniform(-half, half)};
        Vector3 dir{s.Uniform(-1, 1), s.Uniform(-1, 1), s.Uniform(-1, 1)};
        // A unit direction makes t a distance, comparable with length.
        dir /= std::sqrt(dir.x * dir.x + dir.y * dir.y + dir.z * dir.z);
        float length = s.Uniform(1.0f, 2.0f * half);
        got.clear();
        want.clear();
        tree.QuerySegment(origin, dir, length, [&](uint32_t i) { got.push_back(i); });
        for (uint32_t i = 0; i < boxes.size(); ++i)
            if (SegmentMeets(boxes[i], origin, dir, length)) want.push_back(i);
        ASSERT_EQ(Sorted(got), want) << "segment query " << q;
    }
}

class AabbTreeSizes : public ::testing::TestWithParam<int> {};

// Sizes around the leaf and node widths, where a lane holds a short leaf or stays empty, and a
// sea-sized one several levels deep.
TEST_P(AabbTreeSizes, QueriesMatchBruteForceAsBuiltAndAfterItemsMove) {
    const int count = GetParam();
    // The side grows with the cube root of the count, so density stays the same at every size: 8
    // items give half = 8, one gives 4. The floor of 1 keeps the ranges valid for an empty tree.
    const float half = 4.0f * std::cbrt(static_cast<float>(std::max(count, 1)));
    Scatter s;
    std::vector<Aabb> boxes;
    for (int i = 0; i < count; ++i) boxes.push_back(s.Box(half));
    AabbTree tree;
    tree.Build(boxes);
    ASSERT_EQ(tree.Size(), boxes.size());
    ExpectMatchesBruteForce(tree, boxes, s, half);

    // Items wander, some far out of their leaf; the refitted tree still finds each where it is.
    for (uint32_t i = 0; i < boxes.size(); i += 2) {
        // Every second item moves; items 0, 6, 12 and so on may land up to three times as far out
        // as the original spread.
        boxes[i] = i % 6 == 0 ? s.Box(3.0f * half) : s.Box(half);
        tree.Update(i, boxes[i]);
    }
    ExpectMatchesBruteForce(tree, boxes, s, half);

    // A rebuild over the moved boxes answers the same.
    tree.Build(boxes);
    ExpectMatchesBruteForce(tree, boxes, s, half);
}

INSTANTIATE_TEST_SUITE_P(Counts, AabbTreeSizes, ::testing::Values(0, 1, 3, 4, 5, 17, 64, 65, 1500));

TEST(AabbTree, UpdateOfAnItemOutsideTheTreeIsIgnored) {
    std::vector<Aabb> boxes{{Vector3{0.0f}, Vector3{1.0f}}, {Vector3{5.0f}, Vector3{6.0f}}};
    AabbTree tree;
    tree.Build(boxes);
    // Index 7 is beyond the two items; the query below covers both boxes and must report just 0
    // and 1.
    tree.Update(7, {Vector3{0.0f}, Vector3{10.0f}});
    std::vector<uint32_t> got;
    tree.Query({Vector3{-1.0f}, Vector3{10.0f}}, [&](uint32_t i) { got.push_back(i); });
    EXPECT_EQ(Sorted(got), (std::vector<uint32_t>{0, 1}));
}

}  // namespace
