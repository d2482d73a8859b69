/*
 * Drives a KitchenArea directly through StartCooking and StopCooking, with no player or trigger
 * zones, and checks cooking times, a full output and an interrupted item. The fixture builds the
 * storages, timer, popup and two food points under one object, hands them to the kitchen, and
 * restores the raw and cooked counts last. Each test then steps the world and watches the live
 * stacks. The first two also compare the saved area entry, which lives in the same StorageService
 * the kitchen writes to.
 */
#include "../CafeTestSupport.h"

#include "engine/core/Time.h"
#include "game/cafe/kitchen/KitchenArea.h"
#include "game/cafe/kitchen/KitchenSO.h"
#include "game/cafe/marker/Marker.h"
#include "game/config/MarkerSO.h"
#include "game/cafe/progress/ProgressHandler.h"
#include "game/cafe/storage/FoodStackStorage.h"
#include "game/cafe/view/Popup.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using Content::Scripts::Cafe::Area::KitchenArea;
using Content::Scripts::Cafe::Storage::FoodStackStorage;
using Content::Scripts::SO::EResourceType;

namespace {

class KitchenAreaTest : public ::testing::Test {
protected:
    // Returns a kitchen whose stacks already hold the given counts. The default output capacity of
    // 10 is above what the tests cook, so only a test that passes its own capacity meets a full
    // output.
    KitchenArea* Kitchen(int raw, int cooked, int outputCapacity = 10) {
        config.InputResource = &kinds.raw;
        config.OutputResource = &kinds.cooked;
        config.OutputCapacity = outputCapacity;
        config.ProcessingTime = 2.0f;
        auto* go = tw.Create("Kitchen");
        KitchenArea::Parts parts;
        parts.inputStorage = tw.Create("Input", &go->GetTransform())->AddComponent<FoodStackStorage>();
        parts.outputStorage = tw.Create("Output", &go->GetTransform())->AddComponent<FoodStackStorage>();
        parts.inputStorage->Construct(storage, nullptr, &kinds.templates);
        parts.outputStorage->Construct(storage, nullptr, &kinds.templates);
        parts.progressHandler =
            tw.Create("Timer", &go->GetTransform())->AddComponent<Content::Scripts::Cafe::Progress::ProgressHandler>();
        parts.progressPopup = popup = tw.Create("Popup", &go->GetTransform())
                                          ->AddComponent<Content::Scripts::Cafe::View::Popup>(
                                              Content::Scripts::Cafe::View::Popup::Settings{});
        parts.preparingFoodPoint = &tw.Create("Preparing", &go->GetTransform())->GetTransform();
        parts.processingFoodPoint = &tw.Create("Processing", &go->GetTransform())->GetTransform();
        preparing = parts.preparingFoodPoint;
        processing = parts.processingFoodPoint;
        auto* kitchen = go->AddComponent<KitchenArea>();
        kitchen->SetKitchenData(&config, parts);
        // This ID, the one passed to Init and the key in Saved() must stay equal, or the
        // assertions would read a different save entry.
        markerConfig.SaveID = "Kitchen1";
        auto* marker = tw.Create("Marker", &go->GetTransform())->AddComponent<Content::Scripts::Cafe::Markers::Marker>();
        marker->SetData(&markerConfig, nullptr, nullptr);
        kitchen->SetData(marker, nullptr);
        kitchen->Construct(*storage);
        // Init comes after the stacks, parts, marker and storage service are in place, because
        // restoring fills the stacks with raw and cooked items.
        kitchen->Init({"Kitchen1", true, raw, cooked, 0});
        return kitchen;
    }
    Content::Scripts::Save::SavesDataObject::AreaSaveDatass::AreaData& Saved() {
        return storage->SavesDataObject().AreaDatas().GetData("Kitchen1");
    }

    CafeTest::Kinds kinds;
    TestSupport::TestWorld tw;
    // Declared after tw because its initializer needs the world, and members are built in
    // declaration order.
    Content::Scripts::Storage::StorageService* storage = CafeTest::MakeStorageService(tw.World());
    Content::Scripts::SO::KitchenSO config;
    Content::Scripts::SO::MarkerSO markerConfig;
    // This pointer and the two below are null until Kitchen() fills them in; the objects belong to
    // the test world.
    Content::Scripts::Cafe::View::Popup* popup = nullptr;
    Engine::Transform* preparing = nullptr;
    Engine::Transform* processing = nullptr;
};

TEST_F(KitchenAreaTest, ThreeRawItemsCookEveryTwoSecondsAndMoveHalfWay) {
    KitchenArea* kitchen = Kitchen(3, 0);
    EXPECT_EQ(kitchen->InputStorage()->Count(), 3);
    EXPECT_EQ(Saved().InputResources, 0);  // restoring does not save
    const double start = Engine::Time::TimeSinceStart();
    kitchen->StartCooking();
    std::vector<double> cooked, moved;
    int lastOut = 0;
    bool wasMoved = false;
    // At 60 steps a second this is eight seconds, two more than three cycles of 2 s need, so the
    // checks after the loop see an idle kitchen.
    for (int i = 0; i < 60 * 8; ++i) {
        tw.Step();
        const double t = Engine::Time::TimeSinceStart() - start;
        if (kitchen->OutputStorage()->Count() != lastOut) cooked.push_back(t), lastOut = kitchen->OutputStorage()->Count();
        // Records only the change from false to true. The flag stays set for many frames, so
        // without wasMoved every one of them would be recorded.
        if (kitchen->IsFinishedFirstStep() && !wasMoved) moved.push_back(t);
        wasMoved = kitchen->IsFinishedFirstStep();
    }
    ASSERT_EQ(cooked.size(), 3u);
    ASSERT_EQ(moved.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // Items finish at 2, 4 and 6 s and move at 1, 3 and 5 s, the middle of each cycle. The
        // tolerance allows for events landing on whole frames.
        EXPECT_NEAR(cooked[i], 2.0 * (i + 1), 0.05) << i;
        EXPECT_NEAR(moved[i], 2.0 * i + 1.0, 0.05) << i;
    }
    EXPECT_FALSE(kitchen->ProcessingStarted());
    EXPECT_FALSE(popup->IsShown());
    EXPECT_EQ(Saved().InputResources, 0);
    EXPECT_EQ(Saved().OutputResources, 3);
}

TEST_F(KitchenAreaTest, AFullOutputPausesAndRoomResumesWithinAQuarterSecond) {
    KitchenArea* kitchen = Kitchen(3, 0, 1);
    kitchen->StartCooking();
    // Longer than two full cycles, so a kitchen that ignored the capacity of 1 would have cooked a
    // second item by now.
    tw.StepSeconds(4.5);
    EXPECT_EQ(kitchen->OutputStorage()->Count(), 1);
    EXPECT_FALSE(kitchen->ProcessingStarted());
    // The cycle that would start the second item stopped before taking it: nothing is lost.
    EXPECT_EQ(kitchen->InputStorage()->Count(), 2);
    EXPECT_EQ(kitchen->CurrentProcessingResource(), nullptr);
    EXPECT_EQ(Saved().InputResources, 2);
    EXPECT_EQ(Saved().OutputResources, 1);

    // Removing the food frees a place in the stack but leaves the object alive, so the test
    // destroys it.
    auto* taken = kitchen->OutputStorage()->RemovePreviousFood();
    tw.World().Destroy(&taken->GetGameObject());
    // A quarter second plus about one frame.
    tw.StepSeconds(0.27);
    EXPECT_TRUE(kitchen->ProcessingStarted());
}

TEST_F(KitchenAreaTest, LeavingHalfWayKeepsTheItemAndReturningRestartsTheTimer) {
    KitchenArea* kitchen = Kitchen(1, 0);
    kitchen->StartCooking();
    // Past the move at 1.0 s and short of the end at 2.0 s, so the item sits at the processing
    // point.
    tw.StepSeconds(1.5);
    auto* item = kitchen->CurrentProcessingResource();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetTransform().Parent(), processing);
    kitchen->StopCooking();
    // Had the timer kept running it would have reached 2.5 s, and the item would be in the output.
    tw.StepSeconds(1.0);
    EXPECT_EQ(kitchen->CurrentProcessingResource(), item);
    EXPECT_EQ(kitchen->OutputStorage()->Count(), 0);
    kitchen->StartCooking();
    // A timer resumed from 1.5 s would finish after 0.5 s. An empty output at 1.9 s and a cooked
    // item at 2.1 s show that it began from zero.
    tw.StepSeconds(1.9);
    EXPECT_EQ(kitchen->OutputStorage()->Count(), 0);  // a full cycle from 0 again
    tw.StepSeconds(0.2);
    EXPECT_EQ(kitchen->OutputStorage()->Count(), 1);
}

}  // namespace
