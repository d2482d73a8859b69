// The on-screen stick is drawn with its own canvas: a panel on a canvas above covers it, one below
// does not.

#include "RenderPixelFixture.h"

#include "engine/render/UiRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Engine;
using RenderTest::Pixel;

class UiStickOrder : public RenderTest::RenderPixels {
protected:
    void SetUp() override {
        RenderPixels::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        tw.World().GetSystem<UiSystem>().SetScreenSize({static_cast<float>(RenderTest::W), static_cast<float>(RenderTest::H)});
        ui = std::make_unique<UiRenderer>(tw.World(), *renderer);
        GameObject* hud = MakeCanvas("Hud", 0);
        stick = tw.Create("Stick", &hud->GetTransform())->AddComponent<Joystick>();
        stick->radius = 40.0f;
        stick->restPosition = {0.5f, 0.5f};
        // The stick places its resting base when enabled.
        stick->SetEnabled(false);
        stick->SetEnabled(true);
        GameObject* panelCanvas = MakeCanvas("Panel", 1);
        panel = panelCanvas->GetComponent<Canvas>();
        GameObject* go = tw.Create("Dim", &panelCanvas->GetTransform());
        auto* rt = go->AddComponent<RectTransform>();
        rt->anchorMin = {0.0f, 0.0f};
        rt->anchorMax = {1.0f, 1.0f};
        go->AddComponent<Image>()->color = {0.1f, 0.1f, 0.6f, 1.0f};
    }
    void TearDown() override { ui.reset(); }

    GameObject* MakeCanvas(const char* name, int order) {
        GameObject* go = tw.Create(name);
        auto* canvas = go->AddComponent<Canvas>();
        canvas->referenceResolution = {static_cast<float>(RenderTest::W), static_cast<float>(RenderTest::H)};
        canvas->sortOrder = order;
        go->AddComponent<RectTransform>();
        return go;
    }
    Pixel Handle() {
        const Vector2 at = stick->HandlePosition();
        return At(static_cast<int>(at.x), static_cast<int>(at.y));
    }

    Joystick* stick = nullptr;
    Canvas* panel = nullptr;
    std::unique_ptr<UiRenderer> ui;
};

TEST_F(UiStickOrder, APanelAboveTheSticksCanvasCoversItAndOneBelowDoesNot) {
    Frame();
    // Covered: the panel's own dark blue where the stick's white handle sits.
    Pixel covered = Handle();
    EXPECT_LT(covered.r, 60) << covered.r << "," << covered.g << "," << covered.b;
    EXPECT_GT(covered.b, 120);

    panel->sortOrder = -1;
    Frame();
    // The handle now lies over the panel: pale, near white.
    Pixel shown = Handle();
    EXPECT_GT(shown.r, 150) << shown.r << "," << shown.g << "," << shown.b;
}

}  // namespace
