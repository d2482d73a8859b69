/*
 * These tests drive staff members through timed transfers of food between stacks, and check the
 * animator flags that follow from what they carry. Stack and MakeAssistant build the pieces over
 * one shared storage service and one set of item templates. Transfers advance with world time, so
 * each test starts one, steps the clock by a known amount and counts the items on both sides.
 * Trigger callbacks are called directly, without moving anything into a collider.
 */
#include "../CafeTestSupport.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/BoxCollider.h"
#include "game/cafe/assistants/Assistant.h"
#include "game/cafe/assistants/AssistantInventory.h"
#include "game/cafe/items/FoodDispenser.h"
#include "game/cafe/storage/FoodStackStorage.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using Content::Scripts::Cafe::Assistants::Assistant;
using Content::Scripts::Cafe::Assistants::AssistantInventory;
using Content::Scripts::Cafe::Items::FoodDispenser;
using Content::Scripts::Cafe::Storage::FoodStackStorage;

namespace {

// Parsed once and shared by the assistants as a const graph. It has a single looping state,
// because the tests read parameters and never a transition.
std::shared_ptr<const Engine::AnimatorController> StaffGraph() {
    static const auto graph = Engine::AnimatorController::FromJson(R"({"name":"Staff","parameters":[
        {"name":"Velocity","type":"float"},{"name":"Holding","type":"bool"},
        {"name":"Cooking","type":"bool"},{"name":"IdleCooking","type":"bool"}],
        "layers":[{"name":"Base","defaultState":"Idle","states":[{"name":"Idle","length":1.0,"loop":true}]}]})");
    return graph;
}

class AssistantTest : public ::testing::Test {
protected:
    FoodStackStorage* Stack(const char* name, int capacity, int items) {
        auto* s = tw.Create(name)->AddComponent<FoodStackStorage>();
        // Construct supplies the templates and Init the capacity and item kind; both come before
        // SpawnAndAdd, which has to know what to create.
        s->Construct(storage, nullptr, &kinds.templates);
        s->Init(capacity, &kinds.raw);
        for (int i = 0; i < items; ++i) s->SpawnAndAdd();
        return s;
    }
    Assistant* MakeAssistant() {
        auto* go = tw.Create("Assistant");
        Assistant::Parts parts;
        parts.resourceConfig = &kinds.raw;
        parts.storageCapacity = 5;
        parts.animator = go->AddComponent<Engine::Animator>(StaffGraph());
        parts.knife = tw.Create("Knife", &go->GetTransform());
        knife = parts.knife;
        auto* carried = tw.Create("Carried", &go->GetTransform())->AddComponent<FoodStackStorage>();
        // No Init here, unlike in Stack: the capacity of 5 reaches this stack through the parts
        // given to SetData, as the first test asserts.
        carried->Construct(storage, nullptr, &kinds.templates);
        parts.foodStackStorage = carried;
        auto* assistant = go->AddComponent<Assistant>();
        assistant->SetData(parts);
        return assistant;
    }

    // Declared before tw so that it is destroyed after it: the stacks in the world hold pointers
    // to these templates and item configs.
    CafeTest::Kinds kinds;
    TestSupport::TestWorld tw;
    Content::Scripts::Storage::StorageService* storage = CafeTest::MakeStorageService(tw.World());
    Engine::GameObject* knife = nullptr;
};

TEST_F(AssistantTest, UnloadingIntoTooSmallAStackKeepsTheRestInTheArms) {
    Assistant* assistant = MakeAssistant();
    ASSERT_EQ(assistant->Storage()->Capacity(), 5);
    for (int i = 0; i < 3; ++i) assistant->Storage()->SpawnAndAdd();
    // With 2 of 4 places taken and 3 items in the arms, two can be delivered and one must remain.
    FoodStackStorage* input = Stack("KitchenInput", 4, 2);  // two free places
    assistant->DispenseFood(*input);
    tw.StepSeconds(0.2);
    EXPECT_EQ(input->Count(), 2);  // the first item leaves after a quarter second
    // 0.3 seconds in total, just past the first quarter-second interval and well short of the
    // second.
    tw.StepSeconds(0.1);
    EXPECT_EQ(input->Count(), 3);
    tw.StepSeconds(1.0);
    EXPECT_EQ(input->Count(), 4);
    EXPECT_EQ(assistant->Storage()->Count(), 1);  // the third is not flown off and lost
    EXPECT_FALSE(assistant->IsDispensing());
    // Waiting longer must change nothing: the unloading has ended and does not resume by itself.
    tw.StepSeconds(0.5);
    EXPECT_EQ(assistant->Storage()->Count(), 1);
    // The count alone could be right over an empty entry, so the remaining item itself is checked.
    EXPECT_TRUE(assistant->Storage()->StoredFood()[0]);

    // Room again: the next unloading delivers it.
    auto* taken = input->RemovePreviousFood();
    // RemovePreviousFood only takes the item off the stack; the object lives on until it is
    // destroyed here.
    tw.World().Destroy(&taken->GetGameObject());
    assistant->DispenseFood(*input);
    // One item needs a single quarter-second interval, so this leaves ample time.
    tw.StepSeconds(0.5);
    EXPECT_EQ(input->Count(), 4);
    EXPECT_EQ(assistant->Storage()->Count(), 0);
}

TEST_F(AssistantTest, StandingStillItHoldsExactlyWhileCarryingAndShowsTheKnifeOnlyWhileCooking) {
    Assistant* assistant = MakeAssistant();
    Engine::Animator* animator = assistant->Animations().GetAnimator();
    tw.StepSeconds(0.1);
    EXPECT_FLOAT_EQ(animator->GetFloat("Velocity"), 0.0f);
    EXPECT_FALSE(animator->GetBool("Holding"));
    assistant->Storage()->SpawnAndAdd();
    // The flag follows the carried count on the world's next step, so one step is needed after
    // adding or removing an item.
    tw.Step();
    EXPECT_TRUE(animator->GetBool("Holding"));
    auto* item = assistant->Storage()->RemovePreviousFood();
    tw.World().Destroy(&item->GetGameObject());
    tw.Step();
    EXPECT_FALSE(animator->GetBool("Holding"));
    EXPECT_FLOAT_EQ(animator->GetFloat("Velocity"), 0.0f);

    EXPECT_FALSE(knife->ActiveSelf());
    // No step follows, because the setter changes the knife and the animator flag at once.
    assistant->Animations().SetCooking(true);
    EXPECT_TRUE(knife->ActiveSelf());
    EXPECT_TRUE(animator->GetBool("Cooking"));
    assistant->Animations().SetCooking(false);
    assistant->Animations().SetIdleCooking(true);
    // Idle cooking has its own flag and must not bring the knife back.
    EXPECT_FALSE(knife->ActiveSelf());
    EXPECT_TRUE(animator->GetBool("IdleCooking"));
}

TEST_F(AssistantTest, LeavingEitherOfTwoDispensersStopsReceiving) {
    FoodStackStorage* carried = Stack("WaiterStack", 5, 0);
    auto* inventory = tw.Create("Waiter")->AddComponent<AssistantInventory>(carried);
    auto counter = [&](const char* name) {
        auto* go = tw.Create(name);
        auto* box = go->AddComponent<Engine::BoxCollider>();
        box->SetIsTrigger(true);
        // Ten items are more than the carrier's 5 places, so the counter cannot run dry and end a
        // transfer early.
        go->AddComponent<FoodDispenser>(Stack("Counter", 10, 10));
        return box;
    };
    Engine::BoxCollider* first = counter("First");
    Engine::BoxCollider* second = counter("Second");
    inventory->OnTriggerEnter(*first);
    EXPECT_EQ(carried->Count(), 1);  // the first item comes at once
    tw.StepSeconds(0.3);
    EXPECT_EQ(carried->Count(), 2);
    inventory->OnTriggerEnter(*second);
    tw.StepSeconds(0.1);
    // Leaving one dispenser stops everything, even inside the other; receiving begins again only
    // with another enter call, as below.
    inventory->OnTriggerExit(*first);  // still inside the second one
    EXPECT_FALSE(inventory->IsReceiving());
    EXPECT_EQ(inventory->Dispenser(), nullptr);
    // Read here rather than written as a number, since the check is only that nothing more arrives
    // after the exit.
    const int held = carried->Count();
    tw.StepSeconds(1.0);
    EXPECT_EQ(carried->Count(), held);
    inventory->OnTriggerEnter(*second);
    tw.StepSeconds(1.2);
    EXPECT_EQ(carried->Count(), 5);  // up to its capacity
}

}  // namespace
