/*
 * Puts a waiter into a loaded cafe and checks where it decides to go: nowhere without orders, to
 * the table when it carries enough, otherwise to the counter first. The dining areas and the
 * waiter are made and entered in the save before LoadCafe; visitors are seated and the waiter's
 * arms filled only afterwards, because the assistant exists from loading on. The decision is read
 * from the area's debug values and from the agent's destination.
 */
#include "../dining/DiningTestSupport.h"

#include "engine/nav/NavMeshFloor.h"
#include "engine/nav/NavigationSystem.h"
#include "game/cafe/assistants/Assistant.h"
#include "game/cafe/assistants/WaiterAssistantArea.h"
#include "StaffTestSupport.h"

#include <gtest/gtest.h>

using Content::Scripts::Cafe::Area::DiningArea;
using Content::Scripts::Cafe::Area::WaiterAssistantArea;

namespace {

// Seated visitors wish `food` each; the waiter carries up to four cooked fish.
struct WaiterFixture : CafeTest::DiningFixture {
    // The dining fixture has no floor of its own, so one is added and built here, before loading
    // can spawn a waiter that walks on it.
    explicit WaiterFixture(int food) : DiningFixture(food) {
        tw.Create("Floor")->AddComponent<Engine::NavMeshFloor>()->SetSize({40.0f, 0.0f, 40.0f});
        EXPECT_TRUE(tw.World().GetSystem<Engine::NavigationSystem>().Build());
    }
    DiningArea* Dining(const char* id, const Engine::Vector3& at) {
        DiningArea* d = MakeDining(Config(id, 0), 2);
        d->GetTransform().SetPosition(at);
        // Entered as bought, with no money and no visitors, so loading opens the area with both
        // seats free. This has to happen before LoadCafe.
        Save().AreaDatas().SetData({id, true, 0, 0, 0});
        return d;
    }
    WaiterAssistantArea* Waiter() {
        auto* go = tw.Create("Area Waiter1");
        go->GetTransform().SetPosition({0.0f, 0.0f, 6.0f});
        auto* model = tw.Create("Model", &go->GetTransform());
        auto* area = go->AddComponent<WaiterAssistantArea>();
        area->SetData(MakeMarker(Config("Waiter1", 100), &go->GetTransform()), &model->GetTransform());
        // The cast picks the base class's Construct; the waiter area's own takes the registry and
        // the asset factory and is called further down.
        static_cast<Content::Scripts::Cafe::Area::BaseArea*>(area)->Construct(*storage);
        WaiterAssistantArea::Parts parts;
        parts.assistantTemplate = StaffTest::AssistantTemplate(&kinds.cooked, 4);
        // An empty stack with room for ten cooked items, five units to the side of the waiter's
        // area and one unit above the floor.
        counter = Carried(0, kinds.cooked);
        counter->GetTransform().SetPosition({-5.0f, 1.0f, 6.0f});
        parts.readyFoodStorage = counter;
        area->SetWaiterData(std::move(parts));
        // Called once the parts are set. `parts` has been moved from by now and must not be read
        // again.
        area->Construct(*cafe, &assetFactory);
        Save().AreaDatas().SetData({"Waiter1", true, 0, 0, 0});
        areas.push_back(area);
        return area;
    }
    void Carry(WaiterAssistantArea* area, int count) {
        // Valid only after LoadCafe, when the assistant exists. Construct supplies the templates
        // that SpawnAndAdd needs; there is no Init here, so the stack's kind and capacity are left
        // as they were.
        auto* carried = area->AssistantInstance()->Storage();
        carried->Construct(storage, nullptr, &kinds.templates);
        for (int i = 0; i < count; ++i) carried->SpawnAndAdd();
    }
    // Reads where the agent is heading, not where it stands, so a test need not wait for the walk.
    Engine::Vector3 Destination(WaiterAssistantArea* area) {
        return area->AssistantInstance()->Movement().DestinationPosition();
    }
    Content::Scripts::Cafe::Storage::FoodStackStorage* counter = nullptr;
};

TEST(WaiterAssistantTest, WithNobodyWaitingForFoodTheWaiterStaysPut) {
    WaiterFixture f(2);
    f.Dining("Dining1", {0.0f, 0.0f, -4.0f});
    WaiterAssistantArea* area = f.Waiter();
    f.LoadCafe();
    ASSERT_NE(area->AssistantInstance(), nullptr);
    const Engine::Vector3 start = area->AssistantInstance()->GetTransform().Position();
    // The other tests expect a decision within 1.05 s, so 3.5 s gives the waiter more than three
    // such spans in which to move by mistake.
    f.tw.StepSeconds(3.5);
    EXPECT_FALSE(area->IsBusy());
    // GetFood is also the task type of an idle waiter, so it alone does not show that an errand is
    // under way; IsBusy does.
    EXPECT_EQ(area->CurrentTaskType(), WaiterAssistantArea::EAssistantTaskType::GetFood);
    EXPECT_TRUE(area->DebugString().empty());
    EXPECT_LT(Engine::Math::Distance(area->AssistantInstance()->GetTransform().Position(), start), 0.01f);
}

TEST(WaiterAssistantTest, AWaiterCarryingEnoughGoesStraightToTheTable) {
    WaiterFixture f(2);
    DiningArea* dining = f.Dining("Dining1", {0.0f, 0.0f, -4.0f});
    WaiterAssistantArea* area = f.Waiter();
    f.LoadCafe();
    // Two items against a wish of two: the waiter has enough and can skip the counter, which is
    // empty anyway.
    f.Carry(area, 2);
    dining->Places()[0]->Init(*f.factory->SpawnVisitor());
    f.tw.StepSeconds(1.05);
    EXPECT_TRUE(area->IsBusy());
    EXPECT_EQ(area->DebugNeededFood(), 2);
    EXPECT_EQ(area->DebugString(), "w8 Deliv");
    EXPECT_LT(Engine::Math::Distance(f.Destination(area), dining->GetTransform().Position()), 0.01f);
}

// Wishes of 3 and 2 count 5 until eating starts, even with a portion already on a plate; of two
// dining areas in need, the first registered is served.
TEST(WaiterAssistantTest, NeededFoodCountsWholeWishesAndTheFirstAreaInRegistryOrderIsServed) {
    WaiterFixture f(3);
    DiningArea* first = f.Dining("Dining1", {6.0f, 0.0f, -4.0f});
    DiningArea* second = f.Dining("Dining2", {-6.0f, 0.0f, -4.0f});
    WaiterAssistantArea* area = f.Waiter();
    f.LoadCafe();
    // The second area gets its visitor first, so that being served first can only come from the
    // registry order and not from who sat down earlier.
    second->Places()[0]->Init(*f.factory->SpawnVisitor());
    first->Places()[0]->Init(*f.factory->SpawnVisitor());
    // Changes the wish for visitors spawned from here on. The two already seated keep their 3, so
    // the first area needs 3 + 2 = 5.
    for (auto& level : f.levels.data) level.VisitorsOptions = {2, 2, 10, 2};
    first->Places()[1]->Init(*f.factory->SpawnVisitor());
    ASSERT_EQ(first->Places()[1]->RequiredFood(), 2);
    // One portion already lies at the first seat: its visitor has not started eating.
    first->Places()[0]->Storage()->Init(3, &f.kinds.cooked);
    first->Places()[0]->Storage()->SpawnAndAdd();
    f.tw.StepSeconds(1.05);
    EXPECT_EQ(area->DebugNeededFood(), 5);
    EXPECT_EQ(area->DebugString(), "w8ff");  // empty arms: to the counter first
    Engine::Vector3 counter = f.counter->GetTransform().Position();
    // The counter stack stands at height 1 while the agent's destination lies on the floor, so the
    // height is dropped before comparing.
    counter.y = 0.0f;
    EXPECT_LT(Engine::Math::Distance(f.Destination(area), counter), 0.01f);
    // Arms full (four of five): on to the first area, not the second.
    f.Carry(area, 4);
    // One step is enough: a waiter already waiting for food turns to delivery without another
    // second's pause.
    f.tw.Step();
    EXPECT_EQ(area->DebugString(), "w8 Deliv");
    EXPECT_LT(Engine::Math::Distance(f.Destination(area), first->GetTransform().Position()), 0.01f);
}

}  // namespace
