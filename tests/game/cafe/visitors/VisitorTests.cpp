// One visitor: the walk and its single arrival notice, the squared speed the walk blend reads, the
// emoji drawn by weight and the look that comes off completely.

#include "VisitorTestSupport.h"

#include "engine/camera/Camera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/cafe/view/Popup.h"

#include <set>

namespace VisitorTest {
namespace {

using Content::Scripts::Cafe::Visitors::EmojiData;
using Content::Scripts::Cafe::Visitors::SkinData;
using Content::Scripts::Cafe::Visitors::VisitorEmoji;

class VisitorTest : public ::testing::Test, public VisitorFixture {
protected:
    // The setup is done here and not in a constructor because a failed ASSERT returns from a void
    // function, and gtest then skips the test body, so no test runs with a null visitor. The
    // factory gets its spawn point before the first visitor is asked for.
    void SetUp() override {
        factory->Init(spawn);
        visitor = factory->SpawnVisitor();
        ASSERT_NE(visitor, nullptr);
        tw.Step();
    }
    Visitor* visitor = nullptr;
};

// The walk from the spawn point at (-8, -8) to (2, -3) is about 11.2 m, some four seconds at 3
// m/s, well inside the 1200 frames allowed.
TEST_F(VisitorTest, TheArrivalCallbackRunsOnceOnTheFirstFrameWithinATenthOfAMetre) {
    const Vector3 goal{2.0f, 0.0f, -3.0f};
    int calls = 0;
    float distanceAtCall = -1.0f;
    visitor->Movement().MoveTo(goal, Vector3{1.0f, 0.0f, 0.0f}, [&] {
        ++calls;
        // Measured inside the callback, since with a stopping distance of 0 the visitor may still
        // close in on the goal afterwards.
        distanceAtCall = Flat(Pos(visitor), goal);
    });
    ASSERT_GE(tw.StepUntil([&] { return calls > 0; }, 60 * 20), 0);
    EXPECT_LE(distanceAtCall, 0.1f);
    tw.StepSeconds(2.0);
    EXPECT_EQ(calls, 1) << "standing there does not call again";
    // Still turning toward the facing it was given while it stands there.
    EXPECT_GT(visitor->GetTransform().Forward().x, 0.99f);
}

TEST_F(VisitorTest, ANewWalkReplacesTheCallbackOfTheOneBeforeEvenWhenWalkingThroughItsEnd) {
    int first = 0, second = 0;
    // Both goals lie on one line, 3 m and 6 m from the spawn point, so the walk to the far one
    // passes straight over the near one. Ten frames are too few to reach the near goal before the
    // walk is replaced.
    const Vector3 near = spawn->Position() + Vector3{3.0f, 0.0f, 0.0f};
    const Vector3 far = spawn->Position() + Vector3{6.0f, 0.0f, 0.0f};
    visitor->Movement().MoveTo(near, [&] { ++first; });
    tw.Step(10);
    visitor->Movement().MoveTo(far, [&] { ++second; });
    ASSERT_GE(tw.StepUntil([&] { return second > 0; }, 60 * 20), 0);
    // The 3 m back take a little over a second, so four seconds cover the arrival. Neither counter
    // may move, which shows that a null callback also clears the one before it.
    visitor->Movement().MoveTo(near, nullptr);  // and back over the first end, with no callback
    tw.StepSeconds(4.0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

// A MoveTo made from inside an arrival callback does walk, but the callback passed with it is not
// run. A chain of steps therefore cannot be built by nesting callbacks this way.
TEST_F(VisitorTest, ACallbackThatStartsTheNextWalkLosesThatWalksCallbackToo) {
    int next = 0;
    const Vector3 a = spawn->Position() + Vector3{2.0f, 0.0f, 0.0f};
    visitor->Movement().MoveTo(a, [&] { visitor->Movement().MoveTo(a + Vector3{0, 0, 2}, [&] { ++next; }); });
    tw.StepSeconds(6.0);
    EXPECT_LT(Flat(Pos(visitor), a + Vector3{0, 0, 2}), 0.1f) << "the second walk itself goes ahead";
    EXPECT_EQ(next, 0);
}

TEST_F(VisitorTest, TheWalkBlendReadsTheSquaredSpeed) {
    // At 2 m/s the plain speed is 2 and the squared one 4, so the two cannot be confused, as they
    // would be at 1 m/s.
    visitor->Movement().Agent()->SetSpeed(2.0f);
    // The goal is 20 m off and under 3 m are walked before the check, so the visitor is not yet
    // slowing down.
    visitor->Movement().MoveTo(spawn->Position() + Vector3{20.0f, 0.0f, 0.0f}, nullptr);
    tw.StepSeconds(1.5);  // well past speeding up, and ten damping times on
    const Vector3 v = visitor->Movement().Agent()->Velocity();
    ASSERT_NEAR(glm::length(v), 2.0f, 0.02f) << "walking at full speed";
    EXPECT_NEAR(visitor->Movement().Velocity(), glm::dot(v, v), 1e-4f);
    // The tolerance is wider than for the movement's own value because the animator's parameter
    // approaches it through damping.
    EXPECT_NEAR(visitor->Animations().GetAnimator()->GetFloat("Velocity"), 4.0f, 0.1f);
}

TEST_F(VisitorTest, TheWishBubbleShowsTheNumberOverTheHeadReadingLeftToRightOnScreen) {
    auto* cameraObject = tw.Create("MainCamera");
    cameraObject->GetTransform().SetPositionAndRotation({0.0f, 12.0f, -16.0f}, Engine::Math::Euler(50.0f, 0.0f, 0.0f));
    cameraObject->AddComponent<Engine::Camera>();
    Content::Scripts::Cafe::View::Popup* popup = visitor->WishView().GetPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->IsShown()) << "hidden until a seat asks";
    visitor->WishView().UpdateVisuals(12);
    visitor->WishView().Show();
    tw.StepSeconds(1.0);
    EXPECT_TRUE(popup->GetGameObject().ActiveInHierarchy());
    auto* text = popup->GetGameObject().GetComponentInChildren<Engine::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), "12");
    EXPECT_GT(popup->GetTransform().Position().y, Pos(visitor).y + tuning.Agent.Height);
    // The panel's +X (where its text runs) is the screen's right, not mirrored.
    EXPECT_GT(glm::dot(popup->GetTransform().Right(), cameraObject->GetTransform().Right()), 0.99f);
    visitor->WishView().Hide();
    tw.StepSeconds(1.0);
    // The popup's own object must be switched off once the hiding is over, not merely be too small
    // to see.
    EXPECT_FALSE(popup->GetGameObject().ActiveSelf());
}

TEST(VisitorEmojiChoice, ADrawPicksTheFirstEntryWhoseChanceExceedsWhatIsLeft) {
    const std::vector<EmojiData> set = {{nullptr, 0.2f}, {nullptr, 0.3f}, {nullptr, 0.5f}};
    struct Case {
        float draw;
        int chosen;
    };
    // Each chance is taken off the draw until one exceeds what is left. For 0.45, 0.2 does not
    // exceed it, 0.25 is left, and 0.3 does: entry 1. A draw of exactly 0.2 leaves 0 and also
    // gives entry 1. For 1.0, 0.5 is left at the last entry, which does not exceed it, so the
    // choice falls back to entry 0.
    for (Case c : {Case{0.45f, 1}, Case{0.0f, 0}, Case{0.19f, 0}, Case{0.2f, 1}, Case{0.51f, 2}, Case{0.99f, 2},
                   Case{1.0f, 0}}) {
        EXPECT_EQ(VisitorEmoji::ChooseEmoji(set, c.draw), c.chosen) << "draw " << c.draw;
    }
}

TEST_F(VisitorTest, AnEmojiPlaysItsOwnLookAndTheLooksComeByWeight) {
    Engine::ParticleSystem* effect = visitor->Emojies().EmojiEffect();
    ASSERT_NE(effect, nullptr);
    const auto& set = visitor->Emojies().Emojies();
    ASSERT_EQ(set.size(), 3u);
    std::vector<int> counts(3, 0);
    // With 2000 draws the share of the 0.5 entry has a standard deviation of about 0.011, so the
    // 0.04 allowed below is more than three of them. The fixture seeds the random numbers, which
    // keeps the counts repeatable.
    for (int i = 0; i < 2000; ++i) {
        visitor->PlayEmoji();
        const Engine::ParticleMaterial* shown = effect->SharedMaterial().get();
        int index = -1;
        // The look is recognised by the address of its material, so each entry needs a material of
        // its own.
        for (size_t k = 0; k < set.size(); ++k)
            if (set[k].emojiMat.get() == shown) index = static_cast<int>(k);
        ASSERT_GE(index, 0);
        ++counts[static_cast<size_t>(index)];
        ASSERT_GT(effect->ParticleCount(), 0u);
        EXPECT_EQ(effect->Particles().back().material, shown);
        // Cleared each time, so the count and the last particle checked in the next round come
        // from that round's emoji.
        effect->Stop(true, Engine::ParticleStopBehavior::StopEmittingAndClear);
    }
    // Weights 0.2, 0.3, 0.5.
    EXPECT_NEAR(counts[0] / 2000.0, 0.2, 0.04);
    EXPECT_NEAR(counts[1] / 2000.0, 0.3, 0.04);
    EXPECT_NEAR(counts[2] / 2000.0, 0.5, 0.04);
}

// Every part any look of this visitor may switch.
std::set<Engine::GameObject*> LookParts(Visitor& v) {
    // A set, so a part that several looks share is held once.
    std::set<Engine::GameObject*> parts;
    for (const auto* list : {&v.Skins().FemaleSkins(), &v.Skins().MaleSkins()})
        for (const SkinData& skin : *list)
            for (const auto* kind : {&skin.hairs, &skin.hats, &skin.outwear, &skin.underwear})
                for (const auto& p : *kind) parts.insert(p.Get());
    return parts;
}

TEST_F(VisitorTest, TheTemplateHasFourLooksPerGenderAndEachLookShowsOnePartOfEachOfItsKinds) {
    ASSERT_EQ(visitor->Skins().FemaleSkins().size(), 4u);
    ASSERT_EQ(visitor->Skins().MaleSkins().size(), 4u);
    for (int i = 0; i < 20; ++i) {
        const SkinData& skin = visitor->Skins().CurrentSkin();
        int kinds = 0;
        for (const auto* kind : {&skin.hairs, &skin.hats, &skin.outwear, &skin.underwear}) {
            // A look may have no parts of some kind. Such a kind is not counted, so a look without
            // hats should have three active objects, not four.
            if (kind->empty()) continue;
            ++kinds;
            int on = 0;
            for (const auto& p : *kind) on += p->ActiveSelf() ? 1 : 0;
            EXPECT_EQ(on, 1);
        }
        EXPECT_EQ(visitor->Skins().ActiveObjects().size(), static_cast<size_t>(kinds));
        for (const auto& hidden : skin.objectsToDisable) EXPECT_FALSE(hidden->ActiveSelf());
        // The old look comes off before the next is put on. The first round checks the look the
        // visitor was spawned with.
        visitor->ResetSkin();
        visitor->SetNewSkin();
    }
}

TEST_F(VisitorTest, TakenGivenBackAndTakenAgainItShowsAFreshLookWithNothingOfTheLastOneLeft) {
    // With twenty idle, the visitor given back comes out again after nineteen others.
    const std::set<Engine::GameObject*> parts = LookParts(*visitor);
    ASSERT_FALSE(parts.empty());
    std::set<std::set<Engine::GameObject*>> looksSeen;
    for (int round = 0; round < 12; ++round) {
        factory->Despawn(*visitor);
        // The parts of every look are checked, not just the last one, so a piece left on from any
        // earlier round shows up here.
        for (Engine::GameObject* p : parts) EXPECT_FALSE(p->ActiveSelf()) << "given back: " << p->Name();
        for (const auto& hidden : visitor->Skins().CurrentSkin().objectsToDisable)
            EXPECT_TRUE(hidden->ActiveSelf()) << "the template's own part is back: " << hidden->Name();
        std::vector<Visitor*> others;
        // One visitor out of twenty leaves nineteen idle, and these go first because the one given
        // back joins the end of the line.
        for (int k = 0; k < 19; ++k) others.push_back(factory->SpawnVisitor());
        ASSERT_EQ(factory->SpawnVisitor(), visitor);
        // Giving the others back restores nineteen idle with this visitor out, the state each
        // round starts from.
        for (Visitor* o : others) factory->Despawn(*o);

        std::set<Engine::GameObject*> on;
        for (const auto& a : visitor->Skins().ActiveObjects()) on.insert(a.Get());
        // Checked both ways: a part listed as active must be on, and a part not listed must be
        // off.
        for (Engine::GameObject* p : parts) EXPECT_EQ(p->ActiveSelf(), on.count(p) == 1) << p->Name();
        looksSeen.insert(on);
    }
    // Each look is stored as its set of active parts, so repeats count once and the twelve rounds
    // must give at least four different ones.
    EXPECT_GT(looksSeen.size(), 3u) << "the looks change from one visit to the next";
}

}  // namespace
}  // namespace VisitorTest
