// The flat things drawn inside the scene: world-space canvases (depth-tested, laid out in their own
// units) and ground shadows; and the rule that a scene is not shown before its first frame ran.

#include "RenderPixelFixture.h"

#include "engine/render/BlobShadow.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

using namespace Engine;
using RenderTest::H;
using RenderTest::Pixel;
using RenderTest::W;

class WorldLayers : public RenderTest::RenderPixels {
protected:
    void SetUp() override {
        RenderPixels::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        tw.World().GetSystem<UiSystem>().SetScreenSize({static_cast<float>(W), static_cast<float>(H)});
        ui = std::make_unique<UiRenderer>(tw.World(), *renderer);
        camera->GetTransform().SetPosition({0.0f, 5.0f, -5.0f});
        camera->GetTransform().LookAt(Vector3{0.0f, 0.0f, 0.5f});
    }
    void TearDown() override { ui.reset(); }

    // A flat unlit floor whose top is at y = 0.
    void Floor(const Color& color) {
        GameObject* go = tw.Create("Floor");
        go->GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
        auto m = std::make_shared<Material>(color);
        m->unlit = true;
        go->AddComponent<MeshRenderer>(MeshBuilder::Box({40.0f, 1.0f, 40.0f}), m);
    }
    // A world-space canvas of 200 x 200 units, `metres` wide, lying on the floor at `at` with its
    // top edge away from the camera, as the price panels lie.
    GameObject* FloorPanel(const Vector3& at, float metres) {
        GameObject* panel = tw.Create("Panel");
        panel->GetTransform().SetPosition(at);
        panel->GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
        panel->GetTransform().SetLocalScale(Vector3{metres / 200.0f});
        panel->AddComponent<Canvas>()->renderMode = CanvasRenderMode::WorldSpace;
        panel->AddComponent<RectTransform>()->sizeDelta = {200.0f, 200.0f};
        return panel;
    }
    template <class T>
    T* Element(GameObject* parent, const Vector2& position, const Vector2& size) {
        GameObject* go = tw.Create("Element", &parent->GetTransform());
        auto* rt = go->AddComponent<RectTransform>();
        rt->anchoredPosition = position;
        rt->sizeDelta = size;
        return go->AddComponent<T>();
    }
    Vector2 Screen(const Vector3& world) const {
        Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    Pixel AtWorld(const Vector3& world) const {
        Vector2 s = Screen(world);
        return At(static_cast<int>(std::lround(s.x)), static_cast<int>(std::lround(s.y)));
    }

    std::unique_ptr<UiRenderer> ui;
};

// A player standing on a floor panel hides the panel where it stands, and the panel covers the floor.
TEST_F(WorldLayers, WhatStandsOnAFloorPanelIsDrawnInFrontOfIt) {
    Floor({0.5f, 0.5f, 0.5f, 1.0f});
    GameObject* panel = FloorPanel({0.0f, 0.02f, 0.0f}, 2.0f);
    Element<Image>(panel, {0.0f, 0.0f}, {200.0f, 200.0f})->color = {1.0f, 0.0f, 0.0f, 1.0f};
    MeshRenderer* player = AddBox({0.0f, 0.5f, 0.0f}, {0.0f, 1.0f, 0.0f, 1.0f}, 0.6f, true);
    Frame();
    Pixel body = AtWorld({0.0f, 0.5f, -0.3f});
    EXPECT_GT(body.g, 200) << "the player in front of the panel";
    EXPECT_LT(body.r, 60);
    for (const Vector3& onPanel : {Vector3{0.75f, 0.02f, 0.75f}, Vector3{-0.75f, 0.02f, -0.75f}, Vector3{0.75f, 0.02f, -0.6f}}) {
        Pixel p = AtWorld(onPanel);
        EXPECT_GT(p.r, 200) << "the panel over the floor at " << onPanel.x << "," << onPanel.z;
        EXPECT_LT(p.g, 60);
    }
    // Without the player the panel shows where it stood.
    player->visible = false;
    Frame();
    EXPECT_GT(AtWorld({0.0f, 0.5f, -0.3f}).r, 200);
}

struct PlaceCase {
    const char* name;
    Vector3 at;
};

class PanelText : public WorldLayers, public ::testing::WithParamInterface<PlaceCase> {};

// The words of a panel stay in their box wherever the panel is seen: laid out in the panel's own
// units and moved with it, not placed on the screen.
TEST_P(PanelText, StaysInsideItsBoxAndCentredOnIt) {
    Floor({0.3f, 0.3f, 0.3f, 1.0f});
    GameObject* panel = FloorPanel(GetParam().at, 2.0f);
    const Vector2 boxCentre{0.0f, 40.0f}, boxSize{130.0f, 50.0f};
    Element<Image>(panel, boxCentre, boxSize)->color = {0.1f, 0.2f, 0.6f, 1.0f};
    auto* label = Element<Text>(panel, boxCentre, boxSize);
    label->SetText("LEVEL");
    label->fontSize = 36.0f;
    Frame();
    // The box's outline on screen, from its corners in the world.
    const Matrix4& toWorld = panel->GetTransform().LocalToWorldMatrix();
    std::array<Vector2, 4> quad;
    const Vector2 h = boxSize * 0.5f;
    const Vector2 corners[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    for (int i = 0; i < 4; ++i)
        quad[i] = Screen(Vector3(toWorld * Vector4(boxCentre + corners[i] - Vector2{0.0f}, 0.0f, 1.0f)));
    auto inside = [&](float x, float y) {
        bool pos = false, neg = false;
        for (int i = 0; i < 4; ++i) {
            Vector2 a = quad[i], b = quad[(i + 1) % 4];
            float cross = (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
            (cross > 0 ? pos : neg) |= std::fabs(cross) > 1e-3f;
        }
        return !(pos && neg);
    };
    int in = 0, out = 0;
    double sx = 0, sy = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            Pixel p = At(x, y);
            if (p.r < 170 || p.g < 170) continue;  // the ink is white; box and floor are dark
            if (inside(x + 0.5f, y + 0.5f)) {
                ++in;
                sx += x + 0.5;
                sy += y + 0.5;
            } else {
                ++out;
            }
        }
    ASSERT_GT(in, 25) << "the word is drawn";
    EXPECT_EQ(out, 0) << "ink outside the box";
    Vector2 centre = Screen(Vector3(toWorld * Vector4(boxCentre, 0.0f, 1.0f)));
    float boxWidth = std::fabs(quad[1].x - quad[0].x);
    EXPECT_NEAR(sx / in, centre.x, boxWidth * 0.08) << "the word is centred in its box";
}

INSTANTIATE_TEST_SUITE_P(Places, PanelText,
                         ::testing::Values(PlaceCase{"NearLeft", {-2.2f, 0.02f, -0.8f}}, PlaceCase{"Middle", {0.0f, 0.02f, 1.0f}},
                                           PlaceCase{"FarRight", {2.3f, 0.02f, 3.0f}}),
                         [](const auto& param) { return std::string(param.param.name); });

// Characters get a soft dark disc on the ground: darker than the floor round their feet, lighter as
// they rise, none below the ground; a pile of casters on one spot is as dark as one.
TEST_F(WorldLayers, BlobShadowsDarkenTheGroundUnderTheirCasters) {
    Floor({1.0f, 1.0f, 1.0f, 1.0f});
    auto caster = [&](const Vector3& at, float radius) {
        GameObject* go = tw.Create("Caster");
        go->GetTransform().SetPosition(at);
        go->AddComponent<BlobShadow>(radius);
    };
    // A player: a body narrower than its shadow.
    AddBox({-2.0f, 0.5f, 0.0f}, {0.0f, 1.0f, 0.0f, 1.0f}, 0.5f, true)->GetGameObject().AddComponent<BlobShadow>(0.6f);
    for (int i = 0; i < 8; ++i) caster({0.0f, 0.1f * i, 0.0f}, 0.6f);  // a pile
    caster({0.0f, 0.0f, 2.5f}, 0.6f);                                  // one on its own
    caster({2.0f, 1.5f, 0.0f}, 0.6f);                                   // raised
    caster({-2.0f, -0.5f, 2.5f}, 0.6f);                                 // under the floor
    Frame();
    const int floor = AtWorld({3.5f, 0.0f, 3.0f}).r;
    EXPECT_GT(floor, 245);
    // Beside the player's feet (its body ends 0.25 m out), inside its shadow.
    const int besideFeet = AtWorld({-2.0f + 0.38f, 0.0f, 0.0f}).r;
    const int pile = AtWorld({0.0f, 0.0f, 0.0f}).r, single = AtWorld({0.0f, 0.0f, 2.5f}).r;
    const int raised = AtWorld({2.0f, 0.0f, 0.0f}).r, below = AtWorld({-2.0f, 0.0f, 2.5f}).r;
    const int rim = AtWorld({0.0f + 0.5f, 0.0f, 2.5f}).r;
    EXPECT_LT(besideFeet, floor - 25) << "the player's shadow shows round its feet";
    EXPECT_LT(single, floor - 60);
    EXPECT_NEAR(pile, single, 4) << "a pile is not darker than one caster";
    EXPECT_GT(raised, single + 20) << "higher casters leave lighter shadows";
    EXPECT_LT(raised, floor - 5);
    EXPECT_GT(rim, single + 30) << "soft towards its rim";
    EXPECT_GE(below, floor - 1) << "nothing below the ground";
}

// Hides its object's mesh when it starts: a scene part set up in Start (an area not yet bought).
class HideOnStart : public Component {
public:
    void Start() override { GetComponent<MeshRenderer>()->visible = false; }
};

// A freshly loaded scene is not shown before its first frame ran the Starts that set it up: the
// frame of the switch is not drawn (the caller keeps the last picture), the next one is the scene
// as set up.
TEST_F(WorldLayers, ASceneIsNotShownBeforeItsStartsRan) {
    World& world = tw.World();
    world.RegisterScene("Fresh", [](World& w, Scene&) {
        GameObject* cam = w.CreateGameObject("Camera");
        auto* c = cam->AddComponent<Camera>();
        c->backgroundColor = {0.0f, 0.0f, 1.0f, 1.0f};
        GameObject* area = w.CreateGameObject("UnboughtArea");
        area->GetTransform().SetPosition({0.0f, 0.0f, 4.0f});
        auto m = std::make_shared<Material>(Color{1.0f, 0.0f, 0.0f, 1.0f});
        m->unlit = true;
        area->AddComponent<MeshRenderer>(MeshBuilder::Box(Vector3(2.0f)), m);
        area->AddComponent<HideOnStart>();
    });
    AddBox({0.0f, 0.0f, 8.0f}, {0.0f, 1.0f, 0.0f, 1.0f}, 30.0f, true);  // the old scene: all green
    tw.Step();
    EXPECT_TRUE(renderer->RenderFrame(world, W, H)) << "a running scene is drawn";
    ASSERT_TRUE(world.LoadScene("Fresh"));
    tw.Step();  // the switch happens at the end of this frame
    EXPECT_FALSE(renderer->RenderFrame(world, W, H)) << "the scene's Starts have not run yet";
    pixels = Renderer::ReadPixels(W, H);
    window->Swap();
    Pixel skipped = At(W / 2, H / 2);
    EXPECT_LT(skipped.r, 10) << "no area drawn before its Start";
    tw.Step();
    EXPECT_TRUE(renderer->RenderFrame(world, W, H));
    pixels = Renderer::ReadPixels(W, H);
    window->Swap();
    Pixel shown = At(W / 2, H / 2);
    EXPECT_LT(shown.r, 10) << "the area hidden by its Start never shows";
    EXPECT_GT(shown.b, 245) << "the new scene's own camera";
}

}  // namespace
