// A new player in the real game, steered with the on-screen stick, is led by the guided tasks from
// the first grill to the first dive: each step is done as the arrow shows, the save keeps the next
// step after each one, and the run ends when the sea scene has loaded.

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/cafe/area/BaseArea.h"
#include "game/cafe/dining/DiningArea.h"
#include "game/cafe/items/FoodDispenser.h"
#include "game/cafe/items/InputTrigger.h"
#include "game/cafe/kitchen/KitchenArea.h"
#include "game/cafe/marker/Marker.h"
#include "game/cafe/pier/Pier.h"
#include "game/cafe/player/PlayerCaffe.h"
#include "game/cafe/reception/ReceptionArea.h"
#include "game/cafe/storage/FoodStackStorage.h"
#include "game/cafe/tasks/GuidedTasksSO.h"
#include "game/cafe/tasks/TasksArrow.h"
#include "game/cafe/tasks/TasksService.h"
#include "game/config/AssetDatabase.h"
#include "game/config/MarkerSO.h"
#include "game/frame/save/SavesDataObject.h"
#include "game/items/GridCurrencyStorage.h"
#include "support/ShippedGameTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Content::Scripts;
using SO::EResourceType;
using Engine::Vector3;

class GuidedPlayRun : public TestSupport::ShippedCafeTest {
protected:
    // Walked there, and still standing within reach once the stick is let go.
    bool WalkAndStopAt(const Vector3& target, float reach = 0.35f) {
        return WalkTo(target, reach) && FlatDistanceTo(target) <= reach + 0.05f;
    }
    // Stands still until the guided tasks have moved past `id`.
    bool WaitPast(const std::string& id, int frameLimit) {
        return tw.StepUntil([&] { return SavedStep() != id; }, frameLimit) >= 0;
    }
    std::string Step(size_t i) { return steps->Tasks.at(i).Id; }
    bool Pointing(const Engine::Transform* at) { return tasks->Arrow() && tasks->Arrow()->Target() == at; }

    const SO::TasksSequenceSO* steps = nullptr;
};

TEST_F(GuidedPlayRun, ANewPlayerIsLedFromTheGrillToTheFirstDive) {
    steps = setup->Assets().Load<SO::GuidedTasksSO>("GuidedTasks").Sequence.asset;
    ASSERT_GE(steps->Tasks.size(), 7u);
    auto* kitchen = Area<Cafe::Area::KitchenArea>("Kitchen1");
    auto* reception = Area<Cafe::Area::ReceptionArea>("Reception");
    auto* dining = Area<Cafe::Area::DiningArea>("Dining1");
    auto* corner = Area<Cafe::Area::DiningArea>("Dining2");
    ASSERT_TRUE(kitchen && reception && dining && corner);
    Engine::Transform* pickUp = nullptr;
    for (auto* d : tw.World().FindObjectsOfType<Cafe::Items::FoodDispenser>())
        if (d->GetTransform().IsChildOf(kitchen->GetTransform())) pickUp = &d->GetTransform();
    ASSERT_NE(pickUp, nullptr);
    ASSERT_EQ(SavedStep(), "");

    // The cafe started its guided tasks when it found no dive rewards to settle (a new player).
    ASSERT_NE(tasks->CurrentTasks(), nullptr);

    // 1. The grill is free and already open: that step is done at once.
    ASSERT_TRUE(WaitPast("", 60 * 3));
    EXPECT_EQ(SavedStep(), Step(1));

    // 2. Cook: the arrow shows the grill's input, then the cooking spot, then the counter.
    tw.StepSeconds(0.6);
    EXPECT_TRUE(Pointing(&kitchen->InputStorage()->GetTransform()));
    ASSERT_TRUE(WalkAndStopAt(kitchen->CookingPoint()->Position()));
    EXPECT_TRUE(Pointing(kitchen->CookingPoint()) || kitchen->OutputStorage()->Count() > 0);
    ASSERT_GE(tw.StepUntil([&] { return kitchen->OutputStorage()->Count() >= 5 ||
                                        (Save().Resources().GetAmount(EResourceType::RawFish) == 0 &&
                                         !kitchen->ProcessingStarted() && kitchen->InputStorage()->Count() == 0); },
                           60 * 60),
              0);
    EXPECT_TRUE(Pointing(&kitchen->OutputStorage()->GetTransform()));
    ASSERT_TRUE(WalkAndStopAt(pickUp->Position()));
    ASSERT_TRUE(WaitPast(Step(1), 60 * 5));
    EXPECT_EQ(SavedStep(), Step(2));
    EXPECT_GT(player->Storage()->Count(), 0);

    // 3. Seat the first guests: standing at the reception fills the first table.
    ASSERT_GE(tw.StepUntil([&] { return Pointing(reception->TutorTarget()); }, 60 * 30), 0);
    ASSERT_TRUE(WalkAndStopAt(reception->Trigger()->GetTransform().Position(), 0.3f));
    ASSERT_TRUE(WaitPast(Step(2), 60 * 40));
    EXPECT_EQ(SavedStep(), Step(3));
    EXPECT_FALSE(dining->HasEmptySpace());

    // 4. Serve the table until a guest has eaten and gone; cook again when the arms are empty.
    ASSERT_TRUE(WalkAndStopAt(dining->GetTransform().Position() + Vector3{0.0f, 0.0f, -1.1f}, 0.3f));
    for (int round = 0; round < 3 && SavedStep() == Step(3); ++round) {
        if (tw.StepUntil([&] { return SavedStep() != Step(3) || player->Storage()->Count() == 0; }, 60 * 40) < 0) break;
        if (SavedStep() != Step(3)) break;
        if (tw.StepUntil([&] { return SavedStep() != Step(3); }, 60 * 3) >= 0) break;
        ASSERT_GT(Save().Resources().GetAmount(EResourceType::RawFish) + kitchen->OutputStorage()->Count(), 0)
            << "out of fish before the table was served";
        ASSERT_TRUE(WalkAndStopAt(kitchen->CookingPoint()->Position()));
        tw.StepUntil([&] { return Save().Resources().GetAmount(EResourceType::RawFish) == 0 && !kitchen->ProcessingStarted(); },
                     60 * 40);
        ASSERT_TRUE(WalkAndStopAt(pickUp->Position()));
        tw.StepUntil([&] { return kitchen->OutputStorage()->Count() == 0; }, 60 * 5);
        ASSERT_TRUE(WalkAndStopAt(dining->GetTransform().Position() + Vector3{0.0f, 0.0f, -1.1f}, 0.3f));
    }
    ASSERT_TRUE(WaitPast(Step(3), 60 * 40));
    EXPECT_EQ(SavedStep(), Step(4));

    // 5. Grab the money the guest left on the table.
    ASSERT_GE(tw.StepUntil([&] { return Pointing(dining->CurrencyStorage()->TutorialTarget()); }, 60 * 5), 0);
    ASSERT_TRUE(WalkAndStopAt(dining->CurrencyStorage()->GetTransform().Position(), 0.2f));
    ASSERT_TRUE(WaitPast(Step(4), 60 * 10));
    EXPECT_EQ(SavedStep(), Step(5));

    // 6. Buy the corner tables: short of money, the player first picks up what lies around.
    ASSERT_GE(tw.StepUntil([&] { return Pointing(&corner->BuyMarker()->GetTransform()); }, 60 * 10), 0);
    for (auto* pile : tw.World().FindObjectsOfType<Cafe::Currency::GridCurrencyStorage>()) {
        if (Save().Resources().GetAmount(EResourceType::Money) >= corner->BuyMarker()->RequiredAmount()) break;
        if (pile->StoredAmount() <= 0) continue;
        WalkAndStopAt(pile->GetTransform().Position(), 0.3f);
        tw.StepSeconds(1.5);
    }
    ASSERT_GE(Save().Resources().GetAmount(EResourceType::Money), corner->BuyMarker()->RequiredAmount());
    ASSERT_TRUE(WalkAndStopAt(corner->BuyMarker()->GetTransform().Position(), 0.4f));
    ASSERT_TRUE(WaitPast(Step(5), 60 * 15));
    EXPECT_TRUE(corner->IsPurchased());
    EXPECT_EQ(SavedStep(), Step(6));

    // 7. Down the walkway to the first pier and stand there until it fills.
    Cafe::Transition::Pier* pier = ramp->GetPier(0);
    ASSERT_NE(pier, nullptr);
    ASSERT_GE(tw.StepUntil([&] { return Pointing(pier->TutorialTarget()); }, 60 * 5), 0);
    const Vector3 head = ramp->GetTransform().Position();
    const Vector3 spot = pier->TutorialTarget()->Position();
    // Round the new tables and along the right-hand railing, clear of the kitchens.
    for (const Vector3& way : {Vector3{8.0f, 0.0f, -13.5f}, Vector3{11.0f, 0.0f, -13.5f}, Vector3{11.0f, 0.0f, 12.5f},
                               head + Vector3{0.0f, 0.0f, -1.5f}})
        ASSERT_TRUE(WalkAndStopAt(way, 0.4f)) << "stuck at " << player->GetTransform().Position().x << ", "
                                       << player->GetTransform().Position().z;
    ASSERT_TRUE(WalkAndStopAt({head.x, 0.0f, spot.z}, 0.3f));
    ASSERT_TRUE(WalkAndStopAt(spot, 0.3f));
    ASSERT_GE(tw.StepUntil([&] { return ramp->IsEntered(); }, 60 * 4), 0);
    tw.Step();
    // The dive has begun: the next cafe goes on with the step after the dive.
    EXPECT_EQ(SavedStep(), Step(7));
    EXPECT_FALSE(Save().SeaData().IsFirstDive(0));
    ASSERT_GE(tw.StepUntil([&] { return tw.World().ActiveSceneName() == setup->GameData().SeaSceneName(); }, 60 * 4), 0);
    EXPECT_EQ(SavedStep(), Step(7));
}

}  // namespace
