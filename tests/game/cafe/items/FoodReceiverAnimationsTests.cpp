/*
 * Checks when a counter's lid opens and closes for a player, read from the animator's "Opened"
 * flag. The fixture puts the trigger zone, the timer, the animator and the component under test on
 * one counter, and moves a player in and out by setting its position. Two things can open the lid:
 * entering with the stick at rest, or a repeating 0.2 s check that finds the player inside and at
 * rest. Leaving the zone closes it. The stick is a plain field on the fake input, so a test can
 * change it between frames.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsSystem.h"
#include "game/cafe/input/InputService.h"
#include "game/cafe/items/FoodReceiverAnimations.h"
#include "game/cafe/items/InputTrigger.h"
#include "game/cafe/progress/ProgressHandler.h"
#include "game/cafe/scene/CafeLayers.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace Content::Scripts;
using Cafe::CafeLayers;
using Cafe::Items::FoodReceiverAnimations;
using Cafe::Items::InputTrigger;
using Engine::Vector2;
using Engine::Vector3;
using TestSupport::TestWorld;

class FakeInput final : public Services::InputService {
public:
    Vector2 Axis() const override { return axis; }
    Vector2 axis{0.0f};
};

// A lid that opens on "Opened" and closes without it.
std::shared_ptr<Engine::AnimatorController> LidController() {
    // One parameter and one bare state are enough, because the tests read the flag and not the
    // pose.
    auto c = std::make_shared<Engine::AnimatorController>();
    c->name = "Lid";
    Engine::AnimatorParameterDef opened;
    opened.name = "Opened";
    opened.type = Engine::AnimatorParameterType::Bool;
    c->parameters = {opened};
    Engine::AnimatorLayer base;
    base.name = "Base";
    Engine::AnimatorState closed;
    closed.name = "Closed";
    base.states = {closed};
    c->layers = {base};
    return c;
}

// A receiving counter with its zone, its 0.2 s check timer and its lid, and a player far away.
struct LidFixture : ::testing::Test {
    TestWorld tw;
    FakeInput input;
    InputTrigger* zone = nullptr;
    Cafe::Progress::ProgressHandler* timer = nullptr;
    Engine::Animator* lid = nullptr;
    FoodReceiverAnimations* animations = nullptr;
    Engine::GameObject* player = nullptr;

    void SetUp() override {
        tw.World().GetSystem<Engine::PhysicsSystem>();
        auto* counter = tw.Create("Counter");
        auto* box = counter->AddComponent<Engine::BoxCollider>();
        box->SetIsTrigger(true);
        zone = counter->AddComponent<InputTrigger>(box, Engine::LayerMask::Of(CafeLayers::Player));
        timer = counter->AddComponent<Cafe::Progress::ProgressHandler>();
        lid = counter->AddComponent<Engine::Animator>(LidController());
        animations = counter->AddComponent<FoodReceiverAnimations>(lid, zone, timer);
        // The input has to be handed over before the first frame is stepped, since the checks read
        // the stick.
        animations->Construct(input);

        player = tw.Create("Player");
        player->SetLayer(CafeLayers::Player);
        // The centre sits 1 above the object, so Enter's y of -0.5 puts it at 0.5, close to the
        // zone's middle.
        player->AddComponent<Engine::CharacterController>()->SetCenter({0.0f, 1.0f, 0.0f});
        // The player and the counter are created at the same default place; moving the player off
        // before the first step keeps a test from starting with someone inside.
        Leave();
        tw.Step();
    }

    bool LidOpen() const { return lid->GetBool("Opened"); }
    // A failed ASSERT here ends this helper and not the calling test, so the caller's own checks
    // still run.
    void Enter() {
        player->GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
        ASSERT_GE(tw.StepUntil([&] { return zone->IsInTrigger(); }, 10), 0);
    }
    void Leave() { player->GetTransform().SetPosition({20.0f, 0.0f, 20.0f}); }
};

// One second holds five periods of 0.2 s. The frame already stepped in SetUp shifts the ends
// slightly but does not add a sixth.
TEST_F(LidFixture, CheckTimerCyclesEveryFifthOfASecondFromCreation) {
    EXPECT_TRUE(timer->IsStarted());
    EXPECT_FLOAT_EQ(timer->ProcessTime(), 0.2f);
    int cycles = 0;
    Engine::Subscription counted = timer->OnProcessingDone.Add([&] { ++cycles; });
    tw.StepSeconds(1.0);
    EXPECT_EQ(cycles, 5);
    EXPECT_TRUE(timer->IsStarted()) << "keeps repeating with nobody in the zone";
}

struct EnterCase {
    const char* name;
    Vector2 axis;
    bool opensOnEntering;
};

// LidFixture is already a test class, so the parameter comes in through WithParamInterface rather
// than TestWithParam.
class LidOnEntering : public LidFixture, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(LidOnEntering, OpensOnlyForAPlayerAtRest) {
    const EnterCase& c = GetParam();
    input.axis = c.axis;
    Enter();
    // Checked right after entering, before relying on a timer check; the wait below then covers at
    // least two checks that must not change the answer.
    EXPECT_EQ(LidOpen(), c.opensOnEntering);
    EXPECT_EQ(animations->IsOpened(), c.opensOnEntering);
    tw.StepSeconds(0.5);  // the checks keep asking while the stick stays where it is
    EXPECT_EQ(LidOpen(), c.opensOnEntering);
}

// The limit is on the squared length: 0.011 squared is 0.000121 and counts as moving, and 0.6 with
// 0.8 gives a full deflection of 1. The names become part of the test names, so they may hold
// letters and digits but no spaces.
INSTANTIATE_TEST_SUITE_P(Cases, LidOnEntering,
                         ::testing::Values(EnterCase{"StickReleased", {0.0f, 0.0f}, true},
                                           // Squared deflection 0.0001 still counts as at rest.
                                           EnterCase{"RestingThumb", {0.0f, 0.01f}, true},
                                           EnterCase{"CreepingThumb", {0.011f, 0.0f}, false},
                                           EnterCase{"Walking", {0.6f, 0.8f}, false}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(LidFixture, WalkingInOpensWithinOneCheckOfStopping) {
    input.axis = {0.0f, 1.0f};
    Enter();
    // About five checks pass with the stick pushed, and none of them may open the lid.
    tw.StepSeconds(1.0);
    ASSERT_FALSE(LidOpen());
    input.axis = {0.0f, 0.0f};
    const int frames = tw.StepUntil([&] { return LidOpen(); }, 20);
    ASSERT_GE(frames, 0);
    // At 60 frames a second 0.2 s is 12 frames, and one more is allowed for where in the period
    // the stick was released.
    EXPECT_LE(frames, 13) << "the next 0.2 s check opens it";
    // Walking again inside the zone does not close it: only leaving does.
    input.axis = {1.0f, 0.0f};
    tw.StepSeconds(0.5);
    EXPECT_TRUE(LidOpen());
}

TEST_F(LidFixture, ClosesTheFrameThePlayerLeavesAndOpensAgainOnReturn) {
    Enter();
    ASSERT_TRUE(LidOpen());
    Leave();
    // Stepping ends on the frame the zone becomes empty, so the next lines show that closing does
    // not wait for a timer check.
    ASSERT_GE(tw.StepUntil([&] { return !zone->IsInTrigger(); }, 10), 0);
    EXPECT_FALSE(LidOpen());
    EXPECT_FALSE(animations->IsOpened());
    tw.StepSeconds(1.0);
    EXPECT_FALSE(LidOpen()) << "a player at rest outside the zone does not open it";

    Enter();
    EXPECT_TRUE(LidOpen());
}

// An area's model is hidden until the area is bought, then shown: the lid's checks must come back
// with it, or a player who walks in and stops would never see it open.
TEST_F(LidFixture, ChecksResumeAfterTheCounterWasHiddenAndShownAgain) {
    Engine::GameObject& counter = animations->GetGameObject();
    // Hides the zone, the timer and the lid together, as they share this object.
    counter.SetActive(false);
    tw.Step(3);
    counter.SetActive(true);
    tw.Step();
    EXPECT_TRUE(timer->IsStarted());

    // The player enters walking, so the lid cannot open on entry and has to be opened by the
    // resumed timer.
    input.axis = {0.0f, 1.0f};
    Enter();
    tw.StepSeconds(0.5);
    ASSERT_FALSE(LidOpen());
    input.axis = {0.0f, 0.0f};
    const int frames = tw.StepUntil([&] { return LidOpen(); }, 20);
    EXPECT_GE(frames, 0);
    EXPECT_LE(frames, 13);
}

}  // namespace
