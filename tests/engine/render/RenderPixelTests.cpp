// Draws small known scenes into a real GL context under a private virtual display and reads the
// pixels back.

#include "RenderPixelFixture.h"

#include "support/TestWorld.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/render/Canvas2D.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Window.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <memory>

// Mesa and SDL's D-Bus helper keep a few allocations until exit; they are not ours.
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }

namespace {

using namespace Engine;
using RenderTest::H;
using RenderTest::Pixel;
using RenderTest::RenderPixels;
using RenderTest::W;

// The colour bounds are loose, 150 and up for red instead of near 255, because this box is added
// without the final true that other tests pass when they expect almost the full colour.
TEST_F(RenderPixels, RedBoxInTheCentreReadsRedOnTheBackground) {
    AddBox({0.0f, 0.0f, 5.0f}, {1.0f, 0.0f, 0.0f, 1.0f});
    Frame();
    Pixel c = At(W / 2, H / 2);
    EXPECT_GT(c.r, 150);
    EXPECT_LT(c.g, 60);
    EXPECT_LT(c.b, 60);
    // A pixel by the frame's edge must still show the blue background, so a frame flooded with red
    // would fail here.
    Pixel corner = At(5, 5);
    EXPECT_LT(corner.r, 10);
    EXPECT_GT(corner.b, 245);
    EXPECT_EQ(camera->PixelWidth(), W);
    EXPECT_EQ(camera->PixelHeight(), H);
}

TEST_F(RenderPixels, AnyWindowShapeKeepsShapesUndistorted) {
    AddBox({0.0f, 0.0f, 6.0f}, {1.0f, 0.0f, 0.0f, 1.0f}, 1.0f, true);
    // The extent of the red square in a frame of the given size: width and height in pixels.
    auto extent = [&](int w, int h) {
        tw.Step();
        renderer->RenderFrame(tw.World(), w, h);
        // The pixels are read before Swap, since the contents of the GL back buffer are undefined
        // once it has been swapped.
        std::vector<uint8_t> p = Renderer::ReadPixels(w, h);
        window->Swap();
        // The bounds start inside out, so the first red pixel sets all four. If none is red the
        // width comes out as -1 - w + 1 = -w, which the check on the reference square rejects.
        int x0 = w, x1 = -1, y0 = h, y1 = -1;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Rows are packed without padding at four bytes per pixel. With w = 100, the pixel
                // x = 3, y = 2 starts at byte (200 + 3) * 4 = 812.
                const uint8_t* px = &p[(static_cast<size_t>(y) * w + x) * 4];
                if (px[0] > 200 && px[2] < 60) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
            }
        // Both ends are inclusive, hence the + 1: red from column 10 to column 12 is 3 pixels
        // wide.
        return std::pair{x1 - x0 + 1, y1 - y0 + 1};
    };
    const auto square = extent(W, H);
    ASSERT_GT(square.first, 10);
    // One frame is flatter, one narrower and one mildly flatter than the reference. Only the W / 2
    // by H frame keeps the full height, so it alone reaches the size comparison at the end of the
    // loop.
    for (const auto& [w, h] : {std::pair{W, H / 2}, std::pair{W / 2, H}, std::pair{W, H * 3 / 4}}) {
        const auto seen = extent(w, h);
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        // Each edge can round to a neighbouring pixel, so width and height may differ by 2 without
        // any stretching.
        EXPECT_NEAR(seen.first, seen.second, 2) << "the square is stretched";
        EXPECT_EQ(camera->PixelWidth(), w);
        // The view's height sets the scale: a frame as tall shows the square as large.
        if (h == H) {
            EXPECT_NEAR(seen.second, square.second, 2);
        }
    }
}

TEST_F(RenderPixels, WorldToScreenLandsOnTheDrawnObject) {
    // The camera is moved off the origin and turned about two axes, so a projection that ignored
    // its position or rotation would miss the boxes.
    camera->GetTransform().SetPosition({0.5f, 1.0f, -1.0f});
    camera->GetTransform().SetEulerAngles({10.0f, 15.0f, 0.0f});
    const Vector3 spots[] = {{2.0f, 1.5f, 7.0f}, {-1.0f, 0.0f, 9.0f}, {3.5f, -1.0f, 6.0f}};
    for (const Vector3& p : spots) AddBox(p, {0.0f, 1.0f, 0.0f, 1.0f}, 0.25f, true);
    Frame();
    for (const Vector3& p : spots) {
        Vector3 s = camera->WorldToScreenPoint(p);
        // A positive z means the point is in front of the camera; behind it, x and y would not
        // name a pixel worth sampling.
        ASSERT_GT(s.z, 0.0f);
        // WorldToScreenPoint and At must count y from the same side, because the result is passed
        // on with no flip. The cast drops the fraction and so picks the pixel that contains the
        // point.
        Pixel hit = At(static_cast<int>(s.x), static_cast<int>(s.y));
        EXPECT_GT(hit.g, 240) << "box at " << p.x << "," << p.y << " not at its screen point " << s.x << "," << s.y;
        EXPECT_LT(hit.b, 15);
        // A box of 0.25 m at 6-9 m is a few pixels wide: 12 pixels away is background again.
        Pixel off = At(static_cast<int>(s.x) + 12, static_cast<int>(s.y));
        EXPECT_GT(off.b, 240);
    }
}

TEST_F(RenderPixels, FogTintsFarObjectsTowardTheFogColour) {
    auto& fog = tw.World().GetSystem<RenderSettings>();
    fog.fogColor = {0.0f, 1.0f, 0.0f, 1.0f};
    // On a linear ramp seen from the origin, the far face at 34.5 is (34.5 - 4) / 36 = 0.85 fog,
    // which leaves white a red of about 39, under the limit of 60. The near face at 3.5 lies
    // before the start and gets no fog.
    fog.fogStart = 4.0f;
    fog.fogEnd = 40.0f;
    AddBox({-1.5f, 0.0f, 4.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, 1.0f, true);
    AddBox({3.0f, 0.0f, 36.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, 3.0f, true);
    // Both points are centres of front faces, the surface the camera sees: 4 - 0.5 = 3.5 for the
    // small box and 36 - 1.5 = 34.5 for the one of size 3.
    Vector3 nearScreen = camera->WorldToScreenPoint({-1.5f, 0.0f, 3.5f});
    Vector3 farScreen = camera->WorldToScreenPoint({3.0f, 0.0f, 34.5f});

    // The frame without fog comes first to prove that the far sample point really lies on the
    // white box. Without it, a missed box could not be told from a fogged one by its low red.
    fog.fog = false;
    Frame();
    Pixel farClear = At(static_cast<int>(farScreen.x), static_cast<int>(farScreen.y));
    EXPECT_GT(farClear.r, 240) << "without fog the far box is white";

    fog.fog = true;
    Frame();
    Pixel nearFog = At(static_cast<int>(nearScreen.x), static_cast<int>(nearScreen.y));
    Pixel farFog = At(static_cast<int>(farScreen.x), static_cast<int>(farScreen.y));
    EXPECT_GT(nearFog.r, 230) << "the near box stays almost white";
    EXPECT_LT(farFog.r, 60) << "the far box is mostly fog";
    EXPECT_GT(farFog.g, 230);
}

TEST_F(RenderPixels, EachFaceIsLitByItsOwnTurnTowardTheSunAtAnyScaleOrTurn) {
    auto& look = tw.World().GetSystem<RenderSettings>();
    look.lightDirection = {0.0f, -1.0f, 0.0f};  // straight down: tops lit, sides at the wrap level
    camera->GetTransform().SetPosition({0.0f, 4.0f, -4.0f});
    // LookAt has to follow SetPosition, because the direction to the target depends on where the
    // camera stands.
    camera->GetTransform().LookAt(Vector3{0.0f, 0.0f, 0.0f});
    auto matte = std::make_shared<Material>(Color{0.5f, 0.5f, 0.5f, 1.0f});
    // With no gloss there is no highlight that shifts with the view, so one face can be held to a
    // single shade.
    matte->glossiness = 0.0f;
    // The same box plain and stretched, turned about the vertical: only the sun's angle to each
    // face may set its shade, not the object's scale or turn.
    struct Case {
        Vector3 scale;
        float turn;
    };
    std::vector<Pixel> tops, fronts;
    // Turning about the vertical leaves the top facing straight up and the front side-on to a
    // vertical sun, so both cases must give the same two shades. The uneven scale catches normals
    // that are bent by stretching.
    for (const Case& c : {Case{{1.0f, 1.0f, 1.0f}, 0.0f}, Case{{2.5f, 0.4f, 1.2f}, 25.0f}}) {
        SCOPED_TRACE(c.turn);
        GameObject* go = tw.Create("Box");
        go->GetTransform().SetLocalScale(c.scale);
        go->GetTransform().SetEulerAngles({0.0f, c.turn, 0.0f});
        go->AddComponent<MeshRenderer>(MeshBuilder::Box(), matte);
        Frame();
        // The top's centre lies on the turning axis, so the height alone places it: 0.4 * 0.5 =
        // 0.2 for the flattened box.
        const Vector3 topCentre{0.0f, c.scale.y * 0.5f, 0.0f};
        Vector3 top = camera->WorldToScreenPoint(topCentre);
        // The front point does move with the turn, so it goes through the object's transform.
        // Scale applies first: (0, -0.25, -0.5) becomes (0, -0.1, -0.6) for the second case, and
        // is then turned by 25 degrees.
        Vector3 front = camera->WorldToScreenPoint(go->GetTransform().TransformPoint({0.0f, -0.25f, -0.5f}));
        Pixel t = At(static_cast<int>(top.x), static_cast<int>(top.y));
        Pixel t2 = At(static_cast<int>(top.x) + 6, static_cast<int>(top.y) + 2);
        Pixel f = At(static_cast<int>(front.x), static_cast<int>(front.y));
        EXPECT_GT(t.r, f.r + 40) << "the top faces the sun, the front is side-on to it";
        EXPECT_NEAR(t.r, t2.r, 2) << "a face is one flat shade";
        EXPECT_LT(t.b, 250) << "the top is the box, not the background";
        EXPECT_LT(f.b, 250) << "the front is the box, not the background";
        tops.push_back(t);
        fronts.push_back(f);
        // The next case draws its box in the same place, so this one must be gone before that
        // frame.
        tw.World().DestroyImmediate(go);
    }
    // Index 0 is the plain box and index 1 the stretched, turned one.
    EXPECT_NEAR(tops[0].r, tops[1].r, 2);
    EXPECT_NEAR(fronts[0].r, fronts[1].r, 2);
}

TEST_F(RenderPixels, TransparentMaterialsBlendAndEmissionLightsUp) {
    MeshRenderer* glass = AddBox({-1.2f, 0.0f, 5.0f}, {1.0f, 0.0f, 0.0f, 0.5f}, 1.0f, true);
    glass->Material().transparent = true;
    MeshRenderer* flash = AddBox({1.2f, 0.0f, 5.0f}, {0.0f, 0.0f, 0.0f, 1.0f}, 1.0f);
    // The base colour is black, so the white read back has to come from the emission. The assert
    // stops the test if the material refuses the property.
    ASSERT_TRUE(flash->Material().SetColor("_Emission", {1.0f, 1.0f, 1.0f, 1.0f}));
    // The front face's centre is projected, not the box's. Off the axis they land on different
    // pixels: 1.2 / 4.5 = 0.27 against 1.2 / 5 = 0.24.
    Vector3 g = camera->WorldToScreenPoint({-1.2f, 0.0f, 4.5f});
    Vector3 f = camera->WorldToScreenPoint({1.2f, 0.0f, 4.5f});
    Frame();
    Pixel half = At(static_cast<int>(g.x), static_cast<int>(g.y));
    // Half red over the pure blue background gives 0.5 * 255, about 128, in both channels.
    EXPECT_NEAR(half.r, 128, 6);
    EXPECT_NEAR(half.b, 128, 6);
    Pixel lit = At(static_cast<int>(f.x), static_cast<int>(f.y));
    EXPECT_GT(lit.r, 245);
    EXPECT_GT(lit.g, 245);
}

TEST_F(RenderPixels, SharedMeshAndMaterialStillShowEachTint) {
    // One mesh and one material for all: drawn as one instanced batch, each with its own tint.
    auto shared = std::make_shared<Material>(Color{1.0f, 1.0f, 1.0f, 1.0f});
    shared->unlit = true;
    const Vector3 spots[] = {{-1.5f, 0.0f, 6.0f}, {0.0f, 0.0f, 6.0f}, {1.5f, 0.0f, 6.0f}};
    // On a white unlit material the tint comes through unchanged, so each expected pixel is simply
    // the tint times 255. Black is included to show that a tint of zero also counts.
    const Color tints[] = {{1.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 0.0f, 1.0f}};
    for (int i = 0; i < 3; ++i) {
        GameObject* go = tw.Create("Box");
        go->GetTransform().SetPosition(spots[i]);
        go->AddComponent<MeshRenderer>(MeshBuilder::Box(), shared)->tint = tints[i];
    }
    Frame();
    // Draws count objects and batches count groups drawn together, so three boxes with the same
    // mesh and material must read 3 and 1.
    EXPECT_EQ(renderer->LastDrawCount(), 3);
    EXPECT_EQ(renderer->LastBatchCount(), 1);
    for (int i = 0; i < 3; ++i) {
        Vector3 s = camera->WorldToScreenPoint(spots[i] - Vector3{0.0f, 0.0f, 0.5f});
        Pixel p = At(static_cast<int>(s.x), static_cast<int>(s.y));
        EXPECT_NEAR(p.r, tints[i].r * 255, 3) << "box " << i;
        EXPECT_NEAR(p.g, tints[i].g * 255, 3) << "box " << i;
        EXPECT_NEAR(p.b, tints[i].b * 255, 3) << "box " << i;
    }
}

TEST_F(RenderPixels, TransparentLayersOfDifferentMeshesBlendBackToFront) {
    // Far red sphere, near green box, both half transparent: the near one is blended last
    // whatever order they were created in.
    auto green = std::make_shared<Material>(Color{0.0f, 1.0f, 0.0f, 0.5f}, true);
    green->unlit = true;
    auto red = std::make_shared<Material>(Color{1.0f, 0.0f, 0.0f, 0.5f}, true);
    red->unlit = true;
    // The near box is created first on purpose. Blending in creation order would put red on top
    // and give about (128, 64, 64) instead of the expected colour.
    GameObject* nearBox = tw.Create("Near");
    nearBox->GetTransform().SetPosition({0.0f, 0.0f, 5.0f});
    nearBox->AddComponent<MeshRenderer>(MeshBuilder::Box(), green);
    GameObject* farBall = tw.Create("Far");
    farBall->GetTransform().SetPosition({0.0f, 0.0f, 7.0f});
    farBall->GetTransform().SetLocalScale(Vector3{3.0f});
    farBall->AddComponent<MeshRenderer>(MeshBuilder::Sphere(), red);
    Frame();
    Pixel c = At(W / 2, H / 2);
    // Blue background, then red at half, then green at half: (64, 128, 64).
    EXPECT_NEAR(c.r, 64, 6);
    EXPECT_NEAR(c.g, 128, 6);
    EXPECT_NEAR(c.b, 64, 6);
}

TEST_F(RenderPixels, MeshesOutsideTheViewAreSkippedButEdgeCrossersDraw) {
    AddBox({0.0f, 0.0f, -5.0f}, {1.0f, 0.0f, 0.0f, 1.0f});   // behind the camera
    AddBox({40.0f, 0.0f, 5.0f}, {1.0f, 0.0f, 0.0f, 1.0f});   // far to the right
    // A wide box whose centre is off screen to the left but whose right end reaches the middle.
    MeshRenderer* wide = AddBox({-6.0f, 0.0f, 5.0f}, {1.0f, 0.0f, 0.0f, 1.0f}, 1.0f, true);
    // This replaces the scale AddBox set. The box now spans -6 - 6.25 = -12.25 to -6 + 6.25 =
    // 0.25, so it just covers the middle of the screen.
    wide->GetTransform().SetLocalScale({12.5f, 1.0f, 1.0f});
    Frame();
    // A cull that tested only the centre point would drop the wide box and read 0; no cull at all
    // would read 3.
    EXPECT_EQ(renderer->LastDrawCount(), 1);
    Pixel c = At(W / 2, H / 2);
    EXPECT_GT(c.r, 240);
    EXPECT_LT(c.b, 15);
}

TEST_F(RenderPixels, AFrameWithoutACameraCountsNothingFromTheFrameBefore) {
    AddBox({0.0f, 0.0f, 5.0f}, {1.0f, 0.0f, 0.0f, 1.0f});
    Frame();
    // The counters must be above zero first, or the zeros after the second frame would prove
    // nothing.
    ASSERT_EQ(renderer->LastDrawCount(), 1);
    ASSERT_GT(renderer->LastTriangleCount(), 0);
    // With no camera the frame is only the clear and the 2D layer: no mesh was drawn.
    camera->SetEnabled(false);
    Frame();
    EXPECT_EQ(renderer->LastDrawCount(), 0);
    EXPECT_EQ(renderer->LastBatchCount(), 0);
    EXPECT_EQ(renderer->LastTriangleCount(), 0);
    const Color bg = tw.World().GetSystem<RenderSettings>().backgroundColor;
    Pixel c = At(W / 2, H / 2);
    EXPECT_NEAR(c.r, bg.r * 255, 3);
    EXPECT_NEAR(c.g, bg.g * 255, 3);
    EXPECT_NEAR(c.b, bg.b * 255, 3);
}

TEST_F(RenderPixels, FarSphereAtReducedDetailKeepsTheFullSilhouetteWithinAPixel) {
    // An unlit white sphere about 18 px across: drawn once at full detail, once with levels of
    // detail on. Every pixel that differs must sit on the full sphere's edge.
    auto white = std::make_shared<Material>(Color{1.0f, 1.0f, 1.0f, 1.0f});
    white->unlit = true;
    GameObject* ball = tw.Create("Ball");
    ball->GetTransform().SetPosition({0.3f, -0.2f, 12.0f});
    const auto full = MeshBuilder::Sphere(0.5f, 12, 8);
    ball->AddComponent<MeshRenderer>(full, white);
    const float before = renderer->LodPixelError();
    auto coverage = [&]() {
        Frame();
        std::vector<bool> in(static_cast<size_t>(W) * H);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) in[static_cast<size_t>(y) * W + x] = At(x, y).r > 128;
        return in;
    };
    // An allowed error of 0 pixels forces the full mesh, which the triangle count confirms below;
    // 1 allows a coarser level whose outline is off by up to a pixel.
    renderer->SetLodPixelError(0.0f);
    std::vector<bool> a = coverage();
    // The count describes the latest frame, so it is saved before the next one is drawn.
    const int64_t fullTriangles = renderer->LastTriangleCount();
    renderer->SetLodPixelError(1.0f);
    std::vector<bool> b = coverage();
    const int64_t reducedTriangles = renderer->LastTriangleCount();
    renderer->SetLodPixelError(before);
    EXPECT_EQ(fullTriangles, static_cast<int64_t>(full->Indices().size() / 3));
    EXPECT_LT(reducedTriangles, fullTriangles / 2) << "the small sphere was not drawn at a coarser level";
    // Looks at the 3 x 3 block around a pixel of the full-detail image. At the frame's border the
    // clamp repeats pixels inside it, so the border itself never counts as an edge.
    auto edge = [&](int x, int y) {  // full coverage changes within one pixel
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                int u = std::clamp(x + dx, 0, W - 1), v = std::clamp(y + dy, 0, H - 1);
                if (a[static_cast<size_t>(v) * W + u] != a[static_cast<size_t>(y) * W + x]) return true;
            }
        return false;
    };
    int area = 0, differing = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            size_t i = static_cast<size_t>(y) * W + x;
            area += a[i];
            if (a[i] == b[i]) continue;
            ++differing;
            EXPECT_TRUE(edge(x, y)) << "pixel " << x << "," << y << " changed away from the silhouette";
        }
    // A sphere that was not drawn would make both images equal and pass the edge check, so a
    // minimum area is required.
    EXPECT_GT(area, 150);  // about pi * 9^2 pixels
    // Caps how much of the outline may change: for an area near 254 that is about 50 pixels.
    EXPECT_LT(differing, area / 5);
}

TEST_F(RenderPixels, PointsAndSpritesDrawWhereTheCameraProjectsThem) {
    // The handler runs inside Frame, and the subscription is held in a local that lasts until the
    // test ends.
    Subscription draw = renderer->OnDrawWorld.Add([](Renderer& r, const Camera&) {
        PointSprite p{{-1.0f, 0.5f, 6.0f}, 0.6f, {1.0f, 1.0f, 0.0f, 1.0f}};
        r.DrawPoints(&p, 1);
    });
    GameObject* s = tw.Create("Sprite");
    s->GetTransform().SetPosition({1.5f, -0.5f, 6.0f});
    // Turned away: a billboard still shows its face to the camera.
    s->GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    auto* sprite = s->AddComponent<SpriteRenderer>();
    sprite->color = {1.0f, 0.0f, 1.0f, 1.0f};
    sprite->size = {0.6f, 0.6f};
    Frame();
    Vector3 ps = camera->WorldToScreenPoint({-1.0f, 0.5f, 6.0f});
    Vector3 ss = camera->WorldToScreenPoint({1.5f, -0.5f, 6.0f});
    Pixel point = At(static_cast<int>(ps.x), static_cast<int>(ps.y));
    Pixel spr = At(static_cast<int>(ss.x), static_cast<int>(ss.y));
    EXPECT_GT(point.r, 240);
    EXPECT_GT(point.g, 240);
    EXPECT_LT(point.b, 20);
    // Magenta shares its blue with the background, so the high red is what shows that the sprite
    // was drawn.
    EXPECT_GT(spr.r, 240);
    EXPECT_LT(spr.g, 20);
    EXPECT_GT(spr.b, 240);
}

TEST_F(RenderPixels, TextLabelDrawsInsideItsRectangleOnly) {
    const Rect label{40, 100, 176, 40};
    Subscription draw = renderer->OnDrawOverlay.Add([&](Canvas2D& c, const Vector2&) {
        c.DrawText(Font::Default().get(), "Reef <color=#FF0000>Cafe</color>", label, 28.0f, {1, 1, 1, 1});
    });
    // The handler uses the font only when a frame is drawn, so checking here, before Frame, stops
    // the test ahead of that.
    ASSERT_NE(Font::Default(), nullptr) << "fonts-dejavu-core is missing";
    Frame();
    int inside = 0, outside = 0, red = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            Pixel p = At(x, y);
            bool ink = p.r > 100;  // background is pure blue
            // The far edges are excluded: the label covers columns 40 to 215 and rows 100 to 139.
            bool in = x >= label.x && x < label.XMax() && y >= label.y && y < label.YMax();
            (in ? inside : outside) += ink ? 1 : 0;
            // White letters also have high red, so low green is what singles out the tagged word.
            if (in && p.r > 200 && p.g < 60) ++red;
        }
    EXPECT_GT(inside, 300);
    EXPECT_EQ(outside, 0);
    EXPECT_GT(red, 60) << "the tagged word is red";
}

// One fill setting and the half it should cover. The name becomes part of the test's name, so it
// must be unique and use only characters GoogleTest accepts.
struct FillCase {
    const char* name;
    ImageFill::Method method;
    // A plain int, because the edge and radial origins are different constants and their meaning
    // depends on the method.
    int origin;
    bool clockwise;
    // Which half should be covered: 'L', 'R', 'B', 'T'.
    char half;
};

// The fixture already brings in the GoogleTest base class, so only the parameter interface is
// added; TestWithParam would bring in that base a second time.
class RenderFill : public RenderPixels, public ::testing::WithParamInterface<FillCase> {};

TEST_P(RenderFill, HalfAmountCoversHalfOfTheImage) {
    const FillCase& fc = GetParam();
    const Rect image{28, 28, 200, 200};
    Subscription draw = renderer->OnDrawOverlay.Add([&](Canvas2D& c, const Vector2&) {
        ImageFill f;
        f.method = fc.method;
        f.origin = fc.origin;
        f.clockwise = fc.clockwise;
        f.amount = 0.5f;
        c.DrawImage(image, nullptr, {1, 1, 1, 1}, f);
    });
    Frame();
    int covered = 0, onExpectedHalf = 0;
    for (int y = static_cast<int>(image.y); y < image.YMax(); ++y)
        for (int x = static_cast<int>(image.x); x < image.XMax(); ++x) {
            // The background has no red to speak of and the image is white, so red alone tells
            // covered from bare.
            if (At(x, y).r < 128) continue;
            ++covered;
            Vector2 c = image.Center();
            // The centre is at 128, so columns 28 to 127 are left and 128 to 227 right, 100 each.
            // Rows count upward from the bottom in the same way.
            bool expected = fc.half == 'L' ? x < c.x : fc.half == 'R' ? x >= c.x : fc.half == 'B' ? y < c.y : y >= c.y;
            onExpectedHalf += expected ? 1 : 0;
        }
    EXPECT_NEAR(covered, 20000, 300);
    EXPECT_EQ(onExpectedHalf, covered);
}

// Half a turn clockwise from the bottom climbs the left side to the top, and counter-clockwise
// from the top comes down that same side, so both expect 'L'. Clockwise from the right passes
// through the bottom, hence 'B'.
INSTANTIATE_TEST_SUITE_P(Fills, RenderFill,
                         ::testing::Values(FillCase{"HorizontalLeft", ImageFill::Method::Horizontal, ImageFill::Left, true, 'L'},
                                           FillCase{"HorizontalRight", ImageFill::Method::Horizontal, ImageFill::Right, true, 'R'},
                                           FillCase{"VerticalBottom", ImageFill::Method::Vertical, ImageFill::Bottom, true, 'B'},
                                           FillCase{"VerticalTop", ImageFill::Method::Vertical, ImageFill::Top, true, 'T'},
                                           FillCase{"RadialBottomClockwise", ImageFill::Method::Radial360, ImageFill::RadialBottom, true, 'L'},
                                           FillCase{"RadialTopCounterClockwise", ImageFill::Method::Radial360, ImageFill::RadialTop, false, 'L'},
                                           FillCase{"RadialRightClockwise", ImageFill::Method::Radial360, ImageFill::RadialRight, true, 'B'}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
