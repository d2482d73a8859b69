/*
 * Drives a mesh flash and an animation event relay in small test worlds. The flash cases hit a
 * one-box fish, step the world and read back both the flash's own state and the material the box
 * is drawn with, because the visible result lives in the drawn material and not in the shared one.
 * The relay case sends messages to a game object by name and counts the callbacks they set off.
 */
#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/sea/effects/AnimationEventsListener.h"
#include "game/sea/effects/MeshFlash.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using Content::Scripts::Sea::Effects::AnimationEventsListener;
using Content::Scripts::Sea::Effects::MeshFlash;
using Engine::Color;

struct FlashFixture {
    TestSupport::TestWorld w;
    Engine::GameObject* fish = w.Create("Fish");
    Engine::MeshRenderer* body = fish->AddComponent<Engine::MeshRenderer>(
        Engine::MeshBuilder::Box(Engine::Vector3{1.0f}), std::make_shared<Engine::Material>(Color{0.2f, 0.6f, 1.0f, 1.0f}));
    MeshFlash* flash = nullptr;
    FlashFixture(int blinkCount = 2) {
        MeshFlash::Settings s;
        s.color = {1.0f, 0.0f, 0.0f, 1.0f};
        s.blinkCount = blinkCount;
        s.blinkDuration = 0.05f;
        flash = fish->AddComponent<MeshFlash>(std::vector<Engine::MeshRenderer*>{body}, s);
    }
    // Reads the drawn material, so a change made by the flash shows here even though the shared
    // material keeps its values.
    Color Emission() const { return body->DrawnMaterial()->emission; }
};

TEST(MeshFlashTest, TwoHitsWithinTheDelayFlashOnceAndTheFlashEndsDark) {
    FlashFixture f;
    f.w.StepSeconds(1.0);
    f.flash->Blink();
    f.w.Step(2);
    EXPECT_TRUE(f.flash->IsBlinking());
    EXPECT_GT(f.Emission().r, 0.1f);
    // With the two frames above, about 0.18 s have passed since the first hit, so the next one is
    // refused. The hit after another 0.2 s, at about 0.38 s, is accepted.
    f.w.StepSeconds(0.15);  // the sequence is over, but the delay is not
    EXPECT_FALSE(f.flash->IsBlinking());
    f.flash->Blink();
    EXPECT_EQ(f.flash->SequenceCount(), 1);
    f.w.StepSeconds(0.2);
    EXPECT_EQ(f.Emission(), (Color{0.0f, 0.0f, 0.0f, 1.0f}));
    // Past the delay a hit flashes again, and even the very first frames of a run can flash.
    f.flash->Blink();
    EXPECT_EQ(f.flash->SequenceCount(), 2);
    FlashFixture fresh;
    fresh.flash->Blink();
    EXPECT_EQ(fresh.flash->SequenceCount(), 1);
}

TEST(MeshFlashTest, NoCountOnlyEndsTheSequenceAndSwitchedOffNeverFlashes) {
    FlashFixture none(0);
    none.flash->Blink();
    // With a blink count of zero the emission still ends at black with alpha 1, the same resting
    // value as after a normal flash.
    none.w.Step(3);
    EXPECT_FALSE(none.flash->IsBlinking());
    EXPECT_EQ(none.Emission(), (Color{0.0f, 0.0f, 0.0f, 1.0f}));
    FlashFixture off;
    off.flash->SetDisabled(true);
    off.flash->Blink();
    EXPECT_EQ(off.flash->SequenceCount(), 0);
}

TEST(MeshFlashTest, BaseColourSwapsToTheTransparentLookAndFadesOutKeepingTheColour) {
    FlashFixture f;
    const auto opaque = f.body->SharedMaterial();
    f.flash->SetBaseColor({1.0f, 1.0f, 1.0f, 1.0f}, 0.1f);
    // Ten frames are about 0.17 s, past the 0.1 s change.
    f.w.Step(10);
    ASSERT_NE(f.body->DrawnMaterial(), opaque.get());
    EXPECT_TRUE(f.body->DrawnMaterial()->transparent);
    EXPECT_EQ(f.body->DrawnMaterial()->baseColor, (Color{0.2f, 0.6f, 1.0f, 1.0f}));
    f.flash->SetTransparentColor(0.2f);
    f.w.Step(15);
    // Fifteen frames are 0.25 s, past the 0.2 s fade. Alpha has reached zero while blue keeps its
    // value of 1.
    EXPECT_FLOAT_EQ(f.body->DrawnMaterial()->baseColor.a, 0.0f);
    EXPECT_FLOAT_EQ(f.body->DrawnMaterial()->baseColor.b, 1.0f);
    EXPECT_FALSE(opaque->transparent);  // the shared look of the school is untouched
}

TEST(AnimationEventsListenerTest, ClipEventsReachTheListeners) {
    TestSupport::TestWorld w;
    auto* listener = w.Create("Boss")->AddComponent<AnimationEventsListener>();
    int attacks = 0, completes = 0;
    auto a = listener->OnAttack.Add([&] { ++attacks; });
    auto c = listener->OnAttackComplete.Add([&] { ++completes; });
    listener->GetGameObject().SendMessage("Attack");
    listener->GetGameObject().SendMessage("AttackComplete");
    // "Attack" is a prefix of "AttackComplete", so the counts of 1 and 2 also show that a message
    // is matched by its whole name.
    listener->GetGameObject().SendMessage("AttackComplete");
    EXPECT_EQ(attacks, 1);
    EXPECT_EQ(completes, 2);
}

}  // namespace
