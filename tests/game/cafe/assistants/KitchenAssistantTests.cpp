/*
 * These tests place a hired cook between a refrigerator and a kitchen and let it pick its own
 * tasks while the world is stepped. Cook builds the assistant area, registers it with the cafe and
 * initialises it either as bought or as still for sale. The tests then judge the cook by its task
 * counter, its destination and position, and the number of fish in each stack. The pace comes from
 * a task timeout of about one second, which the last test pins down from both sides.
 */
#include "StaffTestSupport.h"

#include "engine/core/Time.h"
#include "game/cafe/assistants/KitchenAssistantArea.h"

#include <gtest/gtest.h>

using Content::Scripts::Cafe::Area::KitchenAssistantArea;
using Task = KitchenAssistantArea::EAssistantTaskType;
using StaffTest::Assistant;
using StaffTest::Refrigerator;

namespace {

struct KitchenAssistantTest : StaffTest::StaffFixture, ::testing::Test {
    KitchenAssistantArea* Cook(StaffTest::KitchenArea* kitchen, bool purchased = true, float standDistance = 1.4f) {
        auto* area = MakeStaffArea<KitchenAssistantArea>(Config("KitchenAssistant1", 100));
        // Away from the kitchen at the origin and the refrigerator at x = 6, so a cook that should
        // stay put cannot already be standing at its goal.
        area->GetTransform().SetPosition({-4.0f, 0.0f, -4.0f});
        KitchenAssistantArea::Parts parts;
        parts.kitchen = kitchen;
        parts.assistantTemplate = StaffTest::AssistantTemplate(&kinds.raw, 5, standDistance);
        area->SetAssistantData(std::move(parts));
        area->Construct(*cafe, factory.get());
        areas.push_back(area);
        Register();
        // Comes last, because with purchased set it hires the cook at once, which needs the parts,
        // the factory and the registered area. Otherwise no cook exists until Purchase().
        area->Init({"KitchenAssistant1", purchased, 0, 0, 0});
        return area;
    }
    // Valid only once the cook is hired, as AssistantInstance() is null before that.
    Engine::Vector3 Where(KitchenAssistantArea* area) { return area->AssistantInstance()->GetTransform().Position(); }
};

TEST_F(KitchenAssistantTest, WithNoFishAnywhereTheCookStaysAndAsksAgainEveryTimeout) {
    StaffTest::KitchenArea* kitchen = MakeKitchen({0.0f, 0.0f, 0.0f}, 0, 0);
    MakeFridge({6.0f, 0.0f, 0.0f}, 0);
    KitchenAssistantArea* area = Cook(kitchen);
    ASSERT_NE(area->AssistantInstance(), nullptr);
    EXPECT_TRUE(kitchen->IsAutomatic());
    const Engine::Vector3 start = Where(area);
    tw.StepSeconds(3.5);
    // One choice per timeout, at about 1, 2 and 3 seconds; the fourth would come after this
    // window.
    EXPECT_EQ(area->TasksChosen(), 3);
    EXPECT_EQ(area->CurrentTaskType(), Task::GetFood);
    EXPECT_FALSE(area->IsBusy());
    EXPECT_LT(Engine::Math::Distance(Where(area), start), 0.01f);
}

TEST_F(KitchenAssistantTest, AFullCounterKeepsTheCookWaitingWhereItIsUntilAPlaceFrees) {
    // The counter is full with 2 of 2 fish, while the input is empty and the refrigerator stocked,
    // so fetching would be possible too and the choice shows which task goes first.
    StaffTest::KitchenArea* kitchen = MakeKitchen({0.0f, 0.0f, 0.0f}, 0, 2, 8, 2);
    MakeFridge({6.0f, 0.0f, 0.0f}, 10);
    KitchenAssistantArea* area = Cook(kitchen);
    const Engine::Vector3 start = Where(area);
    tw.StepSeconds(4.0);
    EXPECT_EQ(area->CurrentTaskType(), Task::Waiting);  // over GetFood, though the input is empty
    EXPECT_TRUE(area->IsBusy());
    // A waiting cook counts as busy and is not asked again, so four seconds bring one choice, not
    // four.
    EXPECT_EQ(area->TasksChosen(), 1);
    EXPECT_LT(Engine::Math::Distance(Where(area), start), 0.01f);
    auto* taken = kitchen->OutputStorage()->RemovePreviousFood();
    tw.World().Destroy(&taken->GetGameObject());
    // One step is enough for the wait to notice the free place.
    tw.Step();
    EXPECT_FALSE(area->IsBusy());
}

// Three fish for arms that hold five: the refrigerator is emptied, and the cook walks on only
// once all three are in its arms, then feeds and runs the kitchen by itself.
TEST_F(KitchenAssistantTest, AFewFishAreFetchedAllTogetherAndCooked) {
    StaffTest::KitchenArea* kitchen = MakeKitchen({0.0f, 0.0f, 0.0f}, 0, 0);
    Refrigerator* fridge = MakeFridge({6.0f, 0.0f, 0.0f}, 3);
    KitchenAssistantArea* area = Cook(kitchen);
    Assistant* cook = area->AssistantInstance();
    Engine::Vector3 fridgeSpot = fridge->InteractionPoint()->Position();
    fridgeSpot.y = 0.0f;  // the floor under the zone
    // Minus one means not seen yet, so only the first departure and the first empty moment are
    // recorded.
    int carriedWhenLeaving = -1;
    double leftAt = -1.0, emptiedAt = -1.0;
    bool cooked = false;
    for (int i = 0; i < 60 * 20; ++i) {
        // Taken before the step and compared after it, so the step in which the cook gets a new
        // destination is caught. The destination is used because it changes at once, while the
        // position lags behind.
        const bool wasAtFridge = Engine::Math::Distance(cook->Movement().DestinationPosition(), fridgeSpot) < 0.01f;
        tw.Step();
        if (fridge->StoredAmount() == 0 && emptiedAt < 0) emptiedAt = Engine::Time::TimeSinceStart();
        if (wasAtFridge && Engine::Math::Distance(cook->Movement().DestinationPosition(), fridgeSpot) > 0.01f &&
            carriedWhenLeaving < 0) {
            carriedWhenLeaving = cook->Storage()->Count();
            leftAt = Engine::Time::TimeSinceStart();
        }
        // Collected over the whole run, since the flag can be false again by the time the loop
        // ends.
        cooked = cooked || cook->Animations().GetAnimator()->GetBool("Cooking");
    }
    EXPECT_EQ(fridge->StoredAmount(), 0);
    EXPECT_EQ(carriedWhenLeaving, 3);
    ASSERT_GT(emptiedAt, 0.0);
    // The tolerance is far below the one-second timeout, so a cook that idled for one more round
    // before leaving would fail.
    EXPECT_NEAR(leftAt, emptiedAt, 0.05);  // at once, no extra timeout
    // With the refrigerator, the input and the arms all empty, three fish here prove that none was
    // lost or doubled on the way.
    EXPECT_EQ(kitchen->OutputStorage()->Count(), 3);
    EXPECT_EQ(kitchen->InputStorage()->Count(), 0);
    EXPECT_TRUE(cooked);  // the kitchen drove the cook's own animations
    EXPECT_EQ(cook->Storage()->Count(), 0);
}

// The cook's tuning says how far in front of the input stack it stands to fill it.
TEST_F(KitchenAssistantTest, TheCookUnloadsStandingItsOwnDistanceInFrontOfTheInput) {
    // A cook using 1.4 instead would stand 0.8 away from the expected spot, far outside the 0.1
    // allowed below.
    constexpr float distance = 2.2f;  // not the usual 1.4
    StaffTest::KitchenArea* kitchen = MakeKitchen({0.0f, 0.0f, 0.0f}, 0, 0);
    MakeFridge({6.0f, 0.0f, 0.0f}, 2);
    Assistant* cook = Cook(kitchen, true, distance)->AssistantInstance();
    // Forward is subtracted, so the spot lies behind the input stack as seen along the kitchen's
    // own direction.
    Engine::Vector3 stand = kitchen->InputStorage()->GetTransform().Position() - kitchen->GetTransform().Forward() * distance;
    stand.y = 0.0f;
    // Both stacks are counted because the kitchen runs by itself and may already have moved the
    // fish on. Stopping at the first one catches the cook while it is still at its unloading spot.
    const int frames = tw.StepUntil([&] { return kitchen->InputStorage()->Count() + kitchen->OutputStorage()->Count() > 0; },
                                    60 * 20);
    ASSERT_GE(frames, 0);
    EXPECT_LT(Engine::Math::Distance(cook->GetTransform().Position(), stand), 0.1f);
}

TEST_F(KitchenAssistantTest, BuyingTheAreaHiresTheCookAndItsFirstTaskComesOneTimeoutLater) {
    StaffTest::KitchenArea* kitchen = MakeKitchen({0.0f, 0.0f, 0.0f}, 0, 0);
    MakeFridge({6.0f, 0.0f, 0.0f}, 0);
    KitchenAssistantArea* area = Cook(kitchen, false);
    // Longer than a timeout, to show that time spent before the purchase neither hires anyone nor
    // counts towards the first task.
    tw.StepSeconds(2.0);
    EXPECT_EQ(area->AssistantInstance(), nullptr);
    EXPECT_FALSE(kitchen->IsAutomatic());
    area->Purchase();
    ASSERT_NE(area->AssistantInstance(), nullptr);
    EXPECT_TRUE(kitchen->IsAutomatic());
    // 0.95 seconds is just short of the timeout, and the next 0.1 brings it to 1.05, just past it.
    tw.StepSeconds(0.95);
    EXPECT_EQ(area->TasksChosen(), 0);
    tw.StepSeconds(0.1);
    EXPECT_EQ(area->TasksChosen(), 1);
}

}  // namespace
