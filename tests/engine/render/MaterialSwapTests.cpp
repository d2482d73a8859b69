#include "engine/core/GameObject.h"
#include "engine/render/MaterialSwap.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Ease.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Engine;
using TestSupport::TestWorld;

namespace {

// A fish of two coloured parts; the body's material is shared with a second fish that is not swapped.
struct TwoPartModel {
    TestWorld w;
    std::shared_ptr<Material> orange = std::make_shared<Material>(Color{1.0f, 0.5f, 0.0f, 1.0f});
    std::shared_ptr<Material> blue = std::make_shared<Material>(Color{0.0f, 0.2f, 1.0f, 1.0f});
    GameObject* fish = w.Create("Fish");
    MeshRenderer* body = Part("Body", orange);
    MeshRenderer* fin = Part("Fin", blue);
    MeshRenderer* otherFish = w.Create("OtherFish")->AddComponent<MeshRenderer>(MeshBuilder::Box(Vector3{1.0f}), orange);
    MaterialSwap* swap = fish->AddComponent<MaterialSwap>();

    MeshRenderer* Part(const char* name, std::shared_ptr<Material> m) {
        GameObject* go = w.Create(name, &fish->GetTransform());
        return go->AddComponent<MeshRenderer>(MeshBuilder::Box(Vector3{0.5f}), std::move(m));
    }
    TwoPartModel() {
        // The fin already has its own copy (a flash lit it earlier): that copy is what comes back.
        fin->Material().emission = {0.2f, 0.0f, 0.0f, 1.0f};
        swap->CollectRenderers();
    }
};

TEST(MaterialSwapTest, EachPartGetsItsOwnBlendedCopyOfItsOwnLook) {
    TwoPartModel m;
    ASSERT_EQ(m.swap->Count(), 2u);
    const auto finOwn = m.fin->SharedMaterial();
    m.swap->SwapToTransparent();
    ASSERT_TRUE(m.swap->IsSwapped());
    const Material* body = m.body->DrawnMaterial();
    const Material* fin = m.fin->DrawnMaterial();
    ASSERT_NE(body, m.orange.get());
    ASSERT_NE(body, fin);
    EXPECT_TRUE(body->transparent);
    EXPECT_TRUE(fin->transparent);
    EXPECT_EQ(body->baseColor, m.orange->baseColor);
    EXPECT_EQ(fin->baseColor, m.blue->baseColor);
    EXPECT_EQ(fin->emission, (Color{0.2f, 0.0f, 0.0f, 1.0f}));
    // The shared original and the fish that shares it stay as they were.
    EXPECT_FALSE(m.orange->transparent);
    EXPECT_EQ(m.otherFish->DrawnMaterial(), m.orange.get());
    // A flash during the swap lights the swapped copy, not a stray clone of it.
    m.body->Material().emission = {1.0f, 1.0f, 1.0f, 1.0f};
    EXPECT_EQ(m.swap->SwappedMaterial(0)->emission, (Color{1.0f, 1.0f, 1.0f, 1.0f}));

    m.swap->Restore();
    EXPECT_FALSE(m.swap->IsSwapped());
    EXPECT_EQ(m.body->DrawnMaterial(), m.orange.get());
    EXPECT_EQ(m.fin->SharedMaterial(), finOwn);
    EXPECT_FALSE(m.body->DrawnMaterial()->transparent);
    EXPECT_EQ(m.swap->SwappedMaterial(0), nullptr);
}

TEST(MaterialSwapTest, FadeOutAndBackThenRestoreTheOpaqueLook) {
    TwoPartModel m;
    m.swap->SwapToTransparent();
    m.swap->FadeTo(0.0f, 0.5f).SetEase(Ease::Linear);
    m.w.Step(15);
    EXPECT_NEAR(m.body->DrawnMaterial()->baseColor.a, 0.5f, 0.02f);
    m.w.Step(16);
    EXPECT_FLOAT_EQ(m.body->DrawnMaterial()->baseColor.a, 0.0f);
    EXPECT_FLOAT_EQ(m.fin->DrawnMaterial()->baseColor.a, 0.0f);
    EXPECT_FLOAT_EQ(m.fin->DrawnMaterial()->baseColor.b, 1.0f);  // colour kept while fading
    // Back in with a tint: each part's own colour times the tint.
    m.swap->TintTo({1.0f, 1.0f, 1.0f, 1.0f}, 0.2f);
    m.w.Step(13);
    EXPECT_EQ(m.body->DrawnMaterial()->baseColor, m.orange->baseColor);
    EXPECT_EQ(m.fin->DrawnMaterial()->baseColor, m.blue->baseColor);
    // Restoring in the middle of a fade stops it: the next swap starts opaque and stays so.
    m.swap->FadeTo(0.0f, 1.0f);
    m.w.Step(10);
    m.swap->Restore();
    m.swap->SwapToTransparent();
    m.w.Step(60);
    EXPECT_FLOAT_EQ(m.body->DrawnMaterial()->baseColor.a, 1.0f);
    EXPECT_EQ(m.orange->baseColor, (Color{1.0f, 0.5f, 0.0f, 1.0f}));
}

TEST(MaterialSwapTest, SwappingTwiceStillRestoresTheFirstLookAndGoneRenderersAreSkipped) {
    TwoPartModel m;
    Material ghost({0.5f, 0.5f, 0.5f, 0.8f}, true);
    m.swap->SwapToTransparent();
    m.swap->SwapTo(ghost);
    EXPECT_EQ(m.body->DrawnMaterial()->baseColor, (Color{0.5f, 0.25f, 0.0f, 0.8f}));  // tinted from the original
    m.w.World().Destroy(&m.fin->GetGameObject());
    m.w.Step();
    m.swap->FadeTo(0.0f, 0.1f);
    m.w.Step(10);
    m.swap->Restore();
    EXPECT_EQ(m.body->DrawnMaterial(), m.orange.get());
    // Without a swap there is nothing to fade.
    EXPECT_FALSE(m.swap->FadeTo(0.0f, 1.0f).IsActive());
}

}  // namespace
