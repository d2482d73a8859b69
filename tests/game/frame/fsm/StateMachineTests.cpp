/*
 * Steps a state machine component inside a small test world and checks the order of the calls its
 * actions receive. Actions, the machine's switch hook and the change event all append to one
 * journal held by the owner passed to Init, so a single vector shows how their calls interleave.
 * Tests drain that journal before the step they want to judge, then compare either the whole
 * sequence or its ends and counts. Nothing runs until the machine itself has been given its owner
 * through Init.
 */
#include "game/frame/fsm/StateMachine.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Content::Scripts::StateMachine;

namespace {

enum class EState { Idle, Chase, Attack, Missing };

struct Owner {
    std::vector<std::string> journal;
};

// Records every call; ends itself after `endAfter` frames when asked to.
class Action : public StateAction<Owner> {
public:
    // The default of -1 fails the endAfter >= 0 test in ProcessState, so such an action runs until
    // something else ends it.
    Action(std::string name, int endAfter = -1) : name(std::move(name)), endAfter(endAfter) {}
    void StartState() override {
        StateAction::StartState();
        Log("Start");
        // Every entry starts a new count, so an action that is entered again gets its full number
        // of frames.
        frames = 0;
    }
    void ProcessState() override {
        Log("Process");
        // With endAfter 1 the first call raises frames to 1 and ends the action at once, so
        // "Process" is followed directly by "End" in the journal.
        if (endAfter >= 0 && ++frames >= endAfter) EndState();
    }
    void ProcessStateFixed() override { Log("Fixed"); }
    void EndState() override {
        StateAction::EndState();
        Log("End");
    }
    void ResetState() override { Log("Reset"); }

    std::string name;
    int endAfter;
    int frames = 0;

private:
    void Log(const char* what) {
        // Machine() is the owner here, and it is null until Init; calls before that leave no
        // trace.
        if (Machine()) Machine()->journal.push_back(name + "." + what);
    }
};

// Adds no behaviour. It exists as a separate type so that lookup by type can tell it from a plain
// Action.
class Special : public Action {
public:
    using Action::Action;
};

class FishMachine : public StateMachine<Owner, EState> {
public:
    EState next = EState::Idle;
    std::vector<EState> switchedFrom;

protected:
    void StateSwitch() override {
        // Must come before StartAction, which replaces the current key; afterwards the state being
        // left could no longer be recorded.
        switchedFrom.push_back(CurrentStateType());
        Machine()->journal.push_back("Switch");
        StartAction(next);
    }
};

class StateMachineTest : public ::testing::Test {
protected:
    void SetUp() override {
        object = tw.Create("Fish");
        machine = object->AddComponent<FishMachine>();
        idle = object->AddComponent<Action>("Idle");
        chase = object->AddComponent<Special>("Chase", 1);
        // Registration order matters to the tests: Idle comes first, so it wins a lookup by a type
        // that both actions match.
        machine->AddState(EState::Idle, idle);
        machine->AddState(EState::Chase, chase);
        machine->SetStartAction(EState::Idle);
        changed = machine->OnChangeState.Add([this] {
            // Writes the new key and the action being left, for example "Changed:1:from Idle" on
            // going from Idle to Chase. The cast holds because every action registered in these
            // tests is an Action.
            owner.journal.push_back("Changed:" + std::to_string(static_cast<int>(machine->CurrentStateType())) +
                                    (machine->CurrentAction() ? ":from " + static_cast<Action*>(machine->CurrentAction())->name
                                                              : std::string(":from none")));
        });
    }
    // Hands over the entries and leaves the journal empty, so the next comparison sees only what
    // happened since.
    std::vector<std::string> Take() { return std::exchange(owner.journal, {}); }

    TestSupport::TestWorld tw;
    Owner owner;
    Engine::GameObject* object = nullptr;
    FishMachine* machine = nullptr;
    Action* idle = nullptr;
    Action* chase = nullptr;
    Engine::Subscription changed;
};

TEST_F(StateMachineTest, WithoutInitNothingIsCalled) {
    // Actions log through their owner; a separate probe owner shows whether anything ran.
    Owner probe;
    // The actions get their owner directly while the machine gets none. Without this their log
    // calls would be dropped and the empty journal would prove nothing.
    idle->Init(&probe);
    chase->Init(&probe);
    tw.Step(5);
    EXPECT_TRUE(probe.journal.empty());
    EXPECT_EQ(machine->CurrentAction(), nullptr);
}

TEST_F(StateMachineTest, InitStartsWithResetThenStartAndRaisesChange) {
    machine->Init(&owner);
    EXPECT_EQ(machine->Machine(), &owner);
    // Init on the machine also hands the owner to actions that are registered but not current.
    EXPECT_EQ(chase->Machine(), &owner);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Idle.Reset", "Idle.Start", "Changed:0:from none"}));
    EXPECT_EQ(machine->CurrentAction(), idle);
}

TEST_F(StateMachineTest, SelfEndedActionIsSkippedForOneFrameThenNextRuns) {
    machine->Init(&owner);
    machine->StartAction(EState::Chase);
    machine->next = EState::Idle;
    Take();
    // Frame 1: Chase processes and ends itself. Fixed steps of that frame ran before Update.
    tw.Step();
    std::vector<std::string> frame1 = Take();
    // Chase was created with endAfter 1, so its only Process call also ends it.
    EXPECT_EQ(frame1.back(), "Chase.End");
    EXPECT_EQ(std::count(frame1.begin(), frame1.end(), "Chase.Process"), 1);
    // Frame 2: no fixed step for the ended action, only the switch (End runs a second time).
    tw.Step();
    // StartAction ends the current action even if it has already ended itself, hence the second
    // "Chase.End". Idle is entered here but not processed until the next frame.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Switch", "Chase.End", "Idle.Reset", "Idle.Start", "Changed:0:from Chase"}));
    EXPECT_EQ(machine->switchedFrom, (std::vector<EState>{EState::Chase}));
    // Frame 3: the new action runs.
    tw.Step();
    std::vector<std::string> frame3 = Take();
    ASSERT_FALSE(frame3.empty());
    EXPECT_EQ(frame3.back(), "Idle.Process");
}

TEST_F(StateMachineTest, EndedActionGetsNoFixedStepsUntilSwitch) {
    machine->Init(&owner);
    tw.Step();  // physics steps reach components from their first frame on
    Take();
    idle->EndState();
    Take();
    // Many physics steps within one frame: none reaches the ended action.
    tw.Step(1, 0.2f);
    const auto journal = Take();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Idle.Fixed"), 0);
    // The switch target defaults to Idle, so the same action is entered again in this frame, yet
    // its first fixed call has to wait for the next one.
    EXPECT_EQ(journal.front(), "Switch");
}

TEST_F(StateMachineTest, RunningActionGetsOneFixedCallPerPhysicsStep) {
    machine->Init(&owner);
    tw.Step();
    Take();
    Engine::Time::SetFixedDeltaTime(0.02f);
    tw.Step(1, 0.1f);
    const auto journal = Take();
    // A frame of 0.1 s at 0.02 s per physics step gives five fixed calls, all before the frame's
    // single Process.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Idle.Fixed"), 5);
    EXPECT_EQ(journal.back(), "Idle.Process");
}

TEST_F(StateMachineTest, ForcingCurrentStateRestartsWithoutChangeEvent) {
    machine->Init(&owner);
    Take();
    machine->StartAction(EState::Idle);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Idle.End", "Idle.Reset", "Idle.Start"}));
    // Another key on the same action object counts as the same action too.
    machine->AddState(EState::Attack, idle);
    machine->StartAction(EState::Attack);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Idle.End", "Idle.Reset", "Idle.Start"}));
    // The key moves to Attack even though no change event was raised, because the event depends on
    // the action object and not on the key.
    EXPECT_EQ(machine->CurrentStateType(), EState::Attack);
}

TEST_F(StateMachineTest, ChangeEventSeesNewKeyWhileCurrentIsStillPrevious) {
    machine->Init(&owner);
    Take();
    machine->StartAction(EState::Chase);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Idle.End", "Chase.Reset", "Chase.Start", "Changed:1:from Idle"}));
    // Once StartAction has returned, the current action is the new one; only handlers of the event
    // still see the old one.
    EXPECT_EQ(machine->CurrentAction(), chase);
}

TEST_F(StateMachineTest, DuplicateKeyEntersOnlyFirstHolder) {
    Action* shadow = object->AddComponent<Action>("Shadow");
    machine->AddState(EState::Chase, shadow);
    machine->Init(&owner);
    machine->StartAction(EState::Chase);
    EXPECT_EQ(machine->CurrentAction(), chase);
    // rfind with position 0 matches only at the start of the line, so npos means that the entry
    // does not come from Shadow.
    for (const auto& line : Take()) EXPECT_EQ(line.rfind("Shadow", 0), std::string::npos) << line;
}

TEST_F(StateMachineTest, GetStateByTypeFirstMatchOrNone) {
    EXPECT_EQ(machine->GetStateByType<Special>(), chase);
    // Chase is an Action too, but Idle was registered earlier.
    EXPECT_EQ(machine->GetStateByType<Action>(), idle);
    struct Unused : StateAction<Owner> {};
    EXPECT_EQ(machine->GetStateByType<Unused>(), nullptr);
    Special* second = object->AddComponent<Special>("Second");
    machine->AddState(EState::Attack, second);
    EXPECT_EQ(machine->GetStateByType<Special>(), chase);
}

TEST_F(StateMachineTest, MissingKeyLogsErrorAfterEndingPreviousAndStops) {
    machine->Init(&owner);
    Take();
    Engine::LogCapture log;
    machine->StartAction(EState::Missing);
    // The previous action is ended before the lookup fails, so there is an End with no Start and
    // no change event after it.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Idle.End"}));
    EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Error), 1);
    EXPECT_EQ(machine->CurrentAction(), nullptr);
    // Inert afterwards: no calls, no further error lines every frame.
    tw.Step(3);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Error), 1);
    // A valid state brings it back.
    machine->StartAction(EState::Chase);
    EXPECT_EQ(machine->CurrentAction(), chase);
}

TEST_F(StateMachineTest, DisabledMachineFreezesCurrentActionWithoutEnding) {
    machine->Init(&owner);
    Take();
    machine->SetEnabled(false);
    tw.Step(3);
    EXPECT_TRUE(Take().empty());
    machine->SetEnabled(true);
    tw.Step();
    const auto journal = Take();
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.back(), "Idle.Process");
    // Enabling the machine resumes the action where it stood; a restart would have logged another
    // Start.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Idle.Start"), 0);
}

TEST_F(StateMachineTest, BaseSwitchReturnsToStartState) {
    Engine::GameObject* other = tw.Create("Boss");
    auto* plain = other->AddComponent<StateMachine<Owner, EState>>();
    Action* a = other->AddComponent<Action>("A", 1);
    plain->AddState(EState::Idle, a);
    plain->SetStartAction(EState::Idle);
    plain->Init(&owner);
    Take();
    tw.Step(2);
    // Frame 1 logs Process and End. Frame 2 switches back to the start state, which ends A a
    // second time and then starts it, giving one Start and two Ends. The Start from Init was
    // already drained.
    const auto journal = Take();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.Start"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.End"), 2);
    EXPECT_FALSE(a->IsEnded());
}

}  // namespace
