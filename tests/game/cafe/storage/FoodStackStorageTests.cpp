/*
 * Exercises a stack that keeps food items in slots: where a slot lies, which additions and
 * hand-overs are taken, which events are raised and how an item travels. The layout cases ask a
 * bare stack for positions; the others use stacks that went through Construct and then Init, since
 * a fresh stack has capacity 0 and takes nothing. An item belongs to its new stack as soon as it
 * is handed over, while its flight and its pop run on with world time, so the tests step 0.3 s
 * before they read a resting position or scale.
 */
#include "../CafeTestSupport.h"

#include "engine/core/GameObject.h"
#include "game/cafe/storage/FoodStackStorage.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using Content::Scripts::Cafe::Items::ResourceItem;
using Content::Scripts::Cafe::Storage::FoodStackStorage;
using Content::Scripts::SO::EResourceType;
using Engine::Vector3;
using TestSupport::TestWorld;

namespace {

// Compares each axis on its own with an absolute tolerance, so a failure names the axis that is
// off.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// One slot and where it should lie. With split on, slots fill across the width, then along the
// length, then upwards: index 10 in a 3 by 2 grid has 6 cells a layer, so 10 / 6 gives layer 1,
// and of the remaining 4, 4 % 3 gives column 1 and 4 / 3 gives row 1. With split off the index is
// the layer and the grid size has no effect.
struct LayoutCase {
    // Becomes the suffix of the test's name, so it has to be unique and free of spaces and dashes.
    const char* name;
    bool split;
    // Width counts cells along x, length counts them along z.
    int width;
    int length;
    int index;
    Vector3 expected;  // in units of the item size
};

class StackLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(StackLayout, SlotPosition) {
    TestWorld tw;
    auto* stack = tw.Create("Stack")->AddComponent<FoodStackStorage>();
    const LayoutCase& c = GetParam();
    stack->splitStack = c.split;
    stack->width = c.width;
    stack->length = c.length;
    // Three different sizes make a swapped axis show up: slot 5 of the 1 by 3 grid expects {0, 1,
    // 2} * size = {0, 0.2, 1.0}.
    const Vector3 size{0.3f, 0.2f, 0.5f};
    ExpectNear(stack->GetLocalPosition(c.index, size), c.expected * size);
}

// A gap between layers lifts every layer by the gap, never moves an item sideways; a nonsense gap
// stacks tight.
TEST_P(StackLayout, LayersKeepTheirGap) {
    TestWorld tw;
    auto* stack = tw.Create("Stack")->AddComponent<FoodStackStorage>();
    const LayoutCase& c = GetParam();
    stack->splitStack = c.split;
    stack->width = c.width;
    stack->length = c.length;
    const Vector3 size{0.3f, 0.2f, 0.5f};
    stack->layerGap = 0.05f;
    // The gap is added to the item's height before multiplying, so layer 2 lies at 2 * (0.2 +
    // 0.05) = 0.5 instead of 0.4.
    const Vector3 spaced = c.expected * Vector3{size.x, size.y + 0.05f, size.z};
    ExpectNear(stack->GetLocalPosition(c.index, size), spaced);
    // Used as it is, -0.3 would outweigh the item height of 0.2 and stack the layers downwards,
    // and NaN would spoil the whole height; both have to act as a gap of 0.
    for (float bad : {-0.3f, std::nanf("")}) {
        stack->layerGap = bad;
        ExpectNear(stack->GetLocalPosition(c.index, size), c.expected * size);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StackLayout,
    ::testing::Values(LayoutCase{"Column0", false, 1, 3, 0, {0, 0, 0}}, LayoutCase{"Column1", false, 1, 3, 1, {0, 1, 0}},
                      LayoutCase{"Column2", false, 4, 4, 2, {0, 2, 0}}, LayoutCase{"Column7", false, 1, 3, 7, {0, 7, 0}},
                      LayoutCase{"W1L3Slot0", true, 1, 3, 0, {0, 0, 0}}, LayoutCase{"W1L3Slot1", true, 1, 3, 1, {0, 0, 1}},
                      LayoutCase{"W1L3Slot2", true, 1, 3, 2, {0, 0, 2}}, LayoutCase{"W1L3Slot3", true, 1, 3, 3, {0, 1, 0}},
                      LayoutCase{"W1L3Slot5", true, 1, 3, 5, {0, 1, 2}}, LayoutCase{"W2L2Slot0", true, 2, 2, 0, {0, 0, 0}},
                      LayoutCase{"W2L2Slot1", true, 2, 2, 1, {1, 0, 0}}, LayoutCase{"W2L2Slot2", true, 2, 2, 2, {0, 0, 1}},
                      LayoutCase{"W2L2Slot3", true, 2, 2, 3, {1, 0, 1}}, LayoutCase{"W2L2Slot4", true, 2, 2, 4, {0, 1, 0}},
                      LayoutCase{"W3L2Slot10", true, 3, 2, 10, {1, 1, 1}},
                      // Broken grid data (no cells) falls back to one cell per layer instead of dividing by 0.
                      LayoutCase{"W0L0Slot2", true, 0, 0, 2, {0, 2, 0}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Two stacks of cooked fish and one of raw fish, with a recording feedback and haptics on.
struct StackFixture : ::testing::Test {
    TestWorld tw;
    CafeTest::RecordingFeedback feedback;
    Content::Scripts::Storage::StorageService* storage = nullptr;
    CafeTest::Kinds kinds;
    // Both point into kinds, so an item's config can be compared by address.
    const Content::Scripts::SO::ResourceItemSO* cooked = &kinds.cooked;
    const Content::Scripts::SO::ResourceItemSO* raw = &kinds.raw;
    FoodStackStorage* a = nullptr;
    FoodStackStorage* b = nullptr;

    void SetUp() override {
        // The service comes first because MakeStack hands it to each stack.
        storage = CafeTest::MakeStorageService(tw.World());
        a = MakeStack("A", {0, 0, 0}, 5, cooked);
        b = MakeStack("B", {4, 0, 0}, 5, cooked);
    }

    // Builds a stack ready for use at a world position: its dependencies through Construct, then
    // capacity and kind through Init. Capacity 0 is allowed and gives a stack without room.
    FoodStackStorage* MakeStack(const char* name, const Vector3& at, int capacity,
                                const Content::Scripts::SO::ResourceItemSO* kind) {
        auto* go = tw.Create(name);
        go->GetTransform().SetPosition(at);
        auto* s = go->AddComponent<FoodStackStorage>();
        s->Construct(storage, &feedback, &kinds.templates);
        s->Init(capacity, kind);
        return s;
    }
};

// A spawned item sits in its slot at once and only its scale is animated: the second one lies one
// item height up, at 0.2, with scale 0 until the pop has run.
TEST_F(StackFixture, SpawnedItemPopsIntoItsSlotAndIsOfTheStacksKind) {
    a->SpawnAndAdd();
    a->SpawnAndAdd();
    ASSERT_EQ(a->Count(), 2);
    // Gives the item added last and leaves it in the stack.
    ResourceItem* top = a->GetPreviousFood();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->Config(), cooked);
    EXPECT_EQ(top->GetTransform().Parent(), &a->Spawnpoint());
    ExpectNear(top->GetTransform().LocalPosition(), {0.0f, 0.2f, 0.0f});
    EXPECT_EQ(top->GetTransform().LocalScale().x, 0.0f);
    tw.StepSeconds(0.3);
    ExpectNear(top->GetTransform().LocalScale(), Vector3{1.0f});
}

// Six spawns meet three places. The first three are added and the third also raises OnFull; the
// other three are refused and raise neither OnAdded nor OnFull again.
TEST_F(StackFixture, OnFullIsRaisedOnceForTheAdditionThatReachesTheCapacity) {
    a->Init(3, cooked);
    int full = 0, added = 0, changed = 0;
    Engine::Subscription fullSeen = a->OnFull.Add([&] {
        ++full;
        // The handler already finds the new item counted.
        EXPECT_EQ(a->Count(), 3);
    });
    Engine::Subscription addedSeen = a->OnAdded.Add([&] { ++added; });
    Engine::Subscription changedSeen = a->OnAmountChanged.Add([&] {
        ++changed;
        EXPECT_EQ(added, changed) << "added comes before amount changed";
    });
    for (int i = 0; i < 6; ++i) a->SpawnAndAdd();
    EXPECT_EQ(full, 1);
    EXPECT_EQ(added, 3);
    EXPECT_EQ(a->Count(), 3);
    EXPECT_FALSE(a->HasEmptySpace());
    EXPECT_EQ(a->EmptySpaceAmount(), 0);
}

// Counts, parent and top item change inside MoveToStorage, before a frame has run; only the
// position follows later. Code that asks for room during the flight therefore finds the arriving
// item already included.
TEST_F(StackFixture, HandOverRaisesAmountChangedOnceOnEachSideAndTheItemCountsAsStoredWhileFlying) {
    a->SpawnAndAdd();
    a->SpawnAndAdd();
    b->SpawnAndAdd();
    // Lets the pops finish, so that the hand-over's flight is the one motion left.
    tw.StepSeconds(0.3);
    int changedA = 0, changedB = 0;
    Engine::Subscription seenA = a->OnAmountChanged.Add([&] { ++changedA; });
    Engine::Subscription seenB = b->OnAmountChanged.Add([&] { ++changedB; });
    ResourceItem* item = a->GetPreviousFood();
    const Vector3 worldBefore = item->GetTransform().Position();

    b->MoveToStorage(item, *a);
    EXPECT_EQ(changedA, 1);
    EXPECT_EQ(changedB, 1);
    EXPECT_EQ(a->Count(), 1);
    EXPECT_EQ(b->Count(), 2);
    EXPECT_EQ(b->GetPreviousFood(), item);
    EXPECT_EQ(item->GetTransform().Parent(), &b->Spawnpoint());
    ExpectNear(item->GetTransform().Position(), worldBefore);  // leaves from where it was

    tw.StepSeconds(0.3);
    ExpectNear(item->GetTransform().LocalPosition(), {0.0f, 0.2f, 0.0f});
}

// An item handed over while it still pops in (a cook finishing while someone waits at the counter)
// flies to its new slot and still grows to its full size.
class HandOverMidPop : public StackFixture, public ::testing::WithParamInterface<double> {};

TEST_P(HandOverMidPop, ItemEndsAtFullScaleInItsNewSlot) {
    // A settled item in b's first slot sends the next arrival to the second one, at height 0.2.
    b->SpawnAndAdd();
    tw.StepSeconds(0.3);
    a->SpawnAndAdd();
    ResourceItem* item = a->GetPreviousFood();
    tw.StepSeconds(GetParam());
    // Guards the case itself: at full size there would be no running pop to interrupt.
    ASSERT_LT(item->GetTransform().LocalScale().x, 1.0f) << "still popping in";

    b->MoveToStorage(item, *a);
    tw.StepSeconds(0.3);
    ExpectNear(item->GetTransform().LocalScale(), Vector3{1.0f});
    ExpectNear(item->GetTransform().LocalPosition(), {0.0f, 0.2f, 0.0f});

    // And back again before anything settles: the same holds for the next hand-over.
    a->SpawnAndAdd();
    ResourceItem* second = a->GetPreviousFood();
    tw.StepSeconds(GetParam());
    b->MoveToStorage(second, *a);
    tw.StepSeconds(0.05);
    // Turns round after 0.05 s of flight. By now a is empty again, so the item ends in its first
    // slot at height 0.
    a->MoveToStorage(second, *b);
    tw.StepSeconds(0.3);
    ExpectNear(second->GetTransform().LocalScale(), Vector3{1.0f});
    ExpectNear(second->GetTransform().LocalPosition(), {0.0f, 0.0f, 0.0f});
}

// Seconds after the spawn: at once (the pop has not begun), early, late in its 0.25 s.
INSTANTIATE_TEST_SUITE_P(Times, HandOverMidPop, ::testing::Values(0.0, 0.05, 0.2), [](const auto& testCase) {
    // Whole milliseconds keep the decimal point out of the test's name: 0.05 becomes After50ms.
    return "After" + std::to_string(std::lround(testCase.param * 1000.0)) + "ms";
});

// Each refusal is read from the counts of both stacks, because an item the target turns down must
// not be lost from its source.
TEST_F(StackFixture, LockedOrOtherKindOrFullStacksRefuseAndTheItemStaysInItsSource) {
    a->SpawnAndAdd();
    ResourceItem* item = a->GetPreviousFood();

    b->SetLocked(true);
    b->MoveToStorage(item, *a);
    EXPECT_EQ(a->Count(), 1);
    EXPECT_EQ(b->Count(), 0);
    // The lock holds for spawned items as well as for those handed over.
    b->SpawnAndAdd();
    EXPECT_EQ(b->Count(), 0);

    b->SetLocked(false);
    // The same call now succeeds, so the lock alone was the cause. It also makes b the source for
    // the next two refusals.
    b->MoveToStorage(item, *a);
    EXPECT_EQ(b->Count(), 1);

    auto* rawStack = MakeStack("Raw", {8, 0, 0}, 5, raw);
    rawStack->MoveToStorage(item, *b);
    EXPECT_EQ(rawStack->Count(), 0);
    EXPECT_EQ(b->Count(), 1);

    // With capacity 0 a stack is full while it holds nothing.
    auto* tiny = MakeStack("Tiny", {8, 0, 4}, 0, cooked);
    tiny->MoveToStorage(item, *b);
    EXPECT_EQ(tiny->Count(), 0);
    EXPECT_EQ(b->Count(), 1);
}

TEST_F(StackFixture, OnlyTheTopItemCanBeHandedOver) {
    a->SpawnAndAdd();
    a->SpawnAndAdd();
    // The front of the list is the lowest slot, which the second item covers.
    ResourceItem* bottom = a->StoredFood().front().Get();
    b->MoveToStorage(bottom, *a);
    EXPECT_EQ(a->Count(), 2);
    EXPECT_EQ(b->Count(), 0);
}

// MoveAndDestroy takes an item where MoveToStorage would refuse for want of room. The source drops
// from 3 to 1 at once, the sink never counts the arrivals, and their objects live on until the
// flight is over.
TEST_F(StackFixture, SinkOfCapacityZeroDestroysWhatItGetsAndKeepsItsCount) {
    auto* sink = MakeStack("Sink", {0, 0, 6}, 0, nullptr);
    for (int i = 0; i < 3; ++i) a->SpawnAndAdd();
    // A Ref turns false when its object is destroyed, so it can still be asked after the flight,
    // where a plain pointer would dangle.
    Engine::Ref<ResourceItem> first(a->GetPreviousFood());
    sink->MoveAndDestroy(first.Get(), *a);
    Engine::Ref<ResourceItem> second(a->GetPreviousFood());
    sink->MoveAndDestroy(second.Get(), *a);
    EXPECT_EQ(a->Count(), 1);
    EXPECT_EQ(sink->Count(), 0);
    EXPECT_TRUE(first) << "still flying";
    EXPECT_EQ(first->GetTransform().Parent(), &sink->Spawnpoint());
    tw.StepSeconds(0.3);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(sink->Count(), 0);
}

// Four items stay under a capacity of 2, so the count may exceed the capacity, and code that works
// with free room has to allow for that.
TEST_F(StackFixture, SmallerCapacityKeepsTheItems) {
    for (int i = 0; i < 4; ++i) a->SpawnAndAdd();
    int inits = 0;
    Engine::Subscription initSeen = a->OnInit.Add([&] { ++inits; });
    a->Init(2, cooked);
    EXPECT_EQ(inits, 1);
    EXPECT_EQ(a->Count(), 4);
    EXPECT_FALSE(a->HasEmptySpace());
    EXPECT_TRUE(a->HasFood());
}

TEST_F(StackFixture, UninitialisedStackHasNoRoom) {
    auto* s = tw.Create("Fresh")->AddComponent<FoodStackStorage>();
    EXPECT_EQ(s->Capacity(), 0);
    EXPECT_FALSE(s->HasEmptySpace());
    EXPECT_FALSE(s->CanAdd(cooked));
    s->SpawnAndAdd();
    EXPECT_EQ(s->Count(), 0);
    EXPECT_EQ(s->RemovePreviousFood(), nullptr);  // refused with a warning, nothing raised
}

// A tap goes out at each removal from a stack with useHaptic, at the stack's position; the pulse
// also needs the save's haptic setting. With the setting off, the second removal leaves the pulses
// at 1 and brings the taps to 2.
TEST_F(StackFixture, RemovalFromAHapticStackPulsesWhenVibrationIsOnAndAlwaysTaps) {
    a->useHaptic = true;
    for (int i = 0; i < 3; ++i) a->SpawnAndAdd();
    a->RemovePreviousFood();
    EXPECT_EQ(feedback.pulses, 1);
    ASSERT_EQ(feedback.taps.size(), 1u);
    ExpectNear(feedback.taps[0], a->GetTransform().Position());

    // Changed after Construct and still obeyed, so the setting is read at removal time.
    storage->SavesDataObject().GameSettings().SetHapticEnabled(false);
    a->RemovePreviousFood();
    EXPECT_EQ(feedback.pulses, 1);
    EXPECT_EQ(feedback.taps.size(), 2u);

    b->SpawnAndAdd();
    b->RemovePreviousFood();  // b does not use haptics
    EXPECT_EQ(feedback.taps.size(), 2u);
}

}  // namespace
