// The greyed look of UI images as it reaches the screen: a coloured quad and a painted icon turn
// grey and darker; the same images without it keep their colours.

#include "RenderPixelFixture.h"

#include "engine/core/Log.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSprites.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using namespace Engine;
using RenderTest::Pixel;

class UiGreyed : public RenderTest::RenderPixels {
protected:
    void SetUp() override {
        RenderPixels::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        tw.World().GetSystem<UiSystem>().SetScreenSize({static_cast<float>(RenderTest::W), static_cast<float>(RenderTest::H)});
        ui = std::make_unique<UiRenderer>(tw.World(), *renderer);
        GameObject* go = tw.Create("Screen");
        auto* canvas = go->AddComponent<Canvas>();
        canvas->referenceResolution = {static_cast<float>(RenderTest::W), static_cast<float>(RenderTest::H)};
        go->AddComponent<RectTransform>();
        screen = go;
    }
    void TearDown() override { ui.reset(); }

    // A 100 x 100 image centred at (x, y) pixels from the bottom-left.
    Image* ImageAt(float x, float y, const std::string& sprite, const Color& color) {
        GameObject* go = tw.Create("Image", &screen->GetTransform());
        auto* rt = go->AddComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = {0.0f, 0.0f};
        rt->anchoredPosition = {x, y};
        rt->sizeDelta = {100.0f, 100.0f};
        auto* image = go->AddComponent<Image>();
        image->sprite = sprite;
        image->color = color;
        return image;
    }
    static bool IsGrey(const Pixel& p) { return std::abs(p.r - p.g) <= 2 && std::abs(p.g - p.b) <= 2; }

    GameObject* screen = nullptr;
    std::unique_ptr<UiRenderer> ui;
};

TEST_F(UiGreyed, AGreyedImageIsDrawnInDimmedGreysAndClearingItRestoresItsColours) {
    Image* quad = ImageAt(64.0f, 128.0f, "", {0.9f, 0.2f, 0.1f, 1.0f});
    Image* coin = ImageAt(192.0f, 128.0f, std::string(UiSprites::Coin), {1.0f, 1.0f, 1.0f, 1.0f});
    Frame();
    const Pixel redBefore = At(64, 128), coinBefore = At(192, 128);
    EXPECT_GT(redBefore.r, 200);
    EXPECT_LT(redBefore.g, 80);
    EXPECT_FALSE(IsGrey(coinBefore)) << coinBefore.r << "," << coinBefore.g << "," << coinBefore.b;

    for (Image* image : {quad, coin}) image->SetMaterial(std::string(Image::GreyedMaterial));
    Frame();
    const Pixel red = At(64, 128), gold = At(192, 128);
    for (const Pixel& p : {red, gold}) EXPECT_TRUE(IsGrey(p)) << p.r << "," << p.g << "," << p.b;
    // The red quad's luminance, dimmed: well below its red, above black.
    const Color expected = Image::GreyedColor(quad->color);
    EXPECT_NEAR(red.r, expected.r * 255.0f, 3.0f);
    EXPECT_GT(red.r, 20);
    EXPECT_LT(gold.r, coinBefore.r);

    for (Image* image : {quad, coin}) image->ClearMaterial();
    Frame();
    EXPECT_EQ(At(64, 128).r, redBefore.r);
    EXPECT_EQ(At(192, 128).g, coinBefore.g);
}

// A material the renderer does not know keeps the default look and says so once.
TEST_F(UiGreyed, AnUnknownMaterialDrawsTheDefaultLookWithOneWarning) {
    Image* quad = ImageAt(64.0f, 128.0f, "", {0.9f, 0.2f, 0.1f, 1.0f});
    quad->SetMaterial("Sepia");
    LogCapture log;
    Frame();
    Frame();
    EXPECT_GT(At(64, 128).r, 200);
    EXPECT_LT(At(64, 128).g, 80);
    EXPECT_EQ(log.CountAtLevel(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("UI material 'Sepia' is not one the renderer knows (Greyed): drawn with the default look"));
}

}  // namespace
