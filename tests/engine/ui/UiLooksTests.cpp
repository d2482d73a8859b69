// The painted icons and the greyed look of images, before any renderer draws them.

#include "engine/ui/Image.h"
#include "engine/ui/UiSprites.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using namespace Engine;

int OpaquePixels(const UiSprites::Painted& p) {
    int n = 0;
    for (size_t i = 3; i < p.rgba.size(); i += 4) n += p.rgba[i] > 200 ? 1 : 0;
    return n;
}

// Every painted icon covers part of its square, not none of it and not all of it (a shape, not a tile).
TEST(UiSpritesPainted, EveryIconIsAShapeInsideItsSquare) {
    for (std::string_view name : UiSprites::Known()) {
        if (!UiSprites::IsPainted(name)) continue;
        const UiSprites::Painted p = UiSprites::Paint(name, 64);
        ASSERT_EQ(p.rgba.size(), static_cast<size_t>(p.width) * p.height * 4) << name;
        const int opaque = OpaquePixels(p);
        EXPECT_GT(opaque, p.width * p.height / 20) << name;
        EXPECT_LT(opaque, p.width * p.height * 9 / 10) << name;
    }
}

// The harpoon levels are told apart at a glance: each picture differs from the others in many pixels.
TEST(UiSpritesPainted, TheThreeHarpoonsLookDifferent) {
    const UiSprites::Painted h[3] = {UiSprites::Paint(UiSprites::Harpoon1, 64), UiSprites::Paint(UiSprites::Harpoon2, 64),
                                     UiSprites::Paint(UiSprites::Harpoon3, 64)};
    for (int a = 0; a < 3; ++a)
        for (int b = a + 1; b < 3; ++b) {
            int differing = 0;
            for (size_t i = 0; i < h[a].rgba.size(); i += 4) {
                int d = 0;
                for (int c = 0; c < 4; ++c) d += std::abs(int(h[a].rgba[i + c]) - int(h[b].rgba[i + c]));
                differing += d > 60 ? 1 : 0;
            }
            EXPECT_GT(differing, 64 * 64 / 25) << "Harpoon" << a + 1 << " and Harpoon" << b + 1;
        }
}

// Greyed: the luminance, dimmed, alpha untouched, for a colour and for pixels alike.
TEST(ImageGreyed, ColoursAndPixelsTurnToTheirDimmedLuminance) {
    struct Case {
        Color color;
        float grey;
    };
    for (const Case& c : {Case{{1.0f, 0.0f, 0.0f, 0.5f}, 0.2126f * Image::GreyedBrightness},
                          Case{{0.0f, 1.0f, 0.0f, 1.0f}, 0.7152f * Image::GreyedBrightness},
                          Case{{1.0f, 1.0f, 1.0f, 0.25f}, Image::GreyedBrightness}, Case{{0.0f, 0.0f, 0.0f, 1.0f}, 0.0f}}) {
        const Color g = Image::GreyedColor(c.color);
        EXPECT_NEAR(g.r, c.grey, 1e-4f);
        EXPECT_FLOAT_EQ(g.r, g.g);
        EXPECT_FLOAT_EQ(g.g, g.b);
        EXPECT_FLOAT_EQ(g.a, c.color.a);
        std::vector<uint8_t> px{static_cast<uint8_t>(c.color.r * 255.0f), static_cast<uint8_t>(c.color.g * 255.0f),
                                static_cast<uint8_t>(c.color.b * 255.0f), 77};
        Image::GreyPixels(px);
        EXPECT_NEAR(px[0], c.grey * 255.0f, 1.0f);
        EXPECT_EQ(px[0], px[1]);
        EXPECT_EQ(px[1], px[2]);
        EXPECT_EQ(px[3], 77);
    }
}

}  // namespace
