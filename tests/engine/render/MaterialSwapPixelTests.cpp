/*
 * Renders a box through a material swap and reads back the pixel at its centre: opaque red, half
 * blended, gone, then opaque again. Each step needs its own Frame call before the pixel is read.
 */
#include "RenderPixelFixture.h"

#include "engine/render/MaterialSwap.h"
#include "engine/tween/Ease.h"

namespace RenderTest {

TEST_F(RenderPixels, SwappedMaterialFadesToTheBackgroundAndRestoresOpaque) {
    MeshRenderer* box = AddBox({0.0f, 0.0f, 5.0f}, {1.0f, 0.0f, 0.0f, 1.0f}, 1.0f, true);
    auto* swap = box->GetGameObject().AddComponent<MaterialSwap>();
    swap->CollectRenderers();
    const Vector3 centre = camera->WorldToScreenPoint({0.0f, 0.0f, 4.5f});
    const int x = static_cast<int>(centre.x), y = static_cast<int>(centre.y);
    Frame();
    EXPECT_GT(At(x, y).r, 245);
    EXPECT_LT(At(x, y).b, 10);

    swap->SwapToTransparent();
    // One sixtieth of a second is a single frame's worth of fade, so one Frame call completes it.
    swap->FadeTo(0.5f, 1.0f / 60.0f).SetEase(Ease::Linear);
    Frame();  // the fade ends in this frame's tween step, before the picture
    const Pixel half = At(x, y);
    EXPECT_NEAR(half.r, 128, 6);  // red over the blue background, half and half
    EXPECT_NEAR(half.b, 128, 6);

    // Starts from the half alpha left by the previous fade.
    swap->FadeTo(0.0f, 1.0f / 60.0f).SetEase(Ease::Linear);
    Frame();
    EXPECT_LT(At(x, y).r, 10);
    EXPECT_GT(At(x, y).b, 245);

    swap->Restore();
    Frame();
    EXPECT_GT(At(x, y).r, 245);
    EXPECT_LT(At(x, y).b, 10);
}

}  // namespace RenderTest
