// The renderer's data side, which game code uses without a GL context.

#include "support/TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Canvas2D.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Models.h"
#include "engine/render/RenderList.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextSpans.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using namespace Engine;

// ---- Colour tags -------------------------------------------------------------------------------

// Tag parsing itself is the UI's; drawing adds the base colour and alpha.
TEST(TextSpans, UntaggedTextTakesTheBaseColourAndTagAlphaMultipliesTheBaseAlpha) {
    std::string visible;
    std::vector<ColorRun> runs;
    std::vector<TextSpan> spans;
    const Color fadedWhite{1, 1, 1, 0.5f};
    // The text is cut where the colour changes, so the tag itself appears in neither the spans nor
    // the visible string.
    TextSpans::Build("Level <color=#00FF0080>3</color>", fadedWhite, visible, runs, spans);
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(spans[0].text, "Level ");
    EXPECT_EQ(spans[0].color, fadedWhite);
    EXPECT_EQ(spans[1].text, "3");
    EXPECT_FLOAT_EQ(spans[1].color.g, 1.0f);
    // The tag's alpha 80 is 128 of 255, and half of that is about 0.25. Because the two are
    // multiplied, a label that fades out takes its coloured parts with it.
    EXPECT_NEAR(spans[1].color.a, 0.5f * 128.0f / 255.0f, 1e-4f);
    EXPECT_EQ(visible, "Level 3");
}

// ---- Materials ---------------------------------------------------------------------------------

TEST(Material, NamedColourPropertiesReachBaseAndEmission) {
    Material m(Color{0.2f, 0.3f, 0.4f, 1.0f});
    // The alpha of 0 must be stored as given, not taken as a colour that was left unset.
    EXPECT_TRUE(m.SetColor("_BaseColor", {0.5f, 0.5f, 0.5f, 0.0f}));
    EXPECT_TRUE(m.SetColor("_Emission", {1, 0, 0, 1}));
    EXPECT_EQ(m.baseColor, (Color{0.5f, 0.5f, 0.5f, 0.0f}));
    EXPECT_EQ(m.emission, (Color{1, 0, 0, 1}));
    EXPECT_EQ(m.GetColor("_Emission"), (Color{1, 0, 0, 1}));

    LogCapture log;
    // Keeps the expected warning off the console; the capture still counts it.
    Log::SetConsoleEnabled(false);
    EXPECT_FALSE(m.SetColor("_Emision", {0, 1, 0, 1}));
    // The same unknown name again: it is refused again, but the count below must stay at one.
    EXPECT_FALSE(m.SetColor("_Emision", {0, 1, 0, 1}));
    Log::SetConsoleEnabled(true);
    EXPECT_EQ(m.emission, (Color{1, 0, 0, 1})) << "an unknown name changes nothing";
    EXPECT_EQ(log.CountAtLevel(LogLevel::Warning), 1) << "warned once per name, not every tween frame";
    Color out;
    EXPECT_FALSE(m.GetColor("_Nope", out));
}

// Material() gives the renderer a copy of its own to change, while DrawnMaterial() only tells what
// is drawn. Writing through the shared pointer instead would recolour every renderer that uses it.
TEST(MeshRendererMaterial, OwnCopyOnFirstUseLeavesOtherRenderersAlone) {
    TestSupport::TestWorld tw;
    auto shared = std::make_shared<Material>(Color{0, 0, 1, 1});
    auto* a = tw.Create("A")->AddComponent<MeshRenderer>(MeshBuilder::Box(), shared);
    auto* b = tw.Create("B")->AddComponent<MeshRenderer>(MeshBuilder::Box(), shared);
    a->Material().SetColor("_Emission", {1, 1, 1, 1});
    EXPECT_EQ(b->DrawnMaterial()->emission, (Color{0, 0, 0, 1}));
    EXPECT_EQ(shared->emission, (Color{0, 0, 0, 1}));
    EXPECT_EQ(a->DrawnMaterial()->emission, (Color{1, 1, 1, 1}));
    // The fade-out swap: the renderer draws the new material, its own copy is dropped.
    auto fade = std::make_shared<Material>(Color{1, 1, 1, 1}, true);
    a->SetSharedMaterial(fade);
    // The same pointer, not just equal values, proves that the earlier copy no longer stands in
    // front of the new material.
    EXPECT_EQ(a->DrawnMaterial(), fade.get());
    // The swap starts the rule afresh: this call copies the new material, and the copy must keep
    // its transparent flag, or a fading object would be drawn as opaque.
    a->Material().SetColor("_BaseColor", {0.5f, 0.5f, 0.5f, 0.0f});
    EXPECT_EQ(fade->baseColor, (Color{1, 1, 1, 1})) << "a swapped-in material is shared too";
    EXPECT_TRUE(a->DrawnMaterial()->transparent);
}

// ---- Primitives --------------------------------------------------------------------------------

struct ShapeCase {
    const char* name;
    // A function instead of a finished mesh, so nothing is built while the cases are being
    // registered.
    std::function<std::shared_ptr<Mesh>()> build;
    Vector3 extent;  // expected full size of the bounds
};

class Primitive : public ::testing::TestWithParam<ShapeCase> {};

// Three separate properties are checked: the winding and normals of each triangle, the closedness
// of the whole surface, and the size of its bounds.
TEST_P(Primitive, ClosedWithOutwardNormalsAndTheAskedSize) {
    auto mesh = GetParam().build();
    ASSERT_FALSE(mesh->Indices().empty());
    const auto& v = mesh->Vertices();
    Vector3 areaNormalSum{0.0f};
    float totalArea = 0.0f;
    for (size_t i = 0; i < mesh->Indices().size(); i += 3) {
        const Vector3& a = v[mesh->Indices()[i]].position;
        const Vector3& b = v[mesh->Indices()[i + 1]].position;
        const Vector3& c = v[mesh->Indices()[i + 2]].position;
        // Points along the side from which the corners run counter-clockwise, with twice the
        // triangle's area as its length. Swapping two indices flips it.
        Vector3 cross = glm::cross(b - a, c - a);
        Vector3 centroid = (a + b + c) / 3.0f;
        // Convex shapes centred on the origin: every face looks away from the centre.
        EXPECT_GT(glm::dot(cross, centroid), 0.0f) << GetParam().name << " triangle " << i / 3 << " faces inward";
        // The stored normals are separate data from the winding, so a mesh can pass one check and
        // fail the other. The first corner of each triangle is the one looked at.
        EXPECT_GT(glm::dot(v[mesh->Indices()[i]].normal, centroid), 0.0f);
        // For the 1 x 2 x 3 box the top adds 3 upwards and the bottom 3 downwards, which cancel.
        // With one of them missing, 3 would be left over, against a limit of 22 * 0.0001 = 0.0022.
        areaNormalSum += cross * 0.5f;
        totalArea += Math::Magnitude(cross) * 0.5f;
    }
    // A closed surface's area-weighted normals cancel out.
    EXPECT_LT(Math::Magnitude(areaNormalSum), totalArea * 1e-4f) << GetParam().name << " has a hole";
    Vector3 size = mesh->BoundsMax() - mesh->BoundsMin();
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(size[k], GetParam().extent[k], 0.02f) << GetParam().name << " axis " << k;
}

// The round shapes have 8, 12 or 16 sides, multiples of four, so corners can lie on both ends of
// the X and Z axes and the full width is met. Five sides with a corner on an axis would measure
// only 0.90 of a width of 1 along it. The names become part of the test names, so they must be
// unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Shapes, Primitive,
    ::testing::Values(ShapeCase{"Box", [] { return MeshBuilder::Box({1, 2, 3}); }, {1, 2, 3}},
                      ShapeCase{"RoundedBox", [] { return MeshBuilder::RoundedBox({2, 1, 1.5f}, 0.3f, 3); }, {2, 1, 1.5f}},
                      ShapeCase{"BevelledBox", [] { return MeshBuilder::BevelledBox({2, 1, 1.5f}, 0.3f); }, {2, 1, 1.5f}},
                      ShapeCase{"Sphere", [] { return MeshBuilder::Sphere(0.5f, 16, 10); }, {1, 1, 1}},
                      ShapeCase{"Cylinder", [] { return MeshBuilder::Cylinder(0.5f, 2.0f, 12); }, {1, 2, 1}},
                      ShapeCase{"Capsule", [] { return MeshBuilder::Capsule(0.25f, 1.5f, 12, 4); }, {0.5f, 1.5f, 0.5f}},
                      ShapeCase{"Cone", [] { return MeshBuilder::Cone(0.5f, 1.0f, 8); }, {1, 1, 1}}),
    [](const auto& param) { return std::string(param.param.name); });

// The pointers are compared, not the contents. Since equal calls share one mesh, a change made to
// it by one user would show for all the others.
TEST(MeshBuilderCache, SameShapeIsOneMeshDifferentShapesAreNot) {
    EXPECT_EQ(MeshBuilder::Box({1, 1, 1}), MeshBuilder::Box({1, 1, 1}));
    EXPECT_NE(MeshBuilder::Box({1, 1, 1}), MeshBuilder::Box({1, 1, 2}));
    // A radius larger than the box is clamped, not turned inside out.
    auto m = MeshBuilder::RoundedBox({1, 1, 1}, 5.0f, 2);
    Vector3 size = m->BoundsMax() - m->BoundsMin();
    EXPECT_NEAR(size.x, 1.0f, 0.02f);
}

// ---- Fill geometry -----------------------------------------------------------------------------

float Area(const std::vector<Vertex2D>& tris) {
    // Adds up the triangles without regard to their winding. Overlapping ones count twice, so an
    // area that is right also speaks against overlaps. No triangles give 0.
    float a = 0.0f;
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        Vector2 p = tris[i].position, q = tris[i + 1].position, r = tris[i + 2].position;
        a += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
    }
    return a;
}

TEST(FillGeometry, CoveredAreaFollowsTheAmountForEveryMethod) {
    // Placed away from the origin, so geometry that forgot the rectangle's position would fall
    // outside it.
    const Rect square{10, 20, 100, 100};
    // Used again for each call, so FillGeometry must replace what is in it; triangles that were
    // only appended would show as too much area.
    std::vector<Vertex2D> tris;
    // On a square, the radial wedge's area is linear in 45-degree steps.
    for (auto method : {ImageFill::Method::Horizontal, ImageFill::Method::Vertical, ImageFill::Method::Radial360})
        for (int origin = 0; origin < 4; ++origin)
            for (bool cw : {true, false})
                for (float amount : {0.0f, 0.125f, 0.25f, 0.5f, 0.625f, 0.75f, 1.0f}) {
                    ImageFill f{method, origin, cw, amount};
                    Canvas2D::FillGeometry(square, {0, 0, 1, 1}, f, tris, 0xFFFFFFFF);
                    // An amount of 0.125 is a 45 degree wedge, a triangle of 50 * 50 / 2 = 1250,
                    // just an eighth of 10000. An amount of 0.1 would give about 908 instead of
                    // 1000, so new amounts must be multiples of an eighth.
                    EXPECT_NEAR(Area(tris), 10000.0f * amount, 1.0f)
                        << "method " << static_cast<int>(method) << " origin " << origin << " cw " << cw << " amount " << amount;
                    // The rectangle is a thousandth wider on each side, so rounding on an edge
                    // does not count as outside.
                    for (const Vertex2D& v : tris) EXPECT_TRUE((Rect{9.999f, 19.999f, 100.002f, 100.002f}.Contains(v.position)));
                }
}

TEST(FillGeometry, OutOfRangeAmountsAreClampedAndUvsFollowPositions) {
    const Rect r{0, 0, 200, 50};
    std::vector<Vertex2D> tris;
    Canvas2D::FillGeometry(r, {0, 0, 1, 1}, {ImageFill::Method::Horizontal, ImageFill::Left, true, 7.0f}, tris, 0);
    EXPECT_NEAR(Area(tris), 10000.0f, 0.5f);
    Canvas2D::FillGeometry(r, {0, 0, 1, 1}, {ImageFill::Method::Horizontal, ImageFill::Left, true, -1.0f}, tris, 0);
    EXPECT_TRUE(tris.empty());
    // NaN passes through many clamps because its comparisons are false, so it has to end as an
    // empty fill here and not as broken vertices.
    Canvas2D::FillGeometry(r, {0, 0, 1, 1}, {ImageFill::Method::Horizontal, ImageFill::Left, true, std::nanf("")}, tris, 0);
    EXPECT_TRUE(tris.empty());
    // A quarter of 200 from the right covers x from 150 to 200, and the left edge must show the
    // image at 150 / 200 = 0.75.
    Canvas2D::FillGeometry(r, {0, 0, 1, 1}, {ImageFill::Method::Horizontal, ImageFill::Right, true, 0.25f}, tris, 0);
    for (const Vertex2D& v : tris) {
        EXPECT_GE(v.position.x, 150.0f - 1e-3f);
        EXPECT_NEAR(v.uv.x, v.position.x / 200.0f, 1e-5f) << "a fill shows the image's part, not a squeezed whole";
    }
}

// ---- What is drawn -----------------------------------------------------------------------------

TEST(RenderListMembership, FollowsActivationAndDestruction) {
    TestSupport::TestWorld tw;
    auto& list = tw.World().GetSystem<RenderList>();
    GameObject* a = tw.Create("A");
    GameObject* b = tw.Create("B");
    auto* ra = a->AddComponent<MeshRenderer>(MeshBuilder::Box(), nullptr);
    auto* rb = b->AddComponent<MeshRenderer>(MeshBuilder::Box(), nullptr);
    // Both are listed without a step in between: adding, switching off and switching on take
    // effect at once.
    EXPECT_EQ(list.Meshes().size(), 2u);
    a->SetActive(false);
    ASSERT_EQ(list.Meshes().size(), 1u);
    EXPECT_EQ(list.Meshes()[0], rb);
    a->SetActive(true);
    // The other way of leaving the list: the object stays active and only its component is
    // switched off.
    rb->SetEnabled(false);
    ASSERT_EQ(list.Meshes().size(), 1u);
    EXPECT_EQ(list.Meshes()[0], ra);
    tw.World().Destroy(a);
    // Destruction is checked after a step. The other renderer is still disabled, so nothing is
    // left to draw.
    tw.Step();
    EXPECT_TRUE(list.Meshes().empty());
}

TEST(RenderSettingsLook, FogFactorAndDefaultsBackOnSceneSwitch) {
    TestSupport::TestWorld tw;
    tw.World().RegisterScene("Sea", [](World& w, Scene&) {
        auto& s = w.GetSystem<RenderSettings>();
        s.fog = true;
        s.fogColor = {0, 0.2f, 0.4f, 1};
    });
    tw.World().RegisterScene("Cafe", [](World&, Scene&) {});
    ASSERT_TRUE(tw.World().LoadSceneNow("Sea"));
    // The reference is kept across the scene switch below, so the switch must reset the values in
    // the same object and not replace it.
    auto& s = tw.World().GetSystem<RenderSettings>();
    s.fogStart = 10.0f;
    s.fogEnd = 30.0f;
    EXPECT_FLOAT_EQ(s.FogFactor(5.0f), 0.0f);
    // Halfway between start and end: (20 - 10) / (30 - 10) = 0.5. Distances outside that span are
    // held at 0 and 1.
    EXPECT_FLOAT_EQ(s.FogFactor(20.0f), 0.5f);
    EXPECT_FLOAT_EQ(s.FogFactor(99.0f), 1.0f);
    s.fogMode = RenderSettings::FogMode::Exponential;
    // In this mode the start and end distances play no part, only the density does.
    EXPECT_NEAR(s.FogFactor(10.0f), 1.0f - std::exp(-s.fogDensity * 10.0f), 1e-6f);
    // This scene sets nothing itself, so the values checked next can come only from the reset.
    ASSERT_TRUE(tw.World().LoadSceneNow("Cafe"));
    EXPECT_FALSE(s.fog) << "the sea's fog does not follow into the cafe";
    EXPECT_EQ(s.fogMode, RenderSettings::FogMode::Linear);
}

TEST(ModelsBuild, PersonHasItsNamedPartsAllDrawn) {
    TestSupport::TestWorld tw;
    GameObject* root = tw.Create("Player");
    Models::Person(*root, Color{1, 0, 0, 1});
    // The pose tests look parts up by these names, so renaming one breaks them as well.
    for (const char* part : {"Body", "Head", "ArmL", "ArmR", "LegL", "LegR"})
        EXPECT_NE(root->GetTransform().Find(part), nullptr) << part;
    auto renderers = root->GetComponentsInChildren<MeshRenderer>();
    EXPECT_GE(renderers.size(), 10u);
    for (auto* r : renderers) EXPECT_TRUE(r->mesh && !r->mesh->Indices().empty());
    // Feet on the ground, head near 1.7 m.
    float top = 0.0f;
    for (auto* r : renderers) {
        Vector3 hi = r->GetTransform().TransformPoint(r->mesh->BoundsMax());
        top = std::max(top, hi.y);
    }
    EXPECT_NEAR(top, 1.72f, 0.1f);
}

// A long prop's shadow: discs along its length that leave no bare stretch under it and reach no
// further than a little past its ends; nonsense sizes still give a finite shadow.
struct ShadowRowCase {
    const char* name;
    float width, depth;
    size_t leastDiscs;
};
class ShadowRowLength : public ::testing::TestWithParam<ShadowRowCase> {};

TEST_P(ShadowRowLength, CoversTheLengthWithoutGapsAndStaysUnderIt) {
    const ShadowRowCase& c = GetParam();
    TestSupport::TestWorld tw;
    GameObject* root = tw.Create("Desk");
    // Away from the origin, so discs placed in world space instead of under the root would fail
    // the local checks.
    root->GetTransform().SetPosition({5.0f, 0.0f, -2.0f});
    Models::ShadowRow(*root, c.width, c.depth, {0.0f, 0.0f, 0.3f});
    auto discs = root->GetComponentsInChildren<BlobShadow>();
    ASSERT_GE(discs.size(), c.leastDiscs);
    // A width that is not finite is expected to be treated as 1 m, and the checks measure against
    // that.
    const float w = std::isfinite(c.width) ? c.width : 1.0f;
    for (const BlobShadow* d : discs) {
        const Vector3 local = root->GetTransform().InverseTransformPoint(d->GetTransform().Position());
        ASSERT_TRUE(std::isfinite(local.x) && std::isfinite(d->radius));
        EXPECT_NEAR(local.z, 0.3f, 1e-5f);
        EXPECT_NEAR(local.y, 0.0f, 1e-5f);
        // A disc may stick out by half its radius. At a width of 3.2 and a radius of 0.5 its
        // centre may be up to 1.35 from the middle, since 1.35 + 0.5 = 1.6 + 0.25.
        EXPECT_LE(std::abs(local.x) + d->radius, w * 0.5f + d->radius * 0.5f) << "past the end";
    }
    // Every point along the middle line lies well inside some disc.
    for (float x = -w * 0.4f; x <= w * 0.4f; x += w * 0.05f) {
        bool covered = false;
        for (const BlobShadow* d : discs) {
            const Vector3 local = root->GetTransform().InverseTransformPoint(d->GetTransform().Position());
            // At three quarters of its radius from the centre a disc still reaches 0.66 of the
            // radius to each side, so neighbours that barely touch do not count as cover.
            covered = covered || std::abs(local.x - x) < d->radius * 0.75f;
        }
        EXPECT_TRUE(covered) << "bare at x = " << x;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ShadowRowLength,
                         ::testing::Values(ShadowRowCase{"Pot", 0.7f, 0.7f, 1}, ShadowRowCase{"Counter", 1.7f, 0.9f, 2},
                                           ShadowRowCase{"Desk", 3.2f, 1.0f, 3}, ShadowRowCase{"Bench", 6.0f, 0.4f, 8},
                                           ShadowRowCase{"NoWidth", std::nanf(""), 0.8f, 1}),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
