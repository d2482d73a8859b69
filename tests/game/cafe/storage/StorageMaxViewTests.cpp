/*
 * Checks that a popup sign over a counter is shown exactly while the stack below it is full. The
 * view looks at the stack on its first frame and from then on answers a change within the call
 * that makes it. The shown state flips at once while the scale takes half a second to follow, so
 * the tests read the two separately.
 */
#include "../CafeTestSupport.h"

#include "engine/core/GameObject.h"
#include "game/cafe/storage/FoodStackStorage.h"
#include "game/cafe/storage/StorageMaxView.h"
#include "game/cafe/view/Popup.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

using Content::Scripts::Cafe::Storage::FoodStackStorage;
using Content::Scripts::Cafe::Storage::StorageMaxView;
using Content::Scripts::Cafe::View::Popup;
using TestSupport::TestWorld;

namespace {

// A kitchen counter's stack with its "max" sign above it (a popup that starts hidden).
struct MaxSignFixture {
    TestWorld tw;
    CafeTest::Kinds kinds;
    Content::Scripts::Storage::StorageService* storage = nullptr;
    FoodStackStorage* stack = nullptr;
    Popup* sign = nullptr;
    StorageMaxView* view = nullptr;

    // The stack is set up before the view receives it. No frame is stepped here, which lets a test
    // fill the stack before the view starts.
    explicit MaxSignFixture(int capacity) {
        storage = CafeTest::MakeStorageService(tw.World());
        auto* counter = tw.Create("Counter");
        stack = counter->AddComponent<FoodStackStorage>();
        stack->Construct(storage, nullptr, &kinds.templates);
        stack->Init(capacity, &kinds.cooked);
        auto* signObject = tw.Create("MaxSign", &counter->GetTransform());
        sign = signObject->AddComponent<Popup>(Popup::Settings{});
        view = counter->AddComponent<StorageMaxView>(stack, sign);
    }

    float SignScale() const { return sign->GetTransform().LocalScale().x; }
    void Spawn(int n) {
        for (int i = 0; i < n; ++i) stack->SpawnAndAdd();
    }
    // Removal takes the item out of the stack but leaves its object alive, so that is destroyed
    // here. Ask for no more than the stack holds: an empty one gives null, which would be
    // dereferenced.
    void Remove(int n) {
        for (int i = 0; i < n; ++i) tw.World().Destroy(&stack->RemovePreviousFood()->GetGameObject());
    }
};

struct FullnessCase {
    const char* name;
    int capacity;
    int spawned;       // refused spawns past the capacity included
    // Taken out after the spawns and before the stack is set up again.
    int removed;
    int reinitTo;      // 0: the stack keeps its capacity
    bool signShown;
};

class MaxSignFollowsFullness : public ::testing::TestWithParam<FullnessCase> {};

TEST_P(MaxSignFollowsFullness, ShownExactlyWhileTheStackIsFull) {
    const FullnessCase& c = GetParam();
    MaxSignFixture f(c.capacity);
    // Gives the view its first frame, so what follows tests its answer to changes and not its look
    // at the start.
    f.tw.Step();
    ASSERT_FALSE(f.sign->IsShown()) << "an empty stack has room";
    ASSERT_EQ(f.SignScale(), 0.0f);

    f.Spawn(c.spawned);
    f.tw.Step();
    f.Remove(c.removed);
    // Setting up again can flip the sign without any item moving: 3 items of 3 show it and a
    // capacity of 6 hides it, while 3 items of 5 hide it and a capacity of 2 shows it.
    if (c.reinitTo > 0) f.stack->Init(c.reinitTo, &f.kinds.cooked);
    f.tw.StepSeconds(0.6);  // past the sign's pop

    EXPECT_EQ(f.sign->IsShown(), c.signShown);
    EXPECT_FLOAT_EQ(f.SignScale(), c.signShown ? 1.0f : 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MaxSignFollowsFullness,
    ::testing::Values(FullnessCase{"OneShortOfFull", 3, 2, 0, 0, false}, FullnessCase{"ReachesCapacity", 3, 3, 0, 0, true},
                      FullnessCase{"RefusedExtrasKeepItShown", 3, 6, 0, 0, true},
                      FullnessCase{"OneItemLeaves", 3, 3, 1, 0, false}, FullnessCase{"SingleSlot", 1, 1, 0, 0, true},
                      FullnessCase{"SingleSlotEmptied", 1, 1, 1, 0, false},
                      // A stack set up again smaller than what it holds keeps its items and is full.
                      FullnessCase{"ShrunkBelowItsCount", 5, 3, 0, 2, true},
                      FullnessCase{"GrownPastItsCount", 3, 3, 0, 6, false}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Each pop is sampled halfway, at 0.25 s, and just past its end, at 0.25 + 0.27 = 0.52 s. The wide
// bounds in the middle leave the shape of the curve open.
TEST(StorageMaxView, SignPopsInWhenTheStackFillsAndOutWhenAnItemLeaves) {
    MaxSignFixture f(2);
    f.tw.Step();
    f.Spawn(1);
    f.tw.StepSeconds(0.6);
    ASSERT_EQ(f.SignScale(), 0.0f);

    f.Spawn(1);  // the addition that fills it
    EXPECT_TRUE(f.sign->IsShown()) << "at once, not at the next frame";
    f.tw.StepSeconds(0.25);
    EXPECT_GT(f.SignScale(), 0.05f);
    EXPECT_LT(f.SignScale(), 0.95f) << "grows over half a second";
    f.tw.StepSeconds(0.27);
    EXPECT_FLOAT_EQ(f.SignScale(), 1.0f);

    f.Remove(1);
    EXPECT_FALSE(f.sign->IsShown());
    f.tw.StepSeconds(0.25);
    EXPECT_GT(f.SignScale(), 0.05f);
    EXPECT_LT(f.SignScale(), 0.95f) << "shrinks over half a second";
    f.tw.StepSeconds(0.27);
    EXPECT_FLOAT_EQ(f.SignScale(), 0.0f);

    // Filled again halfway through the shrink: the shrink jumps to its end, then the sign grows from 0.
    f.Spawn(1);
    f.tw.StepSeconds(0.6);
    f.Remove(1);
    f.tw.StepSeconds(0.25);
    f.Spawn(1);
    EXPECT_TRUE(f.sign->IsShown());
    // No time has passed since the spawn, so a scale of 0 instead of something in between shows
    // that the shrink was cut short.
    EXPECT_FLOAT_EQ(f.SignScale(), 0.0f);
    f.tw.StepSeconds(0.52);
    EXPECT_FLOAT_EQ(f.SignScale(), 1.0f);
}

// Spawns before the view's first frame do not move the sign, so the view has to catch up with the
// stack's state when it starts.
TEST(StorageMaxView, StackAlreadyFullWhenTheViewStartsShowsTheSign) {
    MaxSignFixture f(2);
    f.Spawn(2);  // before the view's first frame
    EXPECT_FALSE(f.sign->IsShown());
    f.tw.Step();
    EXPECT_TRUE(f.sign->IsShown());
    f.tw.StepSeconds(0.55);
    EXPECT_FLOAT_EQ(f.SignScale(), 1.0f);
}

TEST(StorageMaxView, RemovedViewNoLongerDrivesTheSign) {
    MaxSignFixture f(2);
    f.tw.Step();
    // Destroys the component alone; the counter, its stack and the sign live on.
    f.tw.World().Destroy(f.view);
    f.tw.Step();
    f.Spawn(2);  // would reach a destroyed view if it still listened
    f.tw.StepSeconds(0.6);
    EXPECT_FALSE(f.sign->IsShown());
}

// Filling and emptying the single slot would show and then hide the sign, and both have to pass
// without it. The final count shows that the stack itself went on working.
TEST(StorageMaxView, RemovedSignLeavesTheViewHarmless) {
    MaxSignFixture g(1);
    g.tw.Step();
    g.tw.World().Destroy(&g.sign->GetGameObject());
    g.tw.Step();
    g.Spawn(1);
    g.Remove(1);
    g.tw.Step();
    EXPECT_EQ(g.stack->Count(), 0);
}

}  // namespace
