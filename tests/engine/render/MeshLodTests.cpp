// Levels of detail of the curved primitives and the choice between them, without a GL context.

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshLod.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using namespace Engine;

// The index list holds three entries per triangle.
size_t Triangles(const Mesh& m) { return m.Indices().size() / 3; }

TEST(MeshLod, CurvedShapesListCoarserCachedVariantsBoxesAndPlanesNone) {
    const std::shared_ptr<Mesh> curved[] = {MeshBuilder::Sphere(0.5f, 12, 8), MeshBuilder::Cylinder(0.5f, 1.0f, 12),
                                            MeshBuilder::Capsule(0.2f, 1.0f, 12, 4), MeshBuilder::Cone(0.5f, 1.0f, 12),
                                            MeshBuilder::RoundedBox({1, 1, 1}, 0.2f, 2)};
    for (const auto& m : curved) {
        const auto& lods = m->Lods();
        ASSERT_FALSE(lods.empty()) << m->Name();
        size_t previous = Triangles(*m);
        // Starting from zero means even the first variant must state a positive error. Together
        // with the falling triangle count this fixes the order of the list, finest first, which
        // the back() lookup in the next test relies on.
        float previousError = 0.0f;
        for (const Mesh::Lod& l : lods) {
            EXPECT_LT(Triangles(*l.mesh), previous) << l.mesh->Name();
            EXPECT_GT(l.error, previousError) << l.mesh->Name();
            previous = Triangles(*l.mesh);
            previousError = l.error;
        }
    }
    // Variants are the cached shapes, shared with anyone asking for that tessellation.
    EXPECT_EQ(MeshBuilder::Sphere(0.5f, 12, 8)->Lods()[0].mesh, MeshBuilder::Sphere(0.5f, 8, 6));
    EXPECT_TRUE(MeshBuilder::Box({1, 1, 1})->Lods().empty());
    EXPECT_TRUE(MeshBuilder::Plane({4, 4}, 2)->Lods().empty());
    // Already minimal: nothing coarser to offer.
    EXPECT_TRUE(MeshBuilder::Sphere(0.5f, 6, 4)->Lods().empty());
}

TEST(MeshLod, ChosenVariantShrinksWithDistanceAndIsFullUpClose) {
    const auto sphere = MeshBuilder::Sphere(0.5f, 12, 8);
    const Matrix4 projection = glm::perspective(glm::radians(60.0f), 16.0f / 9.0f, 0.3f, 1000.0f);
    size_t previous = Triangles(*sphere) + 1;
    bool reduced = false;
    for (float depth : {1.0f, 5.0f, 10.0f, 20.0f, 40.0f, 80.0f, 160.0f}) {
        // With a 60 degree vertical field of view, a 720 pixel high picture spans about 1.155
        // units at depth 1, roughly 624 pixels per unit. At depth 160 that falls to about 3.9.
        float ppu = MeshLod::PixelsPerUnit(projection, 720.0f, depth);
        const Mesh& chosen = MeshLod::Select(*sphere, ppu, 1.0f);
        EXPECT_LE(Triangles(chosen), previous) << "depth " << depth;
        previous = Triangles(chosen);
        if (&chosen != sphere.get()) reduced = true;
        // Whatever is chosen keeps its on-screen drift within the budget.
        for (const Mesh::Lod& l : sphere->Lods()) {
            // The full mesh is not in its own list, so when it is chosen no drift is checked.
            if (l.mesh.get() == &chosen) {
                // Error is in mesh units, so multiplying by pixels per unit gives the drift in
                // pixels, held to the budget of 1 passed to Select.
                EXPECT_LE(l.error * ppu, 1.0f);
            }
        }
        // The same inputs give the same choice: no flicker while nothing moves.
        EXPECT_EQ(&MeshLod::Select(*sphere, ppu, 1.0f), &chosen);
    }
    EXPECT_TRUE(reduced);
    // Pins both ends of the range, since the loop alone would accept a choice that never reaches
    // the coarsest variant.
    EXPECT_EQ(&MeshLod::Select(*sphere, MeshLod::PixelsPerUnit(projection, 720.0f, 1.0f), 1.0f), sphere.get());
    EXPECT_EQ(&MeshLod::Select(*sphere, MeshLod::PixelsPerUnit(projection, 720.0f, 160.0f), 1.0f),
              sphere->Lods().back().mesh.get());
    // A 30 px sphere (radius 15 px) drops detail; a 400 px one does not.
    EXPECT_NE(&MeshLod::Select(*sphere, 30.0f, 1.0f), sphere.get());
    // The sphere is one unit across, so pixels per unit equals its diameter in pixels. At 400 a
    // one pixel budget allows an error of only 0.0025 units, while at 30 it allows about 0.033.
    EXPECT_EQ(&MeshLod::Select(*sphere, 400.0f, 1.0f), sphere.get());
}

TEST(MeshLod, BadInputFallsBackToTheFullMesh) {
    const auto sphere = MeshBuilder::Sphere(0.5f, 12, 8);
    const Matrix4 projection = glm::perspective(glm::radians(60.0f), 1.0f, 0.3f, 1000.0f);
    EXPECT_EQ(&MeshLod::Select(*sphere, 1.0f, 0.0f), sphere.get());  // budget off
    EXPECT_EQ(&MeshLod::Select(*sphere, 1.0f, -3.0f), sphere.get());
    // A depth of zero or less is at or behind the camera, where no meaningful scale exists, so
    // full detail is expected.
    EXPECT_EQ(&MeshLod::Select(*sphere, MeshLod::PixelsPerUnit(projection, 256.0f, 0.0f), 1.0f), sphere.get());
    EXPECT_EQ(&MeshLod::Select(*sphere, MeshLod::PixelsPerUnit(projection, 256.0f, -2.0f), 1.0f), sphere.get());
    // NaN compares false with everything, so this pins which way the choice falls when no
    // comparison can hold.
    EXPECT_EQ(&MeshLod::Select(*sphere, std::nanf(""), 1.0f), sphere.get());
}

// How far a mesh's surface strays from the ideal shape (signed distance function), sampled over
// every triangle on a fine barycentric grid.
template <typename Distance>
float LargestStray(const Mesh& m, Distance distance) {
    // Stays zero for a mesh without triangles.
    float worst = 0.0f;
    const auto& v = m.Vertices();
    const auto& idx = m.Indices();
    // Eight steps give 45 points per triangle, corners and edges included. The interior points
    // matter because a flat facet can have its corners on the curved shape and still cut inside
    // it.
    constexpr int steps = 8;
    for (size_t t = 0; t + 2 < idx.size(); t += 3)
        for (int i = 0; i <= steps; ++i)
            for (int j = 0; i + j <= steps; ++j) {
                float a = static_cast<float>(i) / steps, b = static_cast<float>(j) / steps;
                Vector3 p = v[idx[t]].position * (1.0f - a - b) + v[idx[t + 1]].position * a + v[idx[t + 2]].position * b;
                // The absolute value counts points inside the ideal shape as well as outside.
                worst = std::max(worst, std::abs(distance(p)));
            }
    return worst;
}

TEST(MeshLod, EveryCoarserLevelStaysWithinItsStatedErrorOfTheFullShape) {
    struct Case {
        const char* name;
        std::shared_ptr<Mesh> mesh;
        // Negative inside the ideal shape, zero on its surface, positive outside.
        std::function<float(const Vector3&)> distance;
    };
    const Vector3 half{0.5f, 0.4f, 0.3f};
    const float round = 0.2f;
    // Each formula must match the dimensions given to its builder. The capsule's axis runs to 0.3
    // because 0.3 plus the radius 0.2 is half its height of 1.
    const Case cases[] = {
        {"sphere", MeshBuilder::Sphere(0.5f, 12, 8), [](const Vector3& p) { return glm::length(p) - 0.5f; }},
        {"cylinder", MeshBuilder::Cylinder(0.5f, 1.0f, 12),
         [](const Vector3& p) { return std::max(glm::length(Vector2(p.x, p.z)) - 0.5f, std::abs(p.y) - 0.5f); }},
        {"capsule", MeshBuilder::Capsule(0.2f, 1.0f, 12, 4),
         [](const Vector3& p) { return glm::length(p - Vector3(0.0f, std::clamp(p.y, -0.3f, 0.3f), 0.0f)) - 0.2f; }},
        {"rounded box", MeshBuilder::RoundedBox(half * 2.0f, round, 4),
         [&](const Vector3& p) {
             // Measures from the inner box left after taking the rounding off each side, 0.3 by
             // 0.2 by 0.1 in half extents. For p = (0.5, 0, 0), q is (0.2, -0.2, -0.1), its
             // positive part has length 0.2, and subtracting the rounding gives 0: on the surface.
             Vector3 q = glm::abs(p) - (half - Vector3(round));
             return glm::length(glm::max(q, Vector3(0.0f))) + std::min(std::max({q.x, q.y, q.z}), 0.0f) - round;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.mesh->Lods().empty());
        // The full mesh is faceted too, so its own stray is subtracted below to leave only what
        // the coarser level adds.
        const float own = LargestStray(*c.mesh, c.distance);
        for (const Mesh::Lod& l : c.mesh->Lods()) {
            const float stray = LargestStray(*l.mesh, c.distance);
            // The stated error bounds the drift beyond the full mesh's own, and is not wildly pessimistic.
            EXPECT_LE(stray - own, l.error + 1e-4f) << l.mesh->Name();
            // For a stated error of 0.02, the added stray must lie between 0.01 and 0.0201.
            EXPECT_GE(stray - own, l.error * 0.5f) << l.mesh->Name();
        }
    }
}

TEST(MeshLod, EditingAMeshDropsItsVariants) {
    Mesh m("edited");
    // Built into a local mesh, so the edit below does not touch a cached shape that other tests
    // share.
    MeshBuilder::AppendSphere(m, 0.5f, 12, 8);
    m.SetLods({{MeshBuilder::Sphere(0.5f, 6, 4), 0.05f}, {nullptr, 0.1f}});
    ASSERT_EQ(m.Lods().size(), 1u);  // the null one is refused
    m.MarkChanged();
    EXPECT_TRUE(m.Lods().empty());
    // At this scale the dropped variant would drift only 0.0005 pixels and fit the budget easily,
    // so getting the mesh itself back shows the variant is no longer considered.
    EXPECT_EQ(&MeshLod::Select(m, 0.01f, 1.0f), &m);
}

}  // namespace
