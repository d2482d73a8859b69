/*
 * Checks when a tween dies together with what it is bound to, and which callbacks stay silent
 * then. Each test starts tweens on objects of a small test world, advances it by whole frames,
 * destroys an object or switches the scene, and reads the shared counters and the kept handles.
 * Death through the target fires neither OnComplete nor OnKill.
 */
#include "engine/tween/Tweens.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class LifetimeTest : public ::testing::Test {
protected:
    TestSupport::TestWorld tw;
    GameObject* go = tw.Create("item");
    int updates = 0, completions = 0, kills = 0;

    // Several tweens in one test may share these counters, so the expected numbers are sums over
    // all of them.
    Tween Counted(Tween t) {
        return t.OnUpdate([this] { ++updates; }).OnComplete([this] { ++completions; }).OnKill([this] { ++kills; });
    }
    TweenSystem& System() { return tw.World().GetSystem<TweenSystem>(); }
};

struct Destroyer : Component {
    GameObject* victim = nullptr;
    void Update() override {
        GetWorld().Destroy(victim);
        // Update runs again in later frames, and clearing the pointer keeps it from passing on an
        // object that is already gone.
        victim = nullptr;
    }
};

}  // namespace

TEST_F(LifetimeTest, DestroyingTheObjectKillsItsTweensWithoutCallbacks) {
    Tween move = Counted(Tweens::Move(go->GetTransform(), {5.0f, 0.0f, 0.0f}, 1.0f));
    Tween punch = Counted(Tweens::PunchScale(go->GetTransform(), Math::One, 1.0f));
    Tween paused = Counted(Tweens::LocalRotate(go->GetTransform(), Math::Euler(0.0f, 90.0f, 0.0f), 1.0f));
    paused.Pause();
    tw.Step(10);
    const int seen = updates;
    // Destroyed by a component during a frame: gone at the end of it.
    tw.Create("destroyer")->AddComponent<Destroyer>()->victim = go;
    tw.Step();
    // Two, not three: move and punch each update once more, while the paused tween adds nothing.
    EXPECT_EQ(updates, seen + 2);  // that frame still ran: the object was only being destroyed
    tw.Step(100);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(punch.IsActive());
    EXPECT_FALSE(paused.IsActive());
    EXPECT_EQ(updates, seen + 2);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(kills, 0);
    move.Complete();  // a kept handle: nothing to complete, nothing touched
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(System().ActiveCount(), 0u);
}

TEST_F(LifetimeTest, AnObjectDestroyedByAnotherTweensCallbackIsNotTouchedAfterwards) {
    GameObject* other = tw.Create("other");
    // This tween lasts 15 frames, so its callback destroys the other object during frame 15,
    // before the counted tween has had its turn.
    Tweens::Float(0.0f, 1.0f, 0.25f, nullptr).OnComplete([&] { tw.World().DestroyImmediate(other); });
    // Created after, so it advances after the first one in the same frame.
    Tween t = Counted(Tweens::Scale(other->GetTransform(), 3.0f, 0.5f));
    tw.Step(40);
    EXPECT_FALSE(t.IsActive());
    // Frames 1 to 14 count. A fifteenth update would mean the tween had written to a destroyed
    // transform.
    EXPECT_EQ(updates, 14);
    EXPECT_EQ(completions, 0);
}

TEST_F(LifetimeTest, ASequenceOutlivesATweenWhoseObjectWasDestroyed) {
    GameObject* coin = tw.Create("coin");
    Sequence s = Tweens::CreateSequence();
    s.Append(Tweens::Move(coin->GetTransform(), Math::One, 0.5f));
    s.Join(Counted(Tweens::Move(go->GetTransform(), Math::One, 0.5f)));
    int done = 0;
    s.OnComplete([&] { ++done; });
    tw.Step(10);
    tw.World().Destroy(coin);
    // Together with the 10 frames before, this is the full half second. The sequence must still
    // reach its end and finish the surviving tween, even though its first child lost its object.
    tw.Step(20);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(go->GetTransform().Position(), Math::One);
}

// A tween follows the scene unless its object is kept across loads. The plain value tween has no
// object and goes with the old scene, while the same kind of tween linked to the kept object lives
// on.
TEST_F(LifetimeTest, ASceneSwitchKillsTheTweensOfTheOldSceneOnly) {
    GameObject* kept = tw.Create("kept");
    tw.World().DontDestroyOnLoad(kept);
    float unbound = 0.0f, application = 0.0f;
    Tween onObject = Counted(Tweens::Move(go->GetTransform(), Math::One, 1.0f));
    Tween sceneValue = Tweens::Float(0.0f, 1.0f, 1.0f, [&](float v) { unbound = v; });
    Tween keptMove = Tweens::Move(kept->GetTransform(), Math::One, 1.0f);
    Tween keptValue = Tweens::Float(0.0f, 1.0f, 1.0f, [&](float v) { application = v; }).SetLink(kept);
    tw.Step(10);
    tw.World().RegisterScene("Next", [](World&, Scene&) {});
    tw.World().LoadScene("Next");
    tw.Step();
    EXPECT_FALSE(onObject.IsActive());
    EXPECT_FALSE(sceneValue.IsActive());
    EXPECT_TRUE(keptMove.IsActive());
    EXPECT_TRUE(keptValue.IsActive());
    const float frozen = unbound;
    // With the 11 frames before, this passes the 60 frames of the surviving tweens, so both must
    // stand at their ends.
    tw.Step(60);
    EXPECT_EQ(unbound, frozen);
    EXPECT_EQ(application, 1.0f);
    EXPECT_EQ(kept->GetTransform().Position(), Math::One);
    EXPECT_EQ(completions + kills, 0);
}

TEST_F(LifetimeTest, TweensOfATargetCanBeKilledOrCompletedTogether) {
    GameObject* other = tw.Create("other");
    Counted(Tweens::Move(go->GetTransform(), Math::One, 1.0f));
    Counted(Tweens::Scale(go->GetTransform(), 2.0f, 1.0f));
    Tween untouched = Tweens::Move(other->GetTransform(), Math::One, 1.0f);
    tw.Step(10);
    // The flag asks for completion, so both tweens jump to their end values, and the result is the
    // number of tweens hit. A second call finds none left and returns 0.
    EXPECT_EQ(Tweens::Kill(*go, true), 2);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(go->GetTransform().Position(), Math::One);
    EXPECT_EQ(go->GetTransform().LocalScale(), Vector3(2.0f));
    EXPECT_TRUE(untouched.IsActive());
    EXPECT_EQ(Tweens::Kill(*go), 0);
    EXPECT_EQ(Tweens::Kill(*other), 1);
    EXPECT_FALSE(untouched.IsActive());
}

TEST_F(LifetimeTest, SetLinkBindsAGetterSetterTween) {
    float v = 0.0f;
    Tween t = Counted(Tweens::Float(0.0f, 1.0f, 1.0f, [&](float x) { v = x; }).SetLink(go));
    LogCapture log;
    // Destroying the object further down proves the old link still holds: the value stops changing
    // from then on.
    t.SetLink(nullptr);  // refused: the binding stays
    EXPECT_EQ(log.CountAtLevel(LogLevel::Error), 1);
    tw.Step(10);
    tw.World().DestroyImmediate(go);
    const float at = v;
    tw.Step(60);
    EXPECT_EQ(v, at);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(completions + kills, 0);
}
