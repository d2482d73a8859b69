/*
 * Builds animator controllers in code and from JSON, runs them in a simulated world and checks
 * states, parameters, layers, events and refusals. The fixture puts an animator and an event
 * recorder on one object, so an event fired while the world steps lands in the recorder with its
 * frame number. Most checks follow one order: set a parameter, step the world, then read the
 * state, since a transition is taken during a step. A step is 1/60 s, which is how clip times turn
 * into the frame counts expected here.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Engine;
using TestSupport::TestWorld;

namespace {

// Records the animation events delivered to its object, with the frame they arrived in.
class EventRecorder : public Component {
public:
    // Holds its own copy of the name, because the message arrives as a view that need not outlive
    // the call.
    struct Received {
        std::string name;
        uint64_t frame;
    };
    std::vector<Received> received;
    bool OnMessage(std::string_view message) override {
        received.push_back({std::string(message), GetWorld().GetTime().frameCount});
        return true;
    }
    // Adds the result of the comparison, 0 or 1, for each record. The total runs since the
    // recorder was made or last cleared, so a second swing is expected to raise it to 2.
    int Count(std::string_view name) const {
        int n = 0;
        for (const auto& r : received) n += r.name == name;
        return n;
    }
};

// Makes a transition with a single condition and no exit time set. The defaults suit bools and
// triggers, which need no threshold; number comparisons pass both mode and threshold.
AnimatorTransition On(std::string to, std::string parameter, AnimatorConditionMode mode = AnimatorConditionMode::If,
                      float threshold = 0.0f) {
    AnimatorTransition t;
    t.destination = std::move(to);
    t.conditions.push_back({std::move(parameter), mode, threshold});
    return t;
}

// Makes a transition without conditions, taken on time alone. The exit time is a fraction of the
// state's length, so 1.0 leaves after one full pass.
AnimatorTransition AtExit(std::string to, float exitTime = 1.0f) {
    AnimatorTransition t;
    t.destination = std::move(to);
    t.hasExitTime = true;
    t.exitTime = exitTime;
    return t;
}

// Leaves the loop flag at its default. The states that must play once switch it off themselves,
// while the aim loop relies on the default to repeat.
AnimatorState MakeState(std::string name, float length) {
    AnimatorState s;
    s.name = std::move(name);
    s.length = length;
    return s;
}

AnimatorParameterDef MakeParam(std::string name, AnimatorParameterType type, float defaultFloat = 0.0f) {
    AnimatorParameterDef p;
    p.name = std::move(name);
    p.type = type;
    p.defaultFloat = defaultFloat;
    return p;
}

// The octopus boss: a one-second swing that releases the projectile at 0.4 and is ready again at 0.9.
std::shared_ptr<AnimatorController> BossController() {
    // A fresh controller is built on each call, so a test can damage its copy without touching the
    // one another animator uses.
    auto c = std::make_shared<AnimatorController>();
    c->name = "Octo";
    c->parameters = {MakeParam("AttackTrigger", AnimatorParameterType::Trigger),
                     MakeParam("AttackAnimScaler", AnimatorParameterType::Float, 1.0f),
                     MakeParam("Velocity", AnimatorParameterType::Float),
                     MakeParam("Holding", AnimatorParameterType::Bool),
                     MakeParam("TentacleAnim", AnimatorParameterType::Int),
                     MakeParam("ChangeSkin", AnimatorParameterType::Trigger)};
    AnimatorLayer base;
    base.name = "Base";
    AnimatorState idle = MakeState("Idle", 2.0f);
    // The attack transition has to stay first in this list: the invalid-controller test breaks it
    // by index.
    idle.transitions = {On("Attack", "AttackTrigger"), On("Walk", "Velocity", AnimatorConditionMode::Greater, 0.1f),
                        On("Hold", "Holding"), On("Tentacle2", "TentacleAnim", AnimatorConditionMode::Equals, 2)};
    AnimatorState attack = MakeState("Attack", 1.0f);
    attack.loop = false;
    // The parameter multiplies the playing speed and defaults to 1, so the swing takes its own
    // length until a test changes it. At 2 the one-second swing lasts 0.5 s.
    attack.speedParameter = "AttackAnimScaler";
    // Event times are fractions of the state's length. They equal seconds here because the swing
    // is one second long at scaler 1.
    attack.events = {{0.4f, "Attack"}, {0.9f, "AttackComplete"}};
    attack.transitions = {AtExit("Idle")};
    AnimatorState walk = MakeState("Walk", 1.0f);
    // Walk is entered above 0.1 and left below 0.1, so a velocity of exactly 0.1 satisfies neither
    // condition and the state can't flicker between the two.
    walk.transitions = {On("Idle", "Velocity", AnimatorConditionMode::Less, 0.1f)};
    AnimatorState hold = MakeState("Hold", 1.0f);
    hold.transitions = {On("Idle", "Holding", AnimatorConditionMode::IfNot)};
    AnimatorState tentacle2 = MakeState("Tentacle2", 1.0f);
    tentacle2.transitions = {On("Idle", "TentacleAnim", AnimatorConditionMode::NotEqual, 2)};
    // The list copies the states, so their transitions and events must be complete by now; later
    // edits to these locals would be lost. Idle comes first, and it is the state the tests expect
    // at the start, with no default state named.
    base.states = {idle, attack, walk, hold, tentacle2};
    AnimatorState skin = MakeState("ChangeSkin", 0.5f);
    skin.loop = false;
    // Halfway through a 0.5 s state, so the event is due 0.25 s after the skin change begins.
    skin.events = {{0.5f, "SwitchSkin"}};
    skin.transitions = {AtExit("Idle")};
    // The first name is the destination state, the second the trigger; they merely share their
    // spelling. Being on the layer and not on a state, the transition can interrupt Walk as well
    // as Idle.
    base.anyStateTransitions = {On("ChangeSkin", "ChangeSkin")};
    base.states.push_back(skin);

    AnimatorLayer aim;
    aim.name = "Aim";
    // The layer starts hidden. The tests that want its events must raise the weight first.
    aim.defaultWeight = 0.0f;
    AnimatorState aimLoop = MakeState("AimLoop", 0.5f);
    // A quarter of a 0.5 s loop: the tick falls 0.125 s into a pass and then every 0.5 s at normal
    // speed.
    aimLoop.events = {{0.25f, "AimTick"}};
    aim.states = {aimLoop};
    c->layers = {base, aim};
    return c;
}

// GoogleTest makes a new fixture for each test, so parameters, weights and recorded events don't
// leak from one test to the next. The two pointers refer to components on an object created in the
// world, so they are usable only while that object lives.
class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* go = tw.Create("Boss");
        recorder = go->AddComponent<EventRecorder>();
        animator = go->AddComponent<Animator>();
        // A fatal failure here keeps the test body from running, so the tests can count on a
        // working controller.
        ASSERT_TRUE(animator->SetController(BossController()));
    }
    std::string State(int layer = 0) const { return std::string(animator->GetCurrentStateInfo(layer).name); }

    TestWorld tw;
    EventRecorder* recorder = nullptr;
    Animator* animator = nullptr;
};

}  // namespace

TEST(AnimatorHash, StableAndDistinct) {
    // Checked at compile time, which also proves that the hash can be used in constant
    // expressions.
    static_assert(Animator::StringToHash("Velocity") == Animator::StringToHash(std::string_view("Velocity")));
    EXPECT_NE(Animator::StringToHash("Velocity"), Animator::StringToHash("velocity"));
    EXPECT_NE(Animator::StringToHash("Dive"), Animator::StringToHash("Holding"));
}

// v(t) = target × (1 − e^(−t / dampTime)) from 0, whatever the frame rate.
TEST_F(AnimatorTest, DampedFloatApproachesAtTheExpectedRate) {
    // The expected fraction is the formula worked out: 0.1 s at damping 0.1 gives 1 − e^−1 =
    // 0.6321, and 0.3 s gives 1 − e^−3 = 0.9502. That second case runs at both 60 and 240 fps to
    // show that the frame rate doesn't matter. Damping 0 must arrive in a single frame.
    struct Case {
        float dampTime, seconds, fps, expectedFraction;
    };
    const Case cases[] = {
        {0.1f, 0.1f, 60.0f, 0.6321f}, {0.1f, 0.3f, 60.0f, 0.9502f}, {0.1f, 0.3f, 240.0f, 0.9502f},
        {0.5f, 1.0f, 30.0f, 0.8647f}, {0.0f, 1.0f / 60.0f, 60.0f, 1.0f},
    };
    const int id = Animator::StringToHash("Velocity");
    for (const Case& c : cases) {
        // The call without damping sets the value at once, so each case starts from 0 and not from
        // where the last one ended.
        animator->SetFloat(id, 0.0f);
        // Rounded, not cut: a product that lands just under a whole number in float would
        // otherwise lose a frame and miss the expected fraction.
        const int frames = static_cast<int>(std::lround(c.seconds * c.fps));
        for (int i = 0; i < frames; ++i) animator->SetFloat(id, 4.0f, c.dampTime, 1.0f / c.fps);
        EXPECT_NEAR(animator->GetFloat("Velocity"), 4.0f * c.expectedFraction, 2e-3f)
            << "damp " << c.dampTime << " after " << c.seconds << " s at " << c.fps << " fps";
    }
    // It never overshoots however long the frame.
    animator->SetFloat(id, 0.0f);
    // Ten seconds is 100 damping times in one call. A plain linear step, difference × dt / damp,
    // would land at 400 instead of settling at 4.
    animator->SetFloat(id, 4.0f, 0.1f, 10.0f);
    EXPECT_LE(animator->GetFloat(id), 4.0f);
    EXPECT_GT(animator->GetFloat(id), 3.99f);
}

TEST_F(AnimatorTest, TriggerPlaysTheSwingAndEachEventFiresOncePerPassAtItsTime) {
    // Half a second of idling is also one full pass of the aim loop, so the empty recorder shows
    // that the hidden layer's tick is held back too.
    tw.Step(30);
    EXPECT_EQ(State(), "Idle");
    EXPECT_TRUE(recorder->received.empty());

    // Taken before the trigger is set, so the frame differences below count from the step that
    // enters the swing as frame 1.
    const uint64_t start = tw.World().GetTime().frameCount;
    animator->SetTrigger("AttackTrigger");
    tw.Step();
    EXPECT_EQ(State(), "Attack");
    EXPECT_FALSE(animator->IsTriggerSet(Animator::StringToHash("AttackTrigger"))) << "the transition consumes it";

    // Long enough for the one-second swing and its return to Idle, with no trigger left to start
    // another.
    tw.StepSeconds(1.2);
    // Must stop the test on a mismatch, because the next lines index both entries.
    ASSERT_EQ(recorder->received.size(), 2u);
    EXPECT_EQ(recorder->received[0].name, "Attack");
    EXPECT_EQ(recorder->received[1].name, "AttackComplete");
    // 0.4 s and 0.9 s into the swing at 60 frames per second (the swing's first frame is frame 1).
    EXPECT_NEAR(static_cast<double>(recorder->received[0].frame - start), 24.0, 1.0);
    EXPECT_NEAR(static_cast<double>(recorder->received[1].frame - start), 54.0, 1.0);
    EXPECT_EQ(State(), "Idle") << "exit time returns to idle";

    // A second swing fires both again, once each; a faster scaler shortens the swing.
    animator->SetFloat("AttackAnimScaler", 2.0f);
    animator->SetTrigger("AttackTrigger");
    tw.Step();
    // The reported length is the effective one: 1.0 s / scaler 2 = 0.5 s, which is why 0.6 s of
    // stepping is enough for the whole swing.
    EXPECT_NEAR(animator->GetCurrentStateInfo(0).length, 0.5f, 1e-5f);
    tw.StepSeconds(0.6);
    // The recorder was not cleared, so 2 is one event from each swing.
    EXPECT_EQ(recorder->Count("Attack"), 2);
    EXPECT_EQ(recorder->Count("AttackComplete"), 2);
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, ParameterConditionsChooseTheState) {
    struct Case {
        const char* name;
        // Both take the animator as an argument, which keeps the table free of captures. Undoing a
        // case must bring the state back to Idle, since the next case starts from there.
        std::function<void(Animator&)> set, unset;
        const char* expected;
    };
    const Case cases[] = {
        {"float greater", [](Animator& a) { a.SetFloat("Velocity", 0.5f); }, [](Animator& a) { a.SetFloat("Velocity", 0.0f); }, "Walk"},
        {"bool if", [](Animator& a) { a.SetBool("Holding", true); }, [](Animator& a) { a.SetBool("Holding", false); }, "Hold"},
        {"int equals", [](Animator& a) { a.SetInteger("TentacleAnim", 2); }, [](Animator& a) { a.SetInteger("TentacleAnim", 1); }, "Tentacle2"},
    };
    for (const Case& c : cases) {
        c.set(*animator);
        tw.Step();
        EXPECT_EQ(State(), c.expected) << c.name;
        c.unset(*animator);
        tw.Step();
        EXPECT_EQ(State(), "Idle") << c.name << " goes back";
    }
    // A value just at the threshold is not above it.
    animator->SetFloat("Velocity", 0.1f);
    // Parameter and threshold come from the same literal 0.1f, so they are equal bit for bit and
    // this really tests the strict comparison.
    tw.Step();
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, AnyStateTriggerSwitchesSkinOnceAndResetTriggerCancels) {
    animator->SetFloat("Velocity", 1.0f);
    // Moves to Walk first, so the trigger has to work from a state that has no transition of its
    // own to ChangeSkin.
    tw.Step();
    ASSERT_EQ(State(), "Walk");
    animator->SetTrigger("ChangeSkin");
    tw.Step();
    EXPECT_EQ(State(), "ChangeSkin");
    // Covers the 0.5 s skin state and as long again after it. The count would exceed 1 if the
    // trigger were not used up by the transition.
    tw.StepSeconds(1.0);
    EXPECT_EQ(recorder->Count("SwitchSkin"), 1);

    animator->SetFloat("Velocity", 0.0f);
    animator->SetTrigger("ChangeSkin");
    // Set and reset fall within the same frame with no step between, so the animator never
    // evaluates the trigger while it is set.
    animator->ResetTrigger("ChangeSkin");
    tw.Step(5);
    EXPECT_NE(State(), "ChangeSkin");
    EXPECT_EQ(recorder->Count("SwitchSkin"), 1);
}

// The aim layer's events only count while the layer shows; its weight moves frame by frame.
TEST_F(AnimatorTest, LayerWeightDrivenOverFramesGatesItsEvents) {
    // Later calls use index 1 directly, so the test stops if the layer sits elsewhere.
    ASSERT_EQ(animator->GetLayerIndex("Aim"), 1);
    EXPECT_EQ(animator->GetLayerWeight(1), 0.0f);
    // Two full passes of the aim loop, which would give two ticks if the layer were showing.
    tw.StepSeconds(1.0);
    EXPECT_EQ(recorder->Count("AimTick"), 0);

    for (int frame = 1; frame <= 30; ++frame) {
        // The first frame already has weight 1/30, above 0, so the layer shows during the whole
        // half second.
        animator->SetLayerWeight(1, frame / 30.0f);
        tw.Step();
        EXPECT_NEAR(animator->GetLayerWeight(1), frame / 30.0f, 1e-6f);
    }
    // Half a second at weight above 0 is one pass of the 0.5 s aim loop.
    EXPECT_EQ(recorder->Count("AimTick"), 1);
    tw.StepSeconds(1.0);
    // One tick from the fade plus two from the two passes in this second.
    EXPECT_EQ(recorder->Count("AimTick"), 3);

    // Weights are clamped to 0..1 as they are set, readable without a step.
    animator->SetLayerWeight(1, 7.0f);
    EXPECT_EQ(animator->GetLayerWeight(1), 1.0f);
    animator->SetLayerWeight(1, -1.0f);
    EXPECT_EQ(animator->GetLayerWeight(1), 0.0f);
}

TEST_F(AnimatorTest, LoopingEventsFireOncePerPassAtAnySpeed) {
    animator->SetLayerWeight(1, 1.0f);
    for (float speed : {0.5f, 1.0f, 3.0f}) {
        recorder->received.clear();
        // Restarts the loop at its beginning, so that each speed is measured from the same phase;
        // together with the cleared recorder this makes the runs independent.
        animator->Play("AimLoop", 1, 0.0f);
        animator->SetSpeed(speed);
        tw.StepSeconds(2.0);
        // Passes started in 2 s: events at 0.125 s, 0.625 s, ... scaled by the speed.
        int expected = static_cast<int>(std::floor((2.0f * speed / 0.5f) - 0.25f)) + 1;
        // The count follows from the ticks lying at 0.25, 1.25, 2.25 ... passes. At speed 0.5
        // there are 2 passes, floor(1.75) + 1 = 2 ticks; at speed 1, 4 ticks; at speed 3, 12.
        EXPECT_EQ(recorder->Count("AimTick"), expected) << "speed " << speed;
    }
}

TEST_F(AnimatorTest, StateInfoReportsLengthProgressAndName) {
    animator->SetTrigger("AttackTrigger");
    tw.Step(31);  // the swing's frame 1..31
    AnimatorStateInfo info = animator->GetCurrentStateInfo(0);
    EXPECT_TRUE(info.IsName("Attack"));
    EXPECT_FALSE(info.IsName("Idle"));
    EXPECT_EQ(info.nameHash, Animator::StringToHash("Attack"));
    EXPECT_NEAR(info.length, 1.0f, 1e-6f);
    // The step that takes the transition also advances the new state by one frame, so 31 steps
    // give 31/60 and not 30/60.
    EXPECT_NEAR(info.normalizedTime, 31.0f / 60.0f, 1e-4f);
    EXPECT_FALSE(info.loop);
}

TEST_F(AnimatorTest, WrongCallsWarnAndChangeNothing) {
    LogCapture log;
    animator->SetFloat("NoSuchParameter", 3.0f);
    // Repeated on purpose: the second call for the same unknown name must stay silent, so the two
    // warnings are one for this name and one for the type mismatch below.
    animator->SetFloat("NoSuchParameter", 3.0f);
    animator->SetBool("Velocity", true);  // a float, not a bool
    EXPECT_EQ(log.CountAtLevel(LogLevel::Warning), 2) << "one warning per parameter";
    EXPECT_EQ(animator->GetFloat("Velocity"), 0.0f);

    // The controller has two layers. An index past them gives an empty info with zero length
    // instead of a failure.
    AnimatorStateInfo missing = animator->GetCurrentStateInfo(5);
    EXPECT_EQ(missing.length, 0.0f);
    EXPECT_TRUE(missing.name.empty());
    EXPECT_FALSE(animator->Play("Nowhere"));
    EXPECT_EQ(State(), "Idle");
    EXPECT_GE(log.CountAtLevel(LogLevel::Error), 1);
}

// Follows a panel through Hidden, Shown and Hiding. The "Opened" event sits at time 1.0, the very
// end of a state that doesn't loop, which is the edge where an event could be missed or repeated.
TEST(AnimatorController, JsonControllerRunsLikeOneBuiltInCode) {
    const char* text = R"({
      "name": "Panel",
      "parameters": [{"name": "Show", "type": "bool", "default": false}],
      "layers": [{"name": "Base", "defaultState": "Hidden", "states": [
        {"name": "Hidden", "length": 0.25, "loop": false,
         "transitions": [{"to": "Shown", "conditions": [{"parameter": "Show", "mode": "if"}]}]},
        {"name": "Shown", "length": 0.4, "loop": false, "events": [{"time": 1.0, "function": "Opened"}],
         "transitions": [{"to": "Hiding", "conditions": [{"parameter": "Show", "mode": "ifNot"}]}]},
        {"name": "Hiding", "length": 0.5, "loop": false, "transitions": [{"to": "Hidden", "hasExitTime": true}]}
      ]}]})";
    std::string error;
    auto controller = AnimatorController::FromJson(text, &error);
    ASSERT_TRUE(controller) << error;

    TestWorld tw;
    GameObject* go = tw.Create("Panel");
    auto* rec = go->AddComponent<EventRecorder>();
    auto* a = go->AddComponent<Animator>(controller);
    a->SetBool("Show", true);
    tw.StepSeconds(0.5);
    EXPECT_EQ(rec->Count("Opened"), 1);
    // A one-shot holds its last pose: its event does not come back on later "passes".
    tw.StepSeconds(2.0);
    EXPECT_EQ(rec->Count("Opened"), 1);
    // Progress keeps counting past 1 although the pose is held: about 2.5 s in a 0.4 s state is
    // roughly 6.25 lengths.
    EXPECT_GT(a->GetCurrentStateInfo(0).normalizedTime, 5.0f);
    a->SetBool("Show", false);
    tw.Step();
    // The close sequence waits this long before hiding the panel.
    EXPECT_TRUE(a->GetCurrentStateInfo(0).IsName("Hiding"));
    EXPECT_NEAR(a->GetCurrentStateInfo(0).length, 0.5f, 1e-6f);
}

TEST(AnimatorController, BrokenJsonIsRefusedWithTheReason) {
    struct Case {
        const char* text;
        const char* mentions;
    };
    // Each text is paired with a fragment its error must contain, leaving the rest of the wording
    // free. The "colour" case also has an empty layer list, so it fixes the order as well:
    // parameters are checked before layers.
    const Case cases[] = {
        {"{not json", "JSON"},
        {R"({"layers": []})", "no layers"},
        {R"({"layers": [{"name": "B", "states": [{"name": "A", "length": 0}]}]})", "length"},
        {R"({"layers": [{"name": "B", "states": [{"name": "A", "transitions": [{"to": "Z", "hasExitTime": true}]}]}]})", "'Z'"},
        {R"({"layers": [{"name": "B", "states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "P"}]}]}]}]})", "'P'"},
        {R"({"parameters": [{"name": "P", "type": "float"}], "layers": [{"name": "B", "states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "P", "mode": "if"}]}]}]}]})", "float"},
        {R"({"parameters": [{"name": "P", "type": "colour"}], "layers": []})", "colour"},
        {R"({"layers": [{"name": "B", "states": [{"name": "A", "length": "long"}]}]})", "length"},
        {R"({"layers": [{"name": "B", "defaultState": "Q", "states": [{"name": "A"}]}]})", "'Q'"},
        {R"({"layers": [{"name": "B", "states": [{"name": "A", "events": [{"time": 1.5, "function": "F"}]}]}]})", "0..1"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(AnimatorController::FromJson(c.text, &error), nullptr) << c.text;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << "error '" << error << "' for " << c.text;
    }
}

TEST(AnimatorController, AnimatorRefusesAnInvalidControllerAndKeepsItsOwn) {
    TestWorld tw;
    auto* a = tw.Create("A")->AddComponent<Animator>(BossController());
    auto bad = BossController();
    // This is Idle's transition to Attack, now naming a state the layer doesn't have.
    bad->layers[0].states[0].transitions[0].destination = "Missing";
    LogCapture log;
    EXPECT_FALSE(a->SetController(bad));
    EXPECT_EQ(log.CountAtLevel(LogLevel::Error), 1);
    // The trigger still leads to Attack, which the damaged controller could not do, so the
    // animator must have kept its first one.
    a->SetTrigger("AttackTrigger");
    tw.Step();
    EXPECT_TRUE(a->GetCurrentStateInfo(0).IsName("Attack"));
}
