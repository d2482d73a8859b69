// The dive's level: the depth bar's fraction, the boss room's join and finish, the chosen level
// and its water colour, on small fixture levels stepped with a fixed delta.

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "game/cafe/items/InputTrigger.h"
#include "game/frame/boot/AssetFactoryService.h"
#include "game/frame/boot/LevelSelectorService.h"
#include "game/sea/boss/Boss.h"
#include "game/sea/level/SeaLayers.h"
#include "game/sea/level/SeaLevel.h"
#include "game/sea/level/SeaLevelProgress.h"
#include "game/sea/level/SeaLevelService.h"
#include "game/sea/level/UiDepthProgressView.h"
#include "game/sea/player/PlayerSea.h"
#include "game/sea/player/PlayerSeaStateMachine.h"
#include "game/sea/player/states/PlayerActionBossFight.h"
#include "game/sea/player/states/PlayerActionMove.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using namespace Content::Scripts;
using Cafe::Items::InputTrigger;
using Sea::Level::SeaLevel;
using Sea::Level::SeaLevelProgress;
using Sea::Level::SeaLevelService;
using Sea::Level::UiDepthProgressView;
using Engine::Vector3;

// The bar's parts by the paths the view looks for.
Engine::UiLayout DepthLayout() {
    using N = Engine::UiLayoutNode;
    Engine::UiLayout layout;
    N track = N::Named("Track").Sized({6.0f, 400.0f});
    // The layout has a single CaveMark, while the tests below get two, one or no marks: their
    // number follows the level's caves, not the layout.
    track.Add(N::Named("CaveMark").Sized({20.0f, 20.0f}).WithImage({}));
    track.Add(N::Named("Diver").Sized({20.0f, 20.0f}).WithImage({}));
    N bar = N::Named("DepthBar").Sized({30.0f, 440.0f});
    // The track is moved into the bar and the bar into the layout, so each must have its children
    // before it is handed on.
    bar.Add(std::move(track));
    layout.nodes.push_back(std::move(bar));
    return layout;
}

// One row of the table: the height asked about, the heights of the level's top and bottom, and the
// fraction of the way down that should come back. The name is printed when the row fails.
struct DepthCase {
    const char* name;
    float y, startY, finishY, expected;
};

TEST(SeaLevelDepth, TheFractionUsesTheHeightOnlyAndStaysWithinTheBar) {
    // The fraction is (y - startY) / (finishY - startY), held between 0 and 1. A quarter down:
    // (-12 + 2) / (-42 + 2) = -10 / -40 = 0.25. Level ends at the same height would divide by zero
    // and must give 0 instead. With the bottom above the top, 5 / 10 = 0.5, so the sign of the
    // span must not be assumed.
    const DepthCase cases[] = {
        {"at the top", -2.0f, -2.0f, -42.0f, 0.0f},
        {"a quarter down", -12.0f, -2.0f, -42.0f, 0.25f},
        {"at the bottom", -42.0f, -2.0f, -42.0f, 1.0f},
        {"above the top", 3.0f, -2.0f, -42.0f, 0.0f},
        {"below the bottom", -60.0f, -2.0f, -42.0f, 1.0f},
        {"top and bottom level with each other", -20.0f, -5.0f, -5.0f, 0.0f},
        {"bottom above the top", 5.0f, 0.0f, 10.0f, 0.5f},
    };
    for (const DepthCase& c : cases)
        EXPECT_FLOAT_EQ(SeaLevelProgress::DepthFraction(c.y, c.startY, c.finishY), c.expected) << c.name;
}

// Drives SeaLevelProgress against a real view, with no level or service around it. Points are
// plain objects in the test world, and the progress is handed the addresses of their transforms,
// so the world has to outlive it.
class DepthBarTest : public ::testing::Test {
protected:
    Engine::GameObject* PointAt(const Vector3& at) {
        Engine::GameObject* go = tw.Create("Point");
        go->GetTransform().SetPosition(at);
        return go;
    }
    // Gives -1 for a missing mark, a height no mark on the bar can have, so the comparison fails
    // instead of the test crashing.
    static float Height(const Engine::RectTransform* mark) { return mark ? mark->anchorMin.y : -1.0f; }

    // Declared first because the view and the diver below are created in it by their own
    // initialisers.
    TestSupport::TestWorld tw;
    UiDepthProgressView* view = tw.Create("Depth")->AddComponent<UiDepthProgressView>(DepthLayout());
    Engine::GameObject* diver = PointAt({0.0f, -2.0f, 0.0f});
};

// Caves and the diver far off to the side and in front still read by their height alone.
TEST_F(DepthBarTest, CaveMarksAndTheDiverSitAtTheirDepthWhateverTheirSidewaysPlace) {
    EXPECT_FALSE(view->IsShown());  // until the level places its marks
    // The level runs from y 0 to y -40, so the caves at -10 and -30 lie at 0.25 and 0.75 of the
    // depth.
    SeaLevelProgress progress(&PointAt({0.0f, 0.0f, 0.0f})->GetTransform(),
                              {&PointAt({-30.0f, -10.0f, 8.0f})->GetTransform(), &PointAt({25.0f, -30.0f, -4.0f})->GetTransform()},
                              &PointAt({5.0f, -40.0f, 3.0f})->GetTransform(), view, diver);
    progress.CalculateProgressBar();
    EXPECT_TRUE(progress.IsEnable());
    EXPECT_TRUE(view->IsShown());
    ASSERT_EQ(view->CaveMarkCount(), 2u);
    EXPECT_FLOAT_EQ(view->CaveValues()[0], 0.25f);
    EXPECT_FLOAT_EQ(view->CaveValues()[1], 0.75f);
    // Anchors count upwards from the bottom while values count downwards from the top, so a mark
    // stands at 1 minus its value: the cave at 0.25 sits at 0.75.
    EXPECT_FLOAT_EQ(Height(view->CaveMarks()[0]), 0.75f);
    EXPECT_FLOAT_EQ(Height(view->CaveMarks()[1]), 0.25f);

    diver->GetTransform().SetPosition({40.0f, -20.0f, 9.0f});
    // The progress is no component here, so stepping the world would not move the mark; the test
    // has to call Update itself.
    progress.Update();
    EXPECT_FLOAT_EQ(view->DiverValue(), 0.5f);
    EXPECT_FLOAT_EQ(Height(view->DiverMark()), 0.5f);

    // Hidden, the bar stands still.
    progress.EnableProgressPanel(false);
    EXPECT_FALSE(view->IsShown());
    diver->GetTransform().SetPosition({0.0f, -40.0f, 0.0f});
    progress.Update();
    EXPECT_FLOAT_EQ(view->DiverValue(), 0.5f);
    progress.EnableProgressPanel(true);
    // Showing the bar again is followed by an Update, which catches up with the move made while it
    // was hidden: -40 of -40 is 1.
    progress.Update();
    EXPECT_FLOAT_EQ(view->DiverValue(), 1.0f);
}

TEST_F(DepthBarTest, ALevelWithoutCavesHasNoMarksAndAFlatLevelShowsEverythingAtTheTop) {
    SeaLevelProgress bare(&PointAt({0.0f, 0.0f, 0.0f})->GetTransform(), {}, &PointAt({0.0f, -30.0f, 0.0f})->GetTransform(),
                          view, diver);
    bare.CalculateProgressBar();
    EXPECT_EQ(view->CaveMarkCount(), 0u);
    EXPECT_TRUE(view->CaveValues().empty());

    // Uses the same view as the level before it, so marks left over from an earlier level would
    // show up in the count. Start and finish both lie at -5, which makes the span zero; the cave
    // at -12 and the diver at -25 then read 0.
    SeaLevelProgress flat(&PointAt({0.0f, -5.0f, 0.0f})->GetTransform(), {&PointAt({3.0f, -12.0f, 0.0f})->GetTransform()},
                          &PointAt({0.0f, -5.0f, 0.0f})->GetTransform(), view, diver);
    flat.CalculateProgressBar();
    ASSERT_EQ(view->CaveMarkCount(), 1u);  // the first level's marks went
    EXPECT_FLOAT_EQ(view->CaveValues()[0], 0.0f);
    diver->GetTransform().SetPosition({0.0f, -25.0f, 0.0f});
    flat.Update();
    EXPECT_FLOAT_EQ(view->DiverValue(), 0.0f);
}

// A small level of two: a tall shaft with a boss room at its foot. The diver is a character body
// on the diver's layer, placed by hand.
class SeaLevelServiceTest : public ::testing::Test {
protected:
    // Shared by the level builder and the tests that swim to it, so moving the room moves both.
    static constexpr float RoomTriggerY = -20.0f;

    // Builds the diver and the service but stops short of InitLevel, because the level index has
    // to be chosen before the level is built. Each test sets the index if it needs one and then
    // calls InitLevel itself.
    void SetUp() override {
        tw.World().GetSystem<Engine::PhysicsSystem>();
        container.Start();
        diver = tw.Create("Diver");
        // The triggers built in Level accept only this layer; on another one the diver would swim
        // through them unnoticed.
        diver->SetLayer(Sea::SeaLayers::Player);
        diver->GetTransform().SetPosition({0.0f, -2.0f, 0.0f});
        diver->AddComponent<Engine::CharacterController>();
        auto* machine = diver->AddComponent<Sea::Player::PlayerSeaStateMachine>();
        // The two states the boss room tests move between: the fight state is entered by hand, and
        // finishing the fight must lead back to Move.
        machine->AddState(Sea::Player::EPlayerState::Move, diver->AddComponent<Sea::Player::PlayerActionMove>());
        machine->AddState(Sea::Player::EPlayerState::BossFight, diver->AddComponent<Sea::Player::PlayerActionBossFight>());
        player = diver->AddComponent<Sea::Player::PlayerSea>();
        player->SetData({machine, nullptr, nullptr});
        player->Init({});
        view = tw.Create("Depth")->AddComponent<UiDepthProgressView>(DepthLayout());
        SeaLevelService::Parts parts;
        // Index 0 is First and index 1 is Second; the names and fog colours differ so that a test
        // can tell which of them was built.
        parts.seaLevels = {Level("First", {0.1f, 0.2f, 0.3f, 1.0f}), Level("Second", {0.4f, 0.5f, 0.6f, 1.0f})};
        parts.depthView = view;
        parts.diver = diver;
        service = tw.Create("SeaLevelService")->AddComponent<SeaLevelService>();
        service->SetData(std::move(parts));
        service->Construct(factory, selector, nullptr);
    }

    // Makes a prefab whose build function fills the level's root when the level is created, long
    // after this call has returned. That is why the fog colour is captured by value: a reference
    // could outlive the colour it was given. The helpers inside build capture by reference, which
    // is fine because they are used only while build runs.
    static Engine::Prefab Level(const char* name, const Engine::Color& fog) {
        Engine::Prefab prefab;
        prefab.name = name;
        prefab.build = [fog](Engine::GameObject& root) {
            Engine::World& world = root.GetWorld();
            auto point = [&](const char* pointName, const Vector3& at) {
                Engine::GameObject* go = world.CreateGameObject(pointName, &root.GetTransform());
                // Local to the level's root, so the heights in this builder match the world
                // heights used by the tests as long as the root sits at the origin.
                go->GetTransform().SetLocalPosition(at);
                return go;
            };
            auto trigger = [&](const char* triggerName, const Vector3& at) {
                Engine::GameObject* go = point(triggerName, at);
                auto* box = go->AddComponent<Engine::BoxCollider>();
                box->SetIsTrigger(true);
                box->SetSize({20.0f, 2.0f, 6.0f});
                return go->AddComponent<InputTrigger>(box, Engine::LayerMask::Of(Sea::SeaLayers::Player));
            };
            SeaLevel::Parts parts;
            parts.FogColor = fog;
            // Start at 0 and finish at -40 give a depth of 40, so the cave at -10 reads 0.25 on
            // the bar.
            parts.StartPoint = point("Start", {0.0f, 0.0f, 0.0f});
            parts.FinishPoint = point("Finish", {0.0f, -40.0f, 0.0f});
            parts.CavePoints = {point("Cave", {8.0f, -10.0f, 0.0f})};
            // Lies above the diver's start at y -2, and no test swims up to it.
            parts.SeaTransitionTrigger = trigger("Exit", {0.0f, 2.0f, 0.0f});
            // A boss that keeps still: the room's opening and closing is the level's own.
            Sea::Boss::Boss::Parts guard;
            // Three units above the trigger, so once the diver has swum down past the trigger, the
            // gate stands between it and the shaft.
            guard.bossGate = point("Gate", {0.0f, RoomTriggerY + 3.0f, 0.0f});
            guard.activateTrigger = trigger("RoomTrigger", {0.0f, RoomTriggerY, 0.0f});
            parts.Boss = point("Boss", {0.0f, -38.0f, 0.0f})->AddComponent<Sea::Boss::Boss>();
            parts.Boss->SetData(guard);
            root.AddComponent<SeaLevel>()->SetData(parts);
        };
        return prefab;
    }

    // Places the diver at the height in one jump and then steps twice, so the triggers and the
    // depth bar can react to the new place. Nothing between the two heights is swum through, so a
    // test that wants to enter a trigger has to stop inside it.
    void SwimTo(float y) {
        diver->GetTransform().SetPosition({0.0f, y, 0.0f});
        tw.Step(2);
    }
    float DepthShown() const { return view->DiverValue(); }

    // The order matters: the factory below is built from the container and this world, so both
    // have to exist before it.
    TestSupport::TestWorld tw;
    Engine::Container container;
    Services::AssetFactoryService factory{container, tw.World()};
    Services::LevelSelectorService selector;
    Engine::GameObject* diver = nullptr;
    Sea::Player::PlayerSea* player = nullptr;
    UiDepthProgressView* view = nullptr;
    SeaLevelService* service = nullptr;
};

TEST_F(SeaLevelServiceTest, TheChosenLevelIsBuiltWithItsFogItsRoomOpenAndItsDepthBarShown) {
    selector.SetLevelIndex(1);
    service->InitLevel();
    SeaLevel* level = service->SeaLevel();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->GetGameObject().Name(), "Second");
    EXPECT_EQ(tw.World().GetSystem<Engine::RenderSettings>().fogColor, Engine::Color(0.4f, 0.5f, 0.6f, 1.0f));
    // An open room means the gate is switched off while the trigger is still on, waiting for the
    // diver.
    EXPECT_FALSE(level->Boss()->BossGate()->ActiveSelf());
    EXPECT_TRUE(level->Boss()->ActivateTrigger()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(view->IsShown());
    ASSERT_EQ(view->CaveValues().size(), 1u);
    EXPECT_FLOAT_EQ(view->CaveValues()[0], 0.25f);
    SwimTo(-10.0f);
    EXPECT_FLOAT_EQ(DepthShown(), 0.25f);

    // A second call builds nothing more.
    service->InitLevel();
    // The same pointer as before shows that the built level was kept and not replaced.
    EXPECT_EQ(service->SeaLevel(), level);
}

TEST_F(SeaLevelServiceTest, ALevelIndexBeyondTheLevelsDivesIntoTheFirstWithAnErrorLine) {
    // Only indices 0 and 1 exist. A bad index must still give a playable level, with a single
    // error line naming the index and the count.
    selector.SetLevelIndex(7);
    Engine::LogCapture log;
    service->InitLevel();
    ASSERT_NE(service->SeaLevel(), nullptr);
    EXPECT_EQ(service->SeaLevel()->GetGameObject().Name(), "First");
    EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("SeaLevelService: no sea level 7 (there are 2); diving into the first"));
}

// Swimming into the room's trigger does nothing; swimming on through it closes the room behind the
// diver once: gate up, trigger gone, depth bar hidden and still, until the fight is over.
TEST_F(SeaLevelServiceTest, TheBossRoomIsJoinedOnceOnLeavingItsTriggerAndReopensWhenTheFightEnds) {
    service->InitLevel();
    SeaLevel* level = service->SeaLevel();
    ASSERT_NE(level, nullptr);
    Engine::GameObject* gate = level->Boss()->BossGate();
    InputTrigger* trigger = level->Boss()->ActivateTrigger();

    // Stops inside the trigger. Being in it must not close the room yet, or the gate could come
    // down on a diver that has not passed.
    SwimTo(RoomTriggerY);
    EXPECT_TRUE(trigger->IsInTrigger());
    EXPECT_FALSE(service->IsBossRoomJoined());
    EXPECT_FALSE(player->IsPlayerDontDetection());
    EXPECT_FALSE(gate->ActiveSelf());
    EXPECT_TRUE(view->IsShown());

    // Six units further down is clear of the trigger, and it is this leaving that joins the room.
    SwimTo(RoomTriggerY - 6.0f);
    EXPECT_TRUE(service->IsBossRoomJoined());
    EXPECT_TRUE(gate->ActiveSelf());
    EXPECT_FALSE(trigger->GetGameObject().ActiveSelf());
    EXPECT_FALSE(view->IsShown());
    EXPECT_FALSE(service->LevelProgress()->IsEnable());
    EXPECT_TRUE(player->IsPlayerDontDetection());
    // Read after the bar was hidden. At -38 a bar that still followed the diver would read 0.95.
    const float shown = DepthShown();
    SwimTo(-38.0f);
    EXPECT_FLOAT_EQ(DepthShown(), shown);  // the bar does not follow inside the room

    // Back through where the trigger was: nothing happens again.
    SwimTo(RoomTriggerY);
    SwimTo(RoomTriggerY + 6.0f);
    EXPECT_TRUE(gate->ActiveSelf());

    // The boss in this level never acts, so the test enters the fight state itself. Without it the
    // check for Move below would not show that FinishBossFight ends the fight state.
    player->EnableBossFightState(true);  // the boss woke
    service->FinishBossFight();
    EXPECT_FALSE(gate->ActiveSelf());
    EXPECT_FALSE(player->IsPlayerDontDetection());
    EXPECT_EQ(player->StateMachine()->CurrentStateType(), Sea::Player::EPlayerState::Move);
    EXPECT_TRUE(view->IsShown());
    SwimTo(-30.0f);
    // -30 of -40 is 0.75: the bar not only shows again but follows the diver again.
    EXPECT_FLOAT_EQ(DepthShown(), 0.75f);
}

}  // namespace
