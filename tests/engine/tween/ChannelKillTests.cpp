/*
 * Checks that tweens on one object can be stopped by the kind of property they drive, leaving its
 * other tweens and another object's alone. A fixture starts seven tweens on an item and one on a
 * bystander. The parameterised test lets them run halfway, kills a set of channels, then compares
 * the returned count, the names of the dead tweens and the number of completions, before and after
 * the rest reach their end. The last test asks for completion along with the kill.
 */
#include "engine/tween/Tweens.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

using namespace Engine;

namespace {

// One tween of every shortcut kind on an item, plus a value tween bound to it and a move of a
// bystander, all one second long.
struct ChannelFixture {
    // Must stay the first member: the objects below are created in it, and members are built in
    // declaration order.
    TestSupport::TestWorld tw;
    GameObject* item = tw.Create("item");
    GameObject* bystander = tw.Create("bystander");
    float value = 0.0f;
    int completions = 0;
    // Same order as the tweens array, because Gone() pairs the two by index.
    static constexpr std::array<const char*, 7> Names = {"move", "jump", "turn", "look", "grow", "punch", "value"};
    std::array<Tween, 7> tweens;
    Tween bystanderMove;

    ChannelFixture() {
        Transform& t = item->GetTransform();
        // The float tween is given no object of its own, so SetLink is what lets a kill on the
        // item find it. Its callback and the completion callbacks hold this, so the fixture must
        // not be copied or moved.
        tweens = {Tweens::Move(t, {4.0f, 0.0f, 0.0f}, 1.0f),
                  Tweens::LocalJump(t, {0.0f, 0.0f, 4.0f}, 1.0f, 1, 1.0f),
                  Tweens::LocalRotate(t, Vector3{0.0f, 90.0f, 0.0f}, 1.0f),
                  Tweens::LookAt(t, {0.0f, 0.0f, -5.0f}, 1.0f),
                  Tweens::Scale(t, 2.0f, 1.0f),
                  Tweens::PunchScale(t, Math::One, 1.0f),
                  Tweens::Float(0.0f, 1.0f, 1.0f, [this](float v) { value = v; }).SetLink(item)};
        for (Tween& tween : tweens) tween.OnComplete([this] { ++completions; });
        bystanderMove = Tweens::Move(bystander->GetTransform(), Math::One, 1.0f);
    }
    // Names of the item's tweens no longer alive, in order, space separated.
    std::string Gone() const {
        std::string out;
        // A tween counts as gone whether it was killed or ran to its end; the completions counter
        // tells the two apart.
        for (size_t i = 0; i < tweens.size(); ++i)
            if (!tweens[i].IsActive()) out += (out.empty() ? "" : " ") + std::string(Names[i]);
        return out;
    }
};

struct ChannelCase {
    const char* name;
    TweenChannel channels;
    int killed;
    // Compared as one string, so the names must follow the array order with single spaces between
    // them.
    const char* gone;
};

class KillByChannel : public ::testing::TestWithParam<ChannelCase> {};

TEST_P(KillByChannel, StopsOnlyTheTweensOfThoseChannelsAndTheRestPlayOn) {
    const ChannelCase& c = GetParam();
    ChannelFixture f;
    f.tw.StepSeconds(0.5);
    EXPECT_EQ(Tweens::Kill(*f.item, c.channels), c.killed);
    EXPECT_EQ(f.Gone(), c.gone);
    EXPECT_TRUE(f.bystanderMove.IsActive());
    EXPECT_EQ(f.completions, 0) << "killed, not completed";

    f.tw.StepSeconds(0.6);
    // 1.1 s have now passed, beyond the one-second length. For Position 2 were killed, so 5
    // completions are due.
    EXPECT_EQ(f.completions, 7 - c.killed) << "the others reach their end";
    EXPECT_EQ(f.Gone(), "move jump turn look grow punch value");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KillByChannel,
    ::testing::Values(ChannelCase{"Position", TweenChannel::Position, 2, "move jump"},
                      ChannelCase{"Rotation", TweenChannel::Rotation, 2, "turn look"},
                      ChannelCase{"Scale", TweenChannel::Scale, 2, "grow punch"},
                      ChannelCase{"Other", TweenChannel::Other, 1, "value"},
                      ChannelCase{"PositionAndRotation", TweenChannel::Position | TweenChannel::Rotation, 4,
                                  "move jump turn look"},
                      ChannelCase{"All", TweenChannel::All, 7, "move jump turn look grow punch value"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(TweenChannelKill, CompletingOneChannelJumpsItToItsEndAndLeavesTheOthersWhereTheyAre) {
    TestSupport::TestWorld tw;
    GameObject* item = tw.Create("item");
    Transform& t = item->GetTransform();
    int grown = 0;
    // The returned tween need not be kept, since the kill below finds it through the object.
    Tweens::Scale(t, 2.0f, 1.0f).OnComplete([&] { ++grown; });
    Tween move = Tweens::LocalMove(t, {4.0f, 0.0f, 0.0f}, 1.0f);
    tw.StepSeconds(0.5);
    // Taken before the kill for an exact comparison afterwards: completing the scale must not
    // advance the move.
    const Vector3 midway = t.LocalPosition();

    // The last argument asks for completion: the end value is set and the callback runs inside the
    // call, so no step is needed before the checks.
    EXPECT_EQ(Tweens::Kill(*item, TweenChannel::Scale, true), 1);
    EXPECT_EQ(t.LocalScale(), Vector3(2.0f));
    EXPECT_EQ(grown, 1);
    EXPECT_EQ(t.LocalPosition(), midway);
    EXPECT_TRUE(move.IsActive());
    EXPECT_EQ(Tweens::Kill(*item, TweenChannel::Scale, true), 0) << "nothing left of that channel";

    // A scale that has not started yet (made this frame) still completes to its end.
    Tweens::Scale(t, 3.0f, 1.0f);
    EXPECT_EQ(Tweens::Kill(*item, TweenChannel::Scale, true), 1);
    EXPECT_EQ(t.LocalScale(), Vector3(3.0f));
}

}  // namespace
