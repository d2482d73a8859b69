// Levels of detail of the curved primitives and the choice between them, without a GL context.

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshLod.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Engine;

size_t Triangles(const Mesh& m) { return m.Indices().size() / 3; }

TEST(MeshLod, CurvedShapesListCoarserCachedVariantsBoxesAndPlanesNone) {
    const std::shared_ptr<Mesh> curved[] = {MeshBuilder::Sphere(0.5f, 12, 8), MeshBuilder::Cylinder(0.5f, 1.0f, 12),
                                            MeshBuilder::Capsule(0.2f, 1.0f, 12, 4), MeshBuilder::Cone(0.5f, 1.0f, 12),
                                            MeshBuilder::RoundedBox({1, 1, 1}, 0.2f, 2)};
    for (const auto& m : curved) {
        const auto& lods = m->Lods();
        ASSERT_FALSE(lods.empty()) << m->Name();
        size_t previous = Triangles(*m);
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
        float ppu = MeshLod::PixelsPerUnit(projection, 720.0f, depth);
        const Mesh& chosen = MeshLod::Select(*sphere, ppu, 1.0f);
        EXPECT_LE(Triangles(chosen), previous) << "depth " << depth;
        previous = Triangles(chosen);
        if (&chosen != sphere.get()) reduced = true;
        // Whatever is chosen keeps its on-screen drift within the budget.
        for (const Mesh::Lod& l : sphere->Lods()) {
            if (l.mesh.get() == &chosen) {
                EXPECT_LE(l.error * ppu, 1.0f);
            }
        }
        // The same inputs give the same choice: no flicker while nothing moves.
        EXPECT_EQ(&MeshLod::Select(*sphere, ppu, 1.0f), &chosen);
    }
    EXPECT_TRUE(reduced);
    EXPECT_EQ(&MeshLod::Select(*sphere, MeshLod::PixelsPerUnit(projection, 720.0f, 1.0f), 1.0f), sphere.get());
    EXPECT_EQ(&MeshLod::Select(*sphere, MeshLod::PixelsPerUnit(projection, 720.0f, 160.0f), 1.0f),
              sphere->Lods().back().mesh.get());
    // A 40 px sphere (radius 20 px) drops detail; a 400 px one does not.
    EXPECT_NE(&MeshLod::Select(*sphere, 40.0f, 1.0f), sphere.get());
    EXPECT_EQ(&MeshLod::Select(*sphere, 400.0f, 1.0f), sphere.get());
}

TEST(MeshLod, BadInputFallsBackToTheFullMesh) {
    const auto sphere = MeshBuilder::Sphere(0.5f, 12, 8);
    const Matrix4 projection = glm::perspective(glm::radians(60.0f), 1.0f, 0.3f, 1000.0f);
    EXPECT_EQ(&MeshLod::Select(*sphere, 1.0f, 0.0f), sphere.get());  // budget off
    EXPECT_EQ(&MeshLod::Select(*sphere, 1.0f, -3.0f), sphere.get());
    EXPECT_EQ(&MeshLod::Select(*sphere, MeshLod::PixelsPerUnit(projection, 256.0f, 0.0f), 1.0f), sphere.get());
    EXPECT_EQ(&MeshLod::Select(*sphere, MeshLod::PixelsPerUnit(projection, 256.0f, -2.0f), 1.0f), sphere.get());
    EXPECT_EQ(&MeshLod::Select(*sphere, std::nanf(""), 1.0f), sphere.get());
}

TEST(MeshLod, EditingAMeshDropsItsVariants) {
    Mesh m("edited");
    MeshBuilder::AppendSphere(m, 0.5f, 12, 8);
    m.SetLods({{MeshBuilder::Sphere(0.5f, 6, 4), 0.05f}, {nullptr, 0.1f}});
    ASSERT_EQ(m.Lods().size(), 1u);  // the null one is refused
    m.MarkChanged();
    EXPECT_TRUE(m.Lods().empty());
    EXPECT_EQ(&MeshLod::Select(m, 0.01f, 1.0f), &m);
}

}  // namespace
