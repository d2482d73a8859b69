// The guided-task arrow's look: a closed flat solid whose every face is drawn from outside, a rim
// that surrounds it, and a face turned to the cafe camera in the shipped cafe.

#include "engine/render/Mesh.h"
#include "game/cafe/scene/CafeSceneTuning.h"
#include "game/cafe/tasks/TasksArrow.h"
#include "game/cafe/tasks/TasksPrefabs.h"
#include "game/config/AssetDatabase.h"
#include "support/ShippedGameTest.h"

#include <gtest/gtest.h>
#include <glm/glm.hpp>

namespace {

using namespace Content::Scripts;
using Engine::Vector3;

// Crossings of the ray from `from` along `dir` with the mesh's triangles: odd means inside a
// closed solid. Ray against triangle, both sides counted.
int Crossings(const Engine::Mesh& m, const Vector3& from, const Vector3& dir) {
    int hits = 0;
    const auto& v = m.Vertices();
    const auto& idx = m.Indices();
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        const Vector3 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
        const Vector3 e1 = b - a, e2 = c - a, p = glm::cross(dir, e2);
        const float det = glm::dot(e1, p);
        if (std::abs(det) < 1e-9f) continue;
        const Vector3 s = from - a;
        const float u = glm::dot(s, p) / det;
        const Vector3 q = glm::cross(s, e1);
        const float w = glm::dot(dir, q) / det;
        const float t = glm::dot(e2, q) / det;
        if (u >= 0.0f && w >= 0.0f && u + w <= 1.0f && t > 0.0f) ++hits;
    }
    return hits;
}
bool Inside(const Engine::Mesh& m, const Vector3& p) {
    // A slanted direction that grazes no edge of these shapes.
    return Crossings(m, p, glm::normalize(Vector3{0.3137f, 0.1731f, 0.9337f})) % 2 == 1;
}

struct Shape {
    float length, headWidth, shaftWidth, thickness;
};
const Shape shapes[] = {{1.2f, 0.72f, 0.26f, 0.12f}, {2.0f, 0.5f, 0.1f, 0.3f}, {0.5f, 1.4f, 0.6f, 0.05f}};

TEST(TasksArrowMesh, EveryFaceLooksOutOfTheSolidAndTheTipIsTheOrigin) {
    for (const Shape& s : shapes) {
        for (float rim : {0.0f, 0.07f}) {
            SCOPED_TRACE(testing::Message() << s.length << " " << s.headWidth << " rim " << rim);
            auto mesh = Cafe::Tasks::TasksPrefabs::ArrowMesh(s.length, s.headWidth, s.shaftWidth, s.thickness, rim);
            ASSERT_GE(mesh->Indices().size(), 3u);
            const auto& v = mesh->Vertices();
            const auto& idx = mesh->Indices();
            const float eps = 1e-3f;
            int wrong = 0;
            for (size_t i = 0; i < idx.size(); i += 3) {
                const Vector3 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
                const Vector3 n = glm::normalize(glm::cross(b - a, c - a));
                const Vector3 mid = (a + b + c) / 3.0f;
                // Just in front of a face is outside, just behind it inside: a face turned the wrong
                // way is culled and the player sees a hole.
                if (Inside(*mesh, mid + n * eps) || !Inside(*mesh, mid - n * eps)) ++wrong;
            }
            EXPECT_EQ(wrong, 0) << "faces turned into the solid";
            const Vector3 lo = mesh->BoundsMin(), hi = mesh->BoundsMax();
            EXPECT_NEAR(hi.y, s.length + rim, 1e-4f);
            EXPECT_NEAR(hi.z - lo.z, s.thickness, 1e-4f);
            EXPECT_NEAR(hi.x, -lo.x, 1e-4f);
            if (rim == 0.0f) {
                EXPECT_NEAR(lo.y, 0.0f, 1e-5f);
                EXPECT_NEAR(hi.x, s.headWidth * 0.5f, 1e-4f);
            } else {
                EXPECT_LT(lo.y, -rim);
                EXPECT_GT(hi.x, s.headWidth * 0.5f + rim);
            }
        }
    }
}

TEST(TasksArrowMesh, TheRimSurroundsTheArrowOnEverySide) {
    for (const Shape& s : shapes) {
        SCOPED_TRACE(s.length);
        auto arrow = Cafe::Tasks::TasksPrefabs::ArrowMesh(s.length, s.headWidth, s.shaftWidth, s.thickness);
        auto rim = Cafe::Tasks::TasksPrefabs::ArrowMesh(s.length, s.headWidth, s.shaftWidth, s.thickness, 0.05f);
        // Every corner of the arrow, seen from the front, lies inside the rim's outline.
        int outside = 0;
        for (const Engine::MeshVertex& p : arrow->Vertices())
            if (!Inside(*rim, {p.position.x, p.position.y, 0.0f})) ++outside;
        EXPECT_EQ(outside, 0);
    }
}

class TasksArrowFacing : public TestSupport::ShippedCafeTest {};

// Seen through the cafe's camera the arrow shows its whole face, not its edge or its top.
TEST_F(TasksArrowFacing, TheArrowsFaceIsTurnedToTheCafeCamera) {
    Cafe::Tasks::TasksArrow* arrow = tasks->Arrow();
    ASSERT_NE(arrow, nullptr);
    Engine::Transform* face = arrow->Arrow()->GetTransform().Find("Bob/Face");
    ASSERT_NE(face, nullptr);
    const auto& tuning = setup->Assets().Load<Cafe::Scene::CafeSceneTuning>("CafeScene");
    const Vector3 towardsCamera = -(Engine::Math::Euler(tuning.CameraAngles) * Vector3{0.0f, 0.0f, 1.0f});
    // The flat arrow's front looks along its local -z.
    for (int frame = 0; frame < 4; ++frame) {
        const Vector3 front = face->Rotation() * Vector3{0.0f, 0.0f, -1.0f};
        EXPECT_GT(glm::dot(glm::normalize(front), towardsCamera), 0.97f);
        tw.StepSeconds(0.3);  // through its bob and rock
    }
}

}  // namespace
