// The guided tasks in the shipped cafe: what each kind of step points at and waits for, when the
// camera goes over to the target, and what the save keeps.

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "game/cafe/dining/DiningArea.h"
#include "game/cafe/dining/SittingPlace.h"
#include "game/cafe/visitors/Visitor.h"
#include "game/cafe/visitors/VisitorFactory.h"
#include "game/cafe/visitors/VisitorsService.h"
#include "game/cafe/fridge/Refrigerator.h"
#include "game/cafe/pier/Pier.h"
#include "game/cafe/tasks/GuidedTasksSO.h"
#include "game/cafe/tasks/TasksArrow.h"
#include "game/cafe/tasks/TasksPrefabs.h"
#include "game/cafe/tasks/TasksSequence.h"
#include "game/config/AssetDatabase.h"
#include "game/items/GridCurrencyStorage.h"
#include "support/ShippedGameTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace Content::Scripts;
using Cafe::Tasks::TaskStep;
using Cafe::Tasks::TaskStepType;
using Cafe::Tasks::TaskWaitType;
using SO::EResourceType;

// Builds a step that waits for a condition; the caller adds what that condition needs, such as the
// marker of a purchase. The id is what the save stores, the name is what the log prints.
TaskStep Step(const std::string& id, TaskWaitType wait, float delay = 0.0f, bool cutscene = false) {
    TaskStep s;
    s.Name = "Step " + id;
    s.Id = id;
    s.WaitType = wait;
    s.DelayBeforeTask = delay;
    s.useCutscene = cutscene;
    return s;
}
// A step that completes by itself once its delay is over; its wait type plays no part. Placed
// behind the step under test with a long delay, such as 30 s, it holds the list there so that the
// saved id can be read.
TaskStep Action(const std::string& id, float delay = 0.0f) {
    TaskStep s = Step(id, TaskWaitType::MarkerPurchase, delay);
    s.StepType = TaskStepType::MakeAction;
    return s;
}

class GuidedTasksTest : public TestSupport::ShippedCafeTest {
protected:
    // Seconds between StartTasks and the first step. UseSteps hands it to the service, and the
    // tests add it to their waits.
    static constexpr float StartDelay = 1.0f;

    // Each test installs its own steps and then calls StartTasks itself.
    bool HoldGuidedTasks() const override { return true; }

    // The service runs these steps instead of the shipped ones, with the shipped arrow and camera.
    void UseSteps(std::vector<TaskStep> steps, int firstPrioritySeaIndex = 1) {
        const SO::GuidedTasksSO& shipped = setup->Assets().Load<SO::GuidedTasksSO>("GuidedTasks");
        sequence.CutsceneConfig = shipped.Sequence->CutsceneConfig;
        // The steps come by value, so a test may pass sequence.Tasks itself: the copy is made
        // before this assignment.
        sequence.Tasks = std::move(steps);
        Services::Caffe::TasksService::Parts parts;
        parts.startDelay = StartDelay;
        parts.tasksTemplate = Cafe::Tasks::TasksPrefabs::SequencePrefab(sequence);
        parts.tasksArrowTemplate = Cafe::Tasks::TasksPrefabs::ArrowPrefab(shipped);
        parts.taskCameraTemplate = Cafe::Tasks::TasksPrefabs::TaskCameraPrefab();
        parts.transitionRamp = ramp;
        // The level whose opening goes ahead of the list. The default 1 is the second level, as
        // indices start at 0.
        parts.firstPriorityTask.EnterSeaCondition.seaIndex = firstPrioritySeaIndex;
        tasks->SetData(std::move(parts));
    }
    const SO::MarkerSO* MarkerConfig(const std::string& name) { return &setup->Assets().Load<SO::MarkerSO>(name); }
    // The task camera is recognised by its priority. Having no camera counts as not shown.
    bool TaskCameraShown() const {
        Engine::VirtualCamera* camera = tasks->TaskCamera();
        return camera && camera->Priority() == Services::Caffe::TasksService::ShownPriority;
    }
    // The holder is what gets switched on and off, so its flag tells whether the arrow can be
    // seen.
    bool ArrowShown() const {
        Cafe::Tasks::TasksArrow* arrow = tasks->Arrow();
        return arrow && arrow->Holder() && arrow->Holder()->ActiveSelf();
    }
    // The lines the guided tasks wrote: completions and waits.
    static int TaskLines(const Engine::LogCapture& log) {
        // Either phrase counts, so a result of 0 means that no step has completed or begun to
        // wait.
        return static_cast<int>(std::count_if(log.Lines().begin(), log.Lines().end(), [](const Engine::LogLine& l) {
            return l.text.find(" is completed") != std::string::npos || l.text.find(" waiting for complete") != std::string::npos;
        }));
    }

    // A member and not a local, because tests come back to it after UseSteps for the camera times
    // and for the same list of steps.
    SO::TasksSequenceSO sequence;
};

TEST_F(GuidedTasksTest, AFinishedSequenceSaysSoOnceAfterTheStartDelayAndDoesNothingElse) {
    TaskStep buy = Step("plants", TaskWaitType::MarkerPurchase);
    buy.PurchaseCondition.Marker = MarkerConfig("markers/Plants");
    UseSteps({buy});
    // This id marks a finished list, so the purchase step above must not run although it is in the
    // list.
    Save().TasksData.currentStepID = std::string(TaskStep::EmptyId);
    Engine::LogCapture log;
    tasks->StartTasks();
    // StartTasks only begins the countdown: 0.1 s before its end the log must still be without
    // task lines.
    tw.StepSeconds(StartDelay - 0.1);
    EXPECT_EQ(TaskLines(log), 0);
    tw.StepSeconds(5.0);
    EXPECT_EQ(log.Count("[Step: -1] is completed"), 1);
    // One task line in total, the one just counted, proves that the purchase step neither waited
    // nor completed.
    EXPECT_EQ(TaskLines(log), 1);
    EXPECT_FALSE(ArrowShown());
    EXPECT_FALSE(TaskCameraShown());
    EXPECT_EQ(player->targetIndicator.Target(), nullptr);
    EXPECT_EQ(SavedStep(), TaskStep::EmptyId);
}

TEST_F(GuidedTasksTest, AnActionStepCompletesRightAfterItsDelayWithoutPointingOrCamera) {
    TaskStep buy = Step("plants", TaskWaitType::MarkerPurchase);
    buy.PurchaseCondition.Marker = MarkerConfig("markers/Plants");
    UseSteps({Action("hello", 0.5f), buy});
    Engine::LogCapture log;
    tasks->StartTasks();
    bool pointed = false, moved = false;
    // Until just before the action's delay is over nothing has happened.
    for (int frame = 0; frame < static_cast<int>((StartDelay + 0.5f) * 60.0f) - 1; ++frame) {
        // The loop makes (1 + 0.5) * 60 - 1 = 89 steps, one short of the 90 frames the two delays
        // take.
        tw.Step();
        // Gathered frame by frame, since an arrow shown for a moment would be gone by the time of
        // a single check at the end.
        pointed = pointed || ArrowShown() || player->targetIndicator.Target();
        moved = moved || TaskCameraShown();
    }
    EXPECT_EQ(SavedStep(), "");
    tw.StepSeconds(0.1);
    // On completion the save receives the id of the step to do next, not of the one just done.
    EXPECT_EQ(SavedStep(), "plants");
    EXPECT_FALSE(pointed);
    EXPECT_FALSE(moved);
    EXPECT_TRUE(log.Contains("[<color=red>0</color>] [MakeAction] [<i><color=yellow>Step hello</color></i>] is completed"));
    EXPECT_EQ(log.Count("1 | 2"), 1);
    // The next step points at the offered marker.
    tw.StepSeconds(0.2);
    EXPECT_TRUE(ArrowShown());
    // The step names a marker config, and the arrow has found the marker of the area that belongs
    // to it.
    EXPECT_EQ(tasks->Arrow()->Target(), &Area("Plants")->BuyMarker()->GetTransform());
    EXPECT_EQ(tasks->TaskProcessingType(), Services::Caffe::TasksService::ProcessingType::WaitingForComplete);
}

// Which steps swing the camera over to their target: money, the fridge and the reception always;
// the others only when the step asks for it.
struct CameraCase {
    TaskWaitType wait;
    // Left off for money, the fridge and the reception, so that their camera visit cannot come
    // from the flag.
    bool useCutscene;
    bool moves;
};

class StepCameraTest : public GuidedTasksTest, public ::testing::WithParamInterface<CameraCase> {};

TEST_P(StepCameraTest, TheCameraVisitsTheTargetAsTheStepSays) {
    const CameraCase c = GetParam();
    TaskStep step = Step("step", c.wait, 0.0f, c.useCutscene);
    // Prepares what a step needs before it can point at something: a purchase its marker, money a
    // pile that is not empty, a delivery a full table. The other kinds find their target in the
    // cafe as it is.
    switch (c.wait) {
        case TaskWaitType::MarkerPurchase: step.PurchaseCondition.Marker = MarkerConfig("markers/Plants"); break;
        case TaskWaitType::GrabMoney: {
            auto* dining = dynamic_cast<Cafe::Area::DiningArea*>(Area("Dining1"));
            ASSERT_NE(dining, nullptr);
            dining->CurrencyStorage()->Add(25);
            break;
        }
        case TaskWaitType::DeliverFood: {
            // The first table full, as the reception leaves it (the step waits for a seat to free).
            auto* dining = dynamic_cast<Cafe::Area::DiningArea*>(Area("Dining1"));
            ASSERT_NE(dining, nullptr);
            // Visitors are spawned and seated by hand, which spares the test the wait for the
            // reception.
            auto* visitors = tw.World().FindObjectOfType<Cafe::Visitors::VisitorsService>();
            ASSERT_NE(visitors, nullptr);
            for (const auto& place : dining->Places()) {
                Cafe::Visitors::Visitor* visitor = visitors->Factory()->SpawnVisitor();
                ASSERT_TRUE(visitor && place);
                // Both sides are told: the visitor gets its sitting point, then the place gets its
                // visitor.
                visitor->SitAt(*place->SittingPoint());
                place->Init(*visitor);
            }
            // Checks the preparation, since a table with a free seat would be another situation
            // than the one meant here.
            ASSERT_FALSE(dining->HasEmptySpace());
            break;
        }
        default: break;
    }
    UseSteps({step, Action("after")});
    tasks->StartTasks();
    bool pointed = false, moved = false;
    // Ends as soon as both have been seen. Where no camera visit is expected the loop runs its
    // full 1200 frames, 20 s, so a late visit would still be noticed.
    for (int frame = 0; frame < 60 * 20 && !(pointed && moved); ++frame) {
        tw.Step();
        pointed = pointed || ArrowShown();
        moved = moved || TaskCameraShown();
    }
    EXPECT_TRUE(pointed) << "the step never pointed at its target";
    EXPECT_EQ(moved, c.moves);
    if (moved) {
        // The camera comes back by itself after the visit.
        const Cafe::Tasks::CutsceneSettings& cut = sequence.CutsceneConfig;
        // The visit has already begun when the loop ends, so its full length and 0.1 s more cover
        // the way back.
        tw.StepSeconds(cut.TotalTime() + 0.1);
        EXPECT_FALSE(TaskCameraShown());
        // The shown priority is one value that passes between the two cameras; here the main
        // camera has it again.
        EXPECT_EQ(cameras->MainVirtualCamera()->Priority(), Services::Caffe::TasksService::ShownPriority);
    }
}

// The first three rows expect a visit with the flag off. The other four kinds appear twice, with
// the flag off and on, and there the visit follows the flag.
INSTANTIATE_TEST_SUITE_P(EveryWaitType, StepCameraTest,
                         ::testing::Values(CameraCase{TaskWaitType::GrabMoney, false, true},
                                           CameraCase{TaskWaitType::FillRef, false, true},
                                           CameraCase{TaskWaitType::Reception, false, true},
                                           CameraCase{TaskWaitType::CookFood, false, false},
                                           CameraCase{TaskWaitType::CookFood, true, true},
                                           CameraCase{TaskWaitType::DeliverFood, false, false},
                                           CameraCase{TaskWaitType::DeliverFood, true, true},
                                           CameraCase{TaskWaitType::MarkerPurchase, false, false},
                                           CameraCase{TaskWaitType::MarkerPurchase, true, true},
                                           CameraCase{TaskWaitType::EnterToSea, false, false},
                                           CameraCase{TaskWaitType::EnterToSea, true, true}));

// The stock found at the start must not fulfil the step: with 10 fish it keeps waiting, and the
// next one added completes it.
TEST_F(GuidedTasksTest, FillingAFridgeThatHoldsTenNeedsAnEleventhFish) {
    // A copy of the saved record, so the changes count only once SetData has written it back; the
    // reload then builds the cafe from it.
    auto entry = Save().AreaDatas().GetData("Refrigerator");
    entry.SetPurchased(true);
    entry.InputResources = 10;
    Save().AreaDatas().SetData(entry);
    ReloadCafe();
    // Looked up after the reload, because this is the fridge that was built from the changed save.
    auto* fridge = dynamic_cast<Cafe::Area::Refrigerator*>(Area("Refrigerator"));
    ASSERT_NE(fridge, nullptr);
    ASSERT_EQ(fridge->StoredAmount(), 10);
    UseSteps({Step("fill", TaskWaitType::FillRef), Action("after", 30.0f)});
    tasks->StartTasks();
    tw.StepSeconds(StartDelay + 2.0);
    EXPECT_EQ(tasks->Arrow()->Target(), fridge->TutorialTarget());
    EXPECT_EQ(SavedStep(), "");
    // Exactly one raw fish is given and converted by a direct call, without walking the player
    // there, so the stock goes from 10 to 11.
    Save().Resources().SetAmount(EResourceType::RawFish, 1);
    fridge->ConvertCurrencyToResource();
    ASSERT_EQ(fridge->StoredAmount(), 11);
    tw.Step(2);
    EXPECT_EQ(SavedStep(), "after");
    EXPECT_FALSE(ArrowShown());
}

TEST_F(GuidedTasksTest, AnAreaThatIsAlreadyBoughtCompletesItsPurchaseStepAtOnce) {
    // The first grill is free and opens by itself: its marker is never offered.
    TaskStep grill = Step("grill", TaskWaitType::MarkerPurchase);
    grill.PurchaseCondition.Marker = MarkerConfig("markers/Kitchen1");
    // A step that insisted on watching this purchase happen would hold up the list for good,
    // because the area is already owned.
    ASSERT_TRUE(Area("Kitchen1")->IsPurchased());
    UseSteps({grill, Action("after", 30.0f)});
    tasks->StartTasks();
    tw.StepSeconds(StartDelay + 0.1);
    EXPECT_EQ(SavedStep(), "after");
}

// The save has to move on before the scene changes, or the player would be sent diving again on
// return. Entering the pier therefore stores the next id, while the completion line of the step is
// left out.
TEST_F(GuidedTasksTest, AFulfilledDiveStepSavesTheNextStepAndTheNextCafeResumesThere) {
    UseSteps({Step("dive", TaskWaitType::EnterToSea), Action("after"), Action("last")});
    Engine::LogCapture log;
    tasks->StartTasks();
    tw.StepSeconds(StartDelay + 0.1);
    Cafe::Transition::Pier* pier = ramp->GetPier(0);
    ASSERT_NE(pier, nullptr);
    EXPECT_EQ(tasks->Arrow()->Target(), pier->TutorialTarget());
    PutPlayerAt(pier->TutorialTarget()->Position());
    // The entry may take a while after the player stands at the pier, so up to 240 frames are
    // allowed.
    ASSERT_GE(tw.StepUntil([&] { return ramp->IsEntered(); }, 60 * 4), 0);
    tw.Step();
    EXPECT_EQ(SavedStep(), "after");
    EXPECT_FALSE(log.ContainsPrefix("[<color=red>0</color>] [WaitCondition] [<i><color=yellow>Step dive</color></i>] is completed"));
    // The routine is over: nothing more happens in this scene.
    tw.StepSeconds(1.0);
    EXPECT_EQ(SavedStep(), "after");
    // Waits for the change of scene, so that the cafe below is reached after a real dive.
    ASSERT_GE(tw.StepUntil([&] { return InSea(); }, 60 * 3), 0);

    // Back in the cafe the list goes on with the following step. A dive starts its record anew, so
    // it brings back a little again: the reward panel holds the tasks as at the start.
    Save().SeaAccumulatedData().AddExperience(1);
    ReloadCafe();
    // The steps are handed in again after the reload, from the same list, so the saved id finds
    // its step in it.
    UseSteps(sequence.Tasks);
    tasks->StartTasks();
    tw.StepSeconds(StartDelay + 0.2);
    EXPECT_TRUE(log.Contains("[<color=red>1</color>] [MakeAction] [<i><color=yellow>Step after</color></i>] is completed"));
    // The log spans both visits to the cafe, so a single waiting line means that the dive step was
    // not begun a second time.
    EXPECT_EQ(log.Count("[<color=red>0</color>] [WaitCondition] [<i><color=yellow>Step dive</color></i>] waiting for complete"), 1);
    // Neither remaining action has a delay, so both finish within the 0.2 s and the end of the
    // list is saved.
    EXPECT_EQ(SavedStep(), TaskStep::EmptyId);
}

// Beating the boss of level 0 opens level 1, the index UseSteps asks about by default, and its
// pier then goes ahead of the list.
TEST_F(GuidedTasksTest, ANewlyOpenedLevelSendsThePlayerToItsPierAndTheListWaits) {
    Save().SeaData().SetBossComplete(0, true);
    ReloadCafe();
    UseSteps({Action("first"), Action("second")});
    Engine::LogCapture log;
    tasks->StartTasks();
    tw.StepSeconds(StartDelay + 0.1);
    Cafe::Transition::Pier* pier = ramp->GetPier(1);
    ASSERT_NE(pier, nullptr);
    ASSERT_TRUE(pier->IsOpen());
    EXPECT_EQ(tasks->Arrow()->Target(), pier->TutorialTarget());
    EXPECT_EQ(player->targetIndicator.Target(), pier->TutorialTarget());
    EXPECT_TRUE(TaskCameraShown());
    // Both actions have no delay and would complete at once if the list ran, so ten quiet seconds
    // show that it is held back.
    tw.StepSeconds(10.0);
    EXPECT_EQ(TaskLines(log), 0);
    EXPECT_EQ(SavedStep(), "");
    // Diving there ends the pointing and still leaves the list where it was.
    PutPlayerAt(pier->TutorialTarget()->Position());
    ASSERT_GE(tw.StepUntil([&] { return ramp->IsEntered(); }, 60 * 4), 0);
    tw.Step();
    // The dive answers the call to the new level alone: the arrow goes, but no step of the list is
    // counted as done.
    EXPECT_FALSE(ArrowShown());
    EXPECT_EQ(SavedStep(), "");
    EXPECT_EQ(TaskLines(log), 0);
}

// For index 0 the level before would be -1, and merely asking about it must not add it to the
// save.
TEST_F(GuidedTasksTest, AskingAboutTheFirstLevelFirstLeavesNoRecordOfALevelBeforeIt) {
    UseSteps({Action("first", 2.0f)}, 0);
    tasks->StartTasks();
    // This is 1.5 s after the start: past the start delay, yet before the action ends at 1 + 2 = 3
    // s. The later wait of 2 s reaches 3.5 s, when the list must be finished.
    tw.StepSeconds(StartDelay + 0.5);
    for (const auto& level : Save().SeaData().LevelList()) EXPECT_GE(level.Id(), 0);
    // The first level is no "new" level: the list runs.
    tw.StepSeconds(2.0);
    EXPECT_EQ(SavedStep(), TaskStep::EmptyId);
}

// The scale grows from MinScale at MinDistance to MaxScale at MaxDistance and stays there beyond
// it, as the case 20 units further out shows. Halfway between the distances it is halfway between
// the scales.
TEST_F(GuidedTasksTest, TheArrowGrowsWithThePlayersDistance) {
    // The 60 s delay keeps the step from finishing while the test sets the arrow's target by hand.
    UseSteps({Action("first", 60.0f)});
    tasks->StartTasks();
    // The arrow exists as soon as StartTasks returns, before any frame has run.
    Cafe::Tasks::TasksArrow* arrow = tasks->Arrow();
    ASSERT_NE(arrow, nullptr);
    const SO::GuidedTasksSO::ArrowLook& look = setup->Assets().Load<SO::GuidedTasksSO>("GuidedTasks").Arrow;
    Engine::GameObject* mark = tw.Create("Mark");
    const Engine::Vector3 at = player->GetTransform().Position();
    const std::pair<float, float> cases[] = {{look.MinDistance, look.MinScale},
                                             {look.MaxDistance + 20.0f, look.MaxScale},
                                             {(look.MinDistance + look.MaxDistance) * 0.5f, (look.MinScale + look.MaxScale) * 0.5f}};
    for (const auto& [distance, scale] : cases) {
        // Puts the distance into the message of a failed check.
        SCOPED_TRACE(distance);
        mark->GetTransform().SetPosition(at + Engine::Vector3{distance, 0.0f, 0.0f});
        // Set again for each case, because the arrow does not follow a target that moves, as the
        // end of the test shows.
        arrow->SetTarget(&mark->GetTransform());
        tw.Step();
        EXPECT_NEAR(arrow->Arrow()->GetTransform().LocalScale().x, scale, 1e-4f);
        EXPECT_EQ(arrow->GetTransform().Position(), mark->GetTransform().Position());
    }
    // Placed once: the arrow stays where the target was pointed out.
    const Engine::Vector3 placed = arrow->GetTransform().Position();
    mark->GetTransform().SetPosition(placed + Engine::Vector3{3.0f, 0.0f, 0.0f});
    tw.Step();
    EXPECT_EQ(arrow->GetTransform().Position(), placed);
    // Null is a valid target and hides the arrow by switching its holder off, without a frame in
    // between.
    arrow->SetTarget(nullptr);
    EXPECT_FALSE(arrow->Holder()->ActiveSelf());
}

}  // namespace
