// A particle system's look per emission: what is emitted wears the material set before it, in the
// material's tint and with its sprite on the renderer's points; particles already out keep theirs.

#include "engine/particles/ParticleMaterial.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/ParticleSprites.h"
#include "engine/render/Texture.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Sets up one system that neither plays by itself nor emits at a rate, so the particles in a test
// are those it asks for with Emit.
class ParticleMaterialTest : public ::testing::Test {
protected:
    TestSupport::TestWorld tw;
    ParticleSystem* fx = nullptr;

    void SetUp() override {
        ParticleSystemSettings s;
        s.rateOverTime = 0.0f;
        s.looping = false;
        s.playOnAwake = false;
        // Equal bounds make each life exactly one second, which the timing of the lifetime test
        // relies on.
        s.startLifetime = {1.0f, 1.0f};
        // White at half alpha lets a tint show unchanged in red, green and blue, while the 0.5
        // proves that the two colours are multiplied.
        s.startColorA = s.startColorB = Color{1.0f, 1.0f, 1.0f, 0.5f};
        fx = tw.Create("Emoji")->AddComponent<ParticleSystem>(s);
    }
    static std::shared_ptr<const ParticleMaterial> Look(const char* name, const Color& color, const char* sprite) {
        auto m = std::make_shared<ParticleMaterial>();
        m->name = name;
        m->color = color;
        m->sprite = ParticleSprites::Named(sprite);
        return m;
    }
};

TEST_F(ParticleMaterialTest, EachEmissionWearsTheLookSetBeforeItAndKeepsIt) {
    auto heart = Look("Love", {1.0f, 0.2f, 0.4f, 1.0f}, "Heart");
    auto star = Look("Yum", {1.0f, 1.0f, 0.0f, 1.0f}, "Star");
    fx->SetSharedMaterial(heart);
    fx->Emit(2);
    fx->SetSharedMaterial(star);
    fx->Emit(1);
    // Taking the material away affects later emissions only; the fourth particle keeps the plain
    // start colour.
    fx->SetSharedMaterial(nullptr);
    fx->Emit(1);

    ASSERT_EQ(fx->ParticleCount(), 4u);
    const auto p = fx->Particles();
    const ParticleMaterial* worn[] = {heart.get(), heart.get(), star.get(), nullptr};
    // Start colour times material colour: {1, 1, 1, 0.5} x {1, 0.2, 0.4, 1} gives {1, 0.2, 0.4,
    // 0.5}.
    const Color tint[] = {{1.0f, 0.2f, 0.4f, 0.5f}, {1.0f, 0.2f, 0.4f, 0.5f}, {1.0f, 1.0f, 0.0f, 0.5f}, {1.0f, 1.0f, 1.0f, 0.5f}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(p[i].material, worn[i]) << i;
        EXPECT_EQ(p[i].color, tint[i]) << i;
    }
    // A frame passes before the points are collected, so the colours below have been through an
    // update as well as the emission.
    tw.Step();
    std::vector<PointSprite> points;
    ParticleRenderer::CollectPoints(tw.World(), points);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[0].texture, ParticleSprites::Heart().get());
    EXPECT_EQ(points[2].texture, ParticleSprites::Star().get());
    EXPECT_EQ(points[3].texture, nullptr) << "no look: the renderer's round point";
    EXPECT_EQ(points[2].color, tint[2]) << "the tint holds through the life";
}

TEST_F(ParticleMaterialTest, ALookReplacedOnTheSystemLivesAsLongAsParticlesWearIt) {
    // A weak pointer sees when the material is freed without keeping it alive itself.
    std::weak_ptr<const ParticleMaterial> watched;
    {
        // The inner scope ends this reference, leaving the system and its particles as the
        // holders.
        auto first = Look("Happy", Color{1.0f}, "Smile");
        watched = first;
        fx->SetSharedMaterial(first);
        fx->Emit(3);
    }
    fx->SetSharedMaterial(Look("Other", Color{1.0f}, "Disc"));
    // Half of the one-second life: the system has moved on to another material, so the particles
    // alone hold the first.
    tw.StepSeconds(0.5);
    ASSERT_FALSE(watched.expired()) << "still worn by living particles";
    EXPECT_EQ(fx->Particles()[0].material, watched.lock().get());
    // 0.5 + 0.6 = 1.1 seconds, past the end of every particle.
    tw.StepSeconds(0.6);
    EXPECT_EQ(fx->ParticleCount(), 0u);
    EXPECT_TRUE(watched.expired()) << "let go once nobody wears it";
}

TEST(ParticleSprites, NamedShapesAreWhitePicturesWithASoftEdgeAndUnknownNamesAreRefused) {
    for (const char* name : {"Heart", "Star", "Drop", "Smile"}) {
        bool known = false;
        auto t = ParticleSprites::Named(name, &known);
        ASSERT_TRUE(known) << name;
        ASSERT_NE(t, nullptr) << name;
        int opaque = 0, clear = 0, soft = 0;
        // Pixels are four bytes each with alpha last, so the walk starts at byte 3 and touches
        // alpha only.
        for (size_t i = 3; i < t->Pixels().size(); i += 4) {
            const uint8_t a = t->Pixels()[i];
            opaque += a == 255;
            clear += a == 0;
            soft += a > 0 && a < 255;
        }
        EXPECT_GT(opaque, 200) << name;
        EXPECT_GT(clear, 200) << name;
        EXPECT_GT(soft, 0) << name;
        // The same pointer comes back on a second request, so callers share one texture per name.
        EXPECT_EQ(ParticleSprites::Named(name).get(), t.get()) << "made once";
    }
    bool known = true;
    // "Disc" and an unknown name both return null; only the flag tells a known shape without a
    // texture from a refused one.
    EXPECT_EQ(ParticleSprites::Named("Disc", &known), nullptr);
    EXPECT_TRUE(known);
    EXPECT_EQ(ParticleSprites::Named("Skull", &known), nullptr);
    EXPECT_FALSE(known);
}

}  // namespace
